#pragma once
// The placeholder on the first podium of the character list: a new character's silhouette with the
// price of a new character and an add button. Tapping it (through its podium) makes a new character.

#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
class TextLabel;
}  // namespace platform

namespace tolu::charbuilding {

class TChSelectCharItem;

class TChSelectCharPlaceholder : public platform::Component {
 public:
  // Shows the price (template data); nullptr: no price shown.
  platform::TextLabel* txtFee = nullptr;
  // The add button's sprite.
  platform::SpriteRenderer* srBtnAdd = nullptr;
  // The placeholder's own sprite, which takes touches for its podium.
  platform::SpriteRenderer* srRenderer = nullptr;

  // Keeps its podium and shows fee as a plain number.
  void Init(TChSelectCharItem& item, int fee);

  platform::SpriteRenderer* Renderer() const { return srRenderer; }
  TChSelectCharItem* Item() const { return _item; }

 private:
  TChSelectCharItem* _item = nullptr;
};

}  // namespace tolu::charbuilding

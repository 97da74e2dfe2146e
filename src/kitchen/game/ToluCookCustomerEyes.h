#pragma once
// Eyes that blink and change with the mood. Blinking: the open eyes (the model's sprite) for
// durationOpen, closed for durationClose, and again, until a mood face stops it. The open-eye sprite
// is the template's own until a model sprite loads (a model without an eye entry, or one whose sprite
// is missing, keeps it), so a blink never blanks the eyes.

#include <memory>

#include "characters/TChCharacterPart.h"
#include "core/ObservableTimer.h"
#include "core/RangeData.h"

namespace tolu {

class ToluCookCustomerEyes : public charbuilding::TChCharacterPart {
 public:
  platform::SpritePtr sprClose;
  platform::SpritePtr sprHappy;
  platform::SpritePtr sprWorry;
  platform::SpritePtr sprAngry;
  // Seconds the eyes stay open between blinks.
  nuvo::RangeData durationOpen{2.0F, 4.0F};
  // Seconds a blink keeps them closed.
  nuvo::RangeData durationClose{0.1F, 0.15F};

  // The base binding, then Blink().
  void InitPart(charbuilding::TChCharacter& character, const std::string& suffix) override;
  // The base behaviour; a sprite that loaded becomes the open-eye sprite.
  void UpdateSprite(const std::string& spriteId) override;

  // Shows the open eyes and (re)starts blinking.
  void Blink();
  // Stops blinking where it is.
  void StopBlink();
  // Stops blinking and shows sprite (a mood face).
  void ShowFace(const platform::SpritePtr& sprite);
  void ShowHappy() { ShowFace(sprHappy); }
  void ShowWorry() { ShowFace(sprWorry); }
  void ShowAngry() { ShowFace(sprAngry); }

  bool IsBlinking() const { return _timer != nullptr; }
  const platform::SpritePtr& SprInit() const { return _sprInit; }

 protected:
  void Update(float dt) override;

 private:
  void Show(const platform::SpritePtr& sprite);
  void StartTimer(float duration, void (ToluCookCustomerEyes::*onDone)());
  void Close();

  std::unique_ptr<nuvo::ObservableTimer> _timer;
  platform::SpritePtr _sprInit;
};

}  // namespace tolu

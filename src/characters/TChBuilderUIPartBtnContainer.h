#pragma once
// The row of part buttons along the bottom of the builder, one per part of the edited character, in
// the character's part order and centred on the row. At most one colour extension is out: the one of
// the selected expandable button; the buttons after it stand shifted right to make room for it.

#include <memory>
#include <vector>

#include "characters/CharacterModel.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tolu::charbuilding {

class TChBuilderController;
class TChBuilderUIPartBtn;

class TChBuilderUIPartBtnContainer : public platform::Component {
 public:
  // Scene data: one part button (a TChBuilderUIPartBtn on its root), cloned per part under this
  // object; canvas units between two buttons.
  platform::TemplatePtr templateItem;
  float spacing = 10.0F;
  // A button was tapped (its body or its colour extension), after the row has updated.
  platform::Event<TChBuilderUIPartBtn&> OnTapBtn;

  // One button per part of charModel (icon, selection and colour from the controller's
  // configuration), then AlignItems.
  void Init(TChBuilderController& controller, const CharacterModel& charModel);
  // A tap on the first button (nothing without buttons).
  void SetDefaultActiveItem();
  // A tap on the body of cur: selection, highlighting, opening, closing and shifting, then OnTapBtn.
  void HandleTapItem(TChBuilderUIPartBtn& cur);
  // Places every button, visible, w + spacing apart, the row centred on the container.
  void AlignItems();
  // The first button for partId gets SetColor(colour).
  void UpdateColor(const std::string& partId, platform::Color colour);

  const std::vector<TChBuilderUIPartBtn*>& Items() const { return _items; }
  int LastExpandedIdx() const { return _lastExpandedIdx; }
  int CurSelectedIdx() const { return _curSelectedIdx; }

 private:
  TChBuilderController* _controller = nullptr;
  std::vector<TChBuilderUIPartBtn*> _items;
  int _lastExpandedIdx = -1;
  int _curSelectedIdx = -1;
};

}  // namespace tolu::charbuilding

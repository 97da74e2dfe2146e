#include "characters/TChBuilderUIPartBtnContainer.h"

#include <algorithm>

#include "characters/TChBuilderController.h"
#include "characters/TChBuilderUIPartBtn.h"
#include "core/StringExt.h"
#include "platform/scene/SceneObject.h"

namespace tolu::charbuilding {

void TChBuilderUIPartBtnContainer::Init(TChBuilderController& controller, const CharacterModel& charModel) {
  _controller = &controller;
  const std::shared_ptr<const TChBuilderConfig>& config = controller.Config();
  for (const CharacterPartModelPtr& part : charModel.parts) {
    // Skipped parts leave no gap, so an index into _items can differ from the one in
    // charModel.parts; look buttons up by id.
    if (part == nullptr || templateItem == nullptr) continue;
    platform::SceneObject& obj = platform::Instantiate(templateItem, &Owner());
    auto* button = obj.GetComponent<TChBuilderUIPartBtn>();
    if (button == nullptr) {
      obj.Destroy();
      continue;
    }
    obj.SetName("PartBtn_" + part->id);
    const CharPartSelectionModel* found = config != nullptr ? config->GetPartModel(*part) : nullptr;
    // A part the configuration doesn't know still gets a button, with no sprites and no colour
    // ranges, so it can't expand.
    CharPartSelectionModel selection = found != nullptr ? *found : CharPartSelectionModel{part->id, {}, {}};
    const platform::Color colour = selection.GetColor(part->color);
    button->InitItem(*this, selection, config != nullptr ? config->GetMainPartIconSprite(*part) : nullptr, colour,
                     controller.RenderCamera());
    _items.push_back(button);
  }
  AlignItems();
}

// Goes through the normal tap path, so the first button also opens if it is expandable and
// OnTapBtn is raised; listeners must be added before this call.
void TChBuilderUIPartBtnContainer::SetDefaultActiveItem() {
  if (!_items.empty()) HandleTapItem(*_items.front());
}

void TChBuilderUIPartBtnContainer::HandleTapItem(TChBuilderUIPartBtn& cur) {
  const auto found = std::find(_items.begin(), _items.end(), &cur);
  if (found == _items.end()) return;
  const int i = static_cast<int>(found - _items.begin());
  const int n = static_cast<int>(_items.size());
  const int e = _lastExpandedIdx;
  auto item = [this](int k) { return _items[static_cast<std::size_t>(k)]; };

  // A second tap on the selected button moves nothing; it only takes the highlight back from the
  // colour extension, and listeners are told so that they can return to sprites.
  if (i == _curSelectedIdx) {
    cur.SetHighlighted(true);
    OnTapBtn.Invoke(cur);
    return;
  }
  _curSelectedIdx = i;
  for (int k = 0; k < n; ++k) item(k)->SetHighlighted(k == i);

  if (cur.IsExpandable()) {
    if (e < 0) {
      cur.Expand(true);
      for (int k = i + 1; k < n; ++k) item(k)->Shift(true);
    } else {
      item(e)->Expand(false);
      // Buttons after e already stand one step right, so only those between the old and new
      // opening move. With e = 3 and i = 1, buttons 2 and 3 go right; with e = 1 and i = 3,
      // buttons 2 and 3 go back left and button 4 stays.
      if (i < e) {
        for (int k = i + 1; k <= e; ++k) item(k)->Shift(true);
      } else {
        for (int k = e + 1; k <= std::min(i, n - 1); ++k) item(k)->Shift(false);
      }
      if (i != e) cur.Expand(true);
    }
    _lastExpandedIdx = i == e ? -1 : i;
  } else if (e >= 0) {
    item(e)->Expand(false);
    for (int k = e + 1; k < n; ++k) item(k)->Shift(false);
    _lastExpandedIdx = -1;
  }
  OnTapBtn.Invoke(cur);
}

void TChBuilderUIPartBtnContainer::AlignItems() {
  if (_items.empty()) return;
  const float w = _items.front()->Width();
  const auto n = static_cast<float>(_items.size());
  // Centre of the first button, taking its width for the whole row: w = 100, spacing = 10 and n =
  // 3 give 50 - 150 - 15 + 5 = -110, then 0 and 110.
  float x = w / 2.0F - n * w / 2.0F - n * spacing / 2.0F + spacing / 2.0F;
  for (TChBuilderUIPartBtn* button : _items) {
    button->Owner().SetActive(true);
    button->SetPos({x, 0.0F});
    x += w + spacing;
  }
}

void TChBuilderUIPartBtnContainer::UpdateColor(const std::string& partId, platform::Color colour) {
  for (TChBuilderUIPartBtn* button : _items) {
    if (nuvo::StringExt::CompareStandard(button->Id(), partId)) {
      button->SetColor(colour);
      return;
    }
  }
}

}  // namespace tolu::charbuilding

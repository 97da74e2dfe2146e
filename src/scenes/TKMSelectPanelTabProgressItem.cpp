#include "scenes/TKMSelectPanelTabProgressItem.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "kitchen/game/TKMSystem.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectPanelTabProgress.h"
#include "shell/ToluTexts.h"

namespace tolu::kitchen::mirel {
namespace {

void SetText(platform::TextLabel* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}

void Show(platform::Component* c, bool visible) {
  if (c != nullptr) c->Owner().SetActive(visible);
}

}  // namespace

void TKMSelectPanelTabProgressItem::Set(TKProgressLevelUpModel* progress,
                                        const std::vector<TKGameLevelUpItemModel>* items) {
  _progress = progress;
  _origin = items;
  Refresh();
}

void TKMSelectPanelTabProgressItem::Refresh() {
  const int level = _progress != nullptr ? _progress->curLevel : 0;
  const int count = _origin != nullptr ? static_cast<int>(_origin->size()) : 0;
  // A track the record or the configuration lacks has nothing to buy.
  HasMaxed = _progress == nullptr || _origin == nullptr || count == level + 1;
  SetText(txtLvl, ToluTexts::Level(level));
  const std::string unit = id.starts_with("time") ? "s" : "";
  if (imgProgress != nullptr)
    imgProgress->SetFillAmount(count > 0 ? static_cast<float>(level + 1) / static_cast<float>(count) : 1.0F);
  if (level >= 0 && level < count) SetText(txtFrom, std::to_string((*_origin)[level].value) + unit);
  TKMSelectController* controller = _controller != nullptr ? _controller->SelectController() : nullptr;
  TKMSystem* sys = controller != nullptr ? controller->Sys() : nullptr;
  price.Watch(sys, [this] { Refresh(); });
  int fee = -1;
  if (!HasMaxed && level + 1 >= 0 && level + 1 < count) {
    const TKGameLevelUpItemModel& next = (*_origin)[level + 1];
    fee = next.fee;
    SetText(txtFee, std::to_string(next.fee));
    SetText(txtTo, std::to_string(next.value) + unit);
  }
  IsUnaffordable = price.Show(sys, fee);
  Show(txtMax, HasMaxed);
  Show(txtFrom, !HasMaxed);
  Show(txtTo, !HasMaxed);
  if (btnBuy != nullptr) btnBuy->SetActive(!HasMaxed);
}

void TKMSelectPanelTabProgressItem::TapLevelUp() {
  if (HasMaxed || _controller == nullptr) return;
  // Looked up at each tap through the tab and its panel; it is nullptr while the tab has no panel.
  TKMSelectController* controller = _controller->SelectController();
  if (controller != nullptr && controller->TryLevelUp(id)) Refresh();
}

}  // namespace tolu::kitchen::mirel

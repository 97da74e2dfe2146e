/*
 * Keeps the done flag, the ordered ids and the check mark that the bubble's parts share. SetOrder
 * opens a part and a subclass's HandleOrder closes it through SetComplete(true), which reports to
 * the bubble stored by Init.
 */
#include "kitchen/game/TKMGameBubbleItemBase.h"

#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMGameBubble.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMGameBubbleItemBase::Init(TKMGameBubble& bubble) {
  _bubble = &bubble;
  SetComplete(false);
  Owner().SetActive(false);
}

void TKMGameBubbleItemBase::SetOrder(const std::vector<std::string>& orders) {
  if (orders.empty()) {
    _curOrders.clear();
    // Sets the flag directly, because SetComplete(true) would show the check mark and report a
    // completion for a part that nobody served.
    IsComplete.Next(true);
    if (srCheck != nullptr) srCheck->Owner().SetActive(false);
    Owner().SetActive(false);
    return;
  }
  _curOrders = orders;
  SetComplete(false);
  Owner().SetActive(true);
}

void TKMGameBubbleItemBase::SetComplete(bool flag) {
  IsComplete.Next(flag);
  if (srCheck != nullptr) srCheck->Owner().SetActive(flag);
  // Told last, so the bubble already finds the flag and the check mark up to date.
  if (flag && _bubble != nullptr) _bubble->OnComplete(*this);
}

platform::SpritePtr TKMGameBubbleItemBase::IngredSprite(const std::string& id) const {
  if (_bubble == nullptr || _bubble->GameController == nullptr) return nullptr;
  return platform::Resources::Load<platform::Sprite>(TKMConstants::GetIngredPath(_bubble->GameController->CurModeId(), id));
}

std::string TKMGameBubbleItemBase::NextWanted() const {
  if (IsComplete.Value || _curOrders.empty()) return {};
  return _curOrders.front();
}

}  // namespace tolu::kitchen::mirel

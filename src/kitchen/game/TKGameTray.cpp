/*
 * Slides the tray in and out and passes each judged ingredient to the part that shows it. Init
 * records the serving position and registers the parts, which SetOrder, SetComplete and
 * HandleOrder rely on. Both slides go through Move, and Update advances the one held in _tw until
 * its end clears it.
 */
#include "kitchen/game/TKGameTray.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKGameTrayItemBase.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TKGameTray::Init(IKitchenRound& gc) {
  GameController = &gc;
  nuvo::ISceneStarter* starter = gc.SceneStarter();
  _sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(true) : nullptr;
  // Read before the tray jumps away, since HidePos takes its y and z from _initPos.
  _initPos = GetTransform().Position();
  _handlers.clear();
  for (TKGameTrayItemBase* part : items) {
    if (part == nullptr) continue;
    part->Init(*this);
    // When two parts share an orderType, the later one receives the orders, though SetOrder still
    // empties both.
    _handlers[part->orderType] = part;
  }
  GetTransform().SetPosition(HidePos());
}

void TKGameTray::SetOrder(const TKOrderModel& /*order*/) {
  for (TKGameTrayItemBase* part : items)
    if (part != nullptr) part->ResetOrder();
  Move(HidePos(), _initPos, {});
}

void TKGameTray::SetComplete(std::function<void()> onDone) { Move(_initPos, HidePos(), std::move(onDone)); }

void TKGameTray::HandleOrder(TKOrderType orderType, const std::string& orderId, bool isHandled) {
  TKGameTrayItemBase* part = Handler(orderType);
  if (part == nullptr) return;
  if (isHandled) {
    part->HandleOrder(orderId);
  } else {
    part->ResetOrder();
  }
}

platform::Vec3 TKGameTray::HidePos() const {
  const platform::Camera* camera = GameController != nullptr ? GameController->RenderCamera() : nullptr;
  if (camera == nullptr) camera = platform::Camera::Main();
  if (camera == nullptr) return _initPos;
  const float left = camera->ViewportToWorldPoint({0.0F, 0.5F, 0.0F}).x;
  const float halfWidth = srBounds != nullptr ? srBounds->Bounds().extents.x : 0.0F;
  // With the view's left edge at -8 and a half width of 1.5, the tray hides at x = -9.5.
  return {left - halfWidth, _initPos.y, _initPos.z};
}

TKGameTrayItemBase* TKGameTray::Handler(TKOrderType orderType) const {
  const auto it = _handlers.find(orderType);
  return it != _handlers.end() ? it->second : nullptr;
}

void TKGameTray::Move(platform::Vec3 from, platform::Vec3 to, std::function<void()> onDone) {
  if (_tw) return;
  if (_sfx != nullptr) _sfx->Play("pop");
  GetTransform().SetPosition(from);
  _tw.emplace(0.0F, 1.0F, kSlideDuration);
  _tw->OnLerp.Add([this, from, to](float t) {
    GetTransform().SetPosition(platform::Vec3::Lerp(from, to, std::clamp(t, 0.0F, 1.0F)));
  });
  _tw->OnDone.Add([this, onDone = std::move(onDone)]() mutable {
    // Resetting _tw destroys the slide that holds this callback, so onDone moves to a local first.
    // With _tw already empty, onDone may start the next slide.
    std::function<void()> done = std::move(onDone);
    _tw.reset();
    if (done) done();
  });
}

void TKGameTray::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel

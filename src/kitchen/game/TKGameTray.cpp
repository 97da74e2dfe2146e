#include "kitchen/game/TKGameTray.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "input_ui/NParticlePool.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKGameTrayItemBase.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tween/CEasings.h"

namespace tolu::kitchen::mirel {
namespace {

// How high (world units) a flying ingredient arcs over its straight path, and a hopping one rises.
constexpr float kFlyArc = 0.8F;
constexpr float kHopRise = 0.9F;
constexpr float kHopSide = 1.6F;  // how far it falls away to the side

}  // namespace

void TKGameTray::Init(IKitchenRound& gc) {
  GameController = &gc;
  nuvo::ISceneStarter* starter = gc.SceneStarter();
  _sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(true) : nullptr;
  _fx = starter != nullptr ? starter->GetController<nuvo::NParticlePool>(false) : nullptr;
  _initPos = GetTransform().Position();
  _handlers.clear();
  for (TKGameTrayItemBase* part : items) {
    if (part == nullptr) continue;
    part->Init(*this);
    _handlers[part->orderType] = part;
  }
  if (srBouncer != nullptr) srBouncer->Owner().SetActive(false);
  GetTransform().SetPosition(HidePos());
}

void TKGameTray::SetOrder(const TKOrderModel& /*order*/) {
  LandFlights();
  for (TKGameTrayItemBase* part : items)
    if (part != nullptr) part->ResetOrder();
  Move(HidePos(), _initPos, {});
}

void TKGameTray::SetComplete(std::function<void()> onDone) { Move(_initPos, HidePos(), std::move(onDone)); }

void TKGameTray::ServeTo(platform::Vec3 servePos, std::function<void()> onDone) {
  // A quick player may finish before the tray has slid all the way in: the serve takes over.
  _tw.reset();
  OnServe.Invoke();
  const platform::Vec3 from = GetTransform().Position();
  const platform::Vec3 stop{servePos.x, from.y, from.z};
  const platform::Camera* camera = GameController != nullptr ? GameController->RenderCamera() : nullptr;
  if (camera == nullptr) camera = platform::Camera::Main();
  const float halfWidth = srBounds != nullptr ? srBounds->Bounds().extents.x : 0.0F;
  const float right = camera != nullptr ? camera->ViewportToWorldPoint({1.0F, 0.5F, 0.0F}).x + halfWidth : stop.x;
  const platform::Vec3 away{std::max(right, stop.x), from.y, from.z};
  // Two thirds of the time to the customer, easing in as it arrives; the rest away to the right.
  Move(from, kServeDuration,
       [this, from, stop, away](float t) {
         constexpr float kArrive = 0.65F;
         platform::Vec3 p;
         if (t < kArrive) {
           p = platform::Vec3::Lerp(from, stop, nuvo::CEasings::GetEasing(t / kArrive, nuvo::Easing::OutQuad));
         } else {
           p = platform::Vec3::Lerp(stop, away, nuvo::CEasings::GetEasing((t - kArrive) / (1.0F - kArrive), nuvo::Easing::InQuad));
         }
         GetTransform().SetPosition(p);
       },
       std::move(onDone));
}

void TKGameTray::HandleOrder(TKOrderType orderType, const std::string& orderId, bool isHandled,
                             std::optional<platform::Vec3> fromPos) {
  TKGameTrayItemBase* part = Handler(orderType);
  if (part == nullptr) return;
  if (isHandled) {
    part->HandleOrder(orderId);
    if (fromPos && part->LastPlaced() != nullptr) Fly(part->LastPlaced()->GetTransform(), *fromPos);
  } else if (GameController != nullptr && GameController->IsRelaxed()) {
    Bounce(*part, orderId);
  } else {
    LandFlights();
    part->ResetOrder();
  }
}

void TKGameTray::Fly(platform::Transform& item, platform::Vec3 fromPos) {
  std::erase_if(_flights, [&item](const Flight& f) { return f.item == &item; });
  Flight flight;
  flight.item = &item;
  flight.from = fromPos;
  flight.toLocal = item.LocalPosition();
  _flights.push_back(flight);
  item.SetPosition({fromPos.x, fromPos.y, item.Position().z});
}

void TKGameTray::LandFlights() {
  for (const Flight& f : _flights) f.item->SetLocalPosition(f.toLocal);
  _flights.clear();
}

void TKGameTray::Bounce(TKGameTrayItemBase& part, const std::string& orderId) {
  if (_sfx != nullptr) _sfx->Play("bounce");
  if (_bounce) _bounce->part->GetTransform().SetLocalRotation(0.0F);
  Hop hop;
  hop.part = &part;
  hop.from = part.GetTransform().Position();
  _bounce = hop;
  if (srBouncer != nullptr) {
    srBouncer->sprite = part.IngredSprite(orderId);
    srBouncer->color = platform::Color::White();
    srBouncer->Owner().SetActive(true);
    srBouncer->GetTransform().SetPosition(hop.from);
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
  Move(from, kSlideDuration,
       [this, from, to](float t) { GetTransform().SetPosition(platform::Vec3::Lerp(from, to, t)); }, std::move(onDone));
}

void TKGameTray::Move(platform::Vec3 from, float duration, std::function<void(float)> place,
                      std::function<void()> onDone) {
  if (_tw) return;
  if (_sfx != nullptr) _sfx->Play("pop");
  GetTransform().SetPosition(from);
  _tw.emplace(0.0F, 1.0F, duration);
  _tw->OnLerp.AddForever([place = std::move(place)](float t) { place(std::clamp(t, 0.0F, 1.0F)); });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)]() mutable {
    std::function<void()> done = std::move(onDone);
    _tw.reset();
    if (done) done();
  });
}

void TKGameTray::Update(float dt) {
  if (_tw) _tw->Run(dt);
  for (auto it = _flights.begin(); it != _flights.end();) {
    it->t += dt;
    const float t = std::min(it->t / kFlyDuration, 1.0F);
    platform::Transform& item = *it->item;
    const platform::Vec3 parentTo = item.Parent() != nullptr ? item.Parent()->TransformPoint(it->toLocal) : it->toLocal;
    platform::Vec3 p = platform::Vec3::Lerp(it->from, parentTo, nuvo::CEasings::GetEasing(t, nuvo::Easing::OutQuad));
    p.y += kFlyArc * std::sin(std::numbers::pi_v<float> * t);
    if (t >= 1.0F) {
      item.SetLocalPosition(it->toLocal);
      if (_fx != nullptr) _fx->Activate(FxPuff, parentTo);
      it = _flights.erase(it);
      continue;
    }
    item.SetPosition({p.x, p.y, item.Position().z});
    ++it;
  }
  if (_bounce) {
    _bounce->t += dt;
    const float t = std::min(_bounce->t / kBounceDuration, 1.0F);
    // The part swings back and forth, dying away; the refused ingredient hops up and falls off.
    const float swing = kWobbleDegrees * (1.0F - t) * std::sin(t * 6.0F * std::numbers::pi_v<float>);
    _bounce->part->GetTransform().SetLocalRotation(swing);
    if (srBouncer != nullptr) {
      const platform::Vec3 p{_bounce->from.x + kHopSide * t,
                             _bounce->from.y + kHopRise * std::sin(std::numbers::pi_v<float> * t) - kHopRise * t * t,
                             _bounce->from.z};
      srBouncer->GetTransform().SetPosition(p);
      srBouncer->GetTransform().SetLocalRotation(-200.0F * t);
      srBouncer->color = {1.0F, 1.0F, 1.0F, std::clamp(2.0F - 2.0F * t, 0.0F, 1.0F)};
    }
    if (t >= 1.0F) {
      _bounce->part->GetTransform().SetLocalRotation(0.0F);
      if (srBouncer != nullptr) srBouncer->Owner().SetActive(false);
      _bounce.reset();
    }
  }
}

}  // namespace tolu::kitchen::mirel

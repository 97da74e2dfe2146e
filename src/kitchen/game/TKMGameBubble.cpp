#include "kitchen/game/TKMGameBubble.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMGameBubble::Init(IKitchenRound& gc) {
  GameController = &gc;
  nuvo::ISceneStarter* starter = gc.SceneStarter();
  _sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(true) : nullptr;
  _handlers.clear();
  for (TKMGameBubbleItemBase* part : items) {
    if (part == nullptr) continue;
    part->Init(*this);
    part->keepOnWrong = gc.IsRelaxed();
    _handlers[part->orderType] = part;
  }
  _links.clear();
  if (hudPatience != nullptr) {
    TKHudPatience::InitOptions options;
    options.Speed = 0.015F + 0.005F * static_cast<float>(gc.CurLevelIdx());
    // Relaxed play: the customer waits without a frown.
    if (gc.IsRelaxed()) options.Floor = kRelaxedPatience;
    hudPatience->Init(gc, options);
    _links.emplace_back(hudPatience->IsEmpty.Subscribe([this](const bool& empty) {
      if (empty) OnAngry.Invoke();
    }));
    _links.emplace_back(hudPatience->IsWorry.Subscribe([this](const bool& worry) {
      if (worry) OnWorry.Invoke();
    }));
  }
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  _initPos = GetTransform().LocalPosition();
  Owner().SetActive(false);
}

void TKMGameBubble::SetOrder(const TKOrderModel& order) {
  // Each registered part gets its list even when it is empty, so that a part this customer didn't
  // order doesn't keep the previous one's ingredients.
  if (TKMGameBubbleItemBase* food = Handler(TKOrderType::Food)) food->SetOrder(order.food);
  if (TKMGameBubbleItemBase* drink = Handler(TKOrderType::Drink)) drink->SetOrder(order.drink);
  if (TKMGameBubbleItemBase* side = Handler(TKOrderType::Side)) {
    side->SetOrder(order.side.empty() ? std::vector<std::string>{} : std::vector<std::string>{order.side});
  }
  Show();
}

void TKMGameBubble::Show() {
  if (hudPatience != nullptr) hudPatience->Clear();
  Shift();
  Owner().SetActive(true);
}

void TKMGameBubble::Hide() { Owner().SetActive(false); }

void TKMGameBubble::Shift() {
  const platform::Vec3 from = _initPos + platform::Vec3{0.0F, -kShiftDistance, 0.0F};
  GetTransform().SetLocalPosition(from);
  _tw.emplace(0.0F, 1.0F, kShiftDuration);
  _tw->OnLerp.AddForever([this, from](float t) {
    GetTransform().SetLocalPosition(platform::Vec3::Lerp(from, _initPos, std::clamp(t, 0.0F, 1.0F)));
  });
  _tw->OnDone.AddForever([this] {
    _tw.reset();
    if (_pulser) _pulser->Pulse();
  });
}

bool TKMGameBubble::HandleOrder(TKOrderType orderType, const std::string& orderId) {
  TKMGameBubbleItemBase* part = Handler(orderType);
  // A tap for a type with no registered part is refused like a wrong ingredient.
  if (part != nullptr && part->HandleOrder(orderId)) return true;
  if (_sfx != nullptr) _sfx->Play("bomb");
  Tint();
  return false;
}

void TKMGameBubble::Tint() {
  _pingPong = std::make_unique<nuvo::NPingPong>(0.0F, 1.0F, kTintDuration, 2);
  _pingPong->Current.AddForever([this](float t) {
    if (srBubble != nullptr) srBubble->color = platform::Color::Lerp(platform::Color::White(), kWrongTint, t);
  });
  _pingPong->OnDone.AddForever([this] {
    if (srBubble != nullptr) srBubble->color = platform::Color::White();
    _pingPong.reset();
  });
}

void TKMGameBubble::OnComplete(TKMGameBubbleItemBase& /*part*/) {
  if (_sfx != nullptr) _sfx->Play("correct");
  if (IsAllComplete() && hudPatience != nullptr) hudPatience->Clear();
}

int TKMGameBubble::OrderCoins() const {
  int total = 0;
  for (const TKMGameBubbleItemBase* p : items)
    if (p != nullptr) total += p->Coins();
  return total;
}

bool TKMGameBubble::IsAllComplete() const {
  // Null entries count as done, so an unfilled slot can't block the order.
  return std::all_of(items.begin(), items.end(),
                     [](const TKMGameBubbleItemBase* p) { return p == nullptr || p->IsComplete.Value; });
}

TKMGameBubbleItemBase* TKMGameBubble::Handler(TKOrderType orderType) const {
  const auto it = _handlers.find(orderType);
  return it != _handlers.end() ? it->second : nullptr;
}

void TKMGameBubble::Update(float dt) {
  // Runs before the pulser, so a pulse started by the end of the slide already advances in this
  // frame.
  if (_tw) _tw->Run(dt);
  if (_pulser) _pulser->Update(dt);
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace tolu::kitchen::mirel

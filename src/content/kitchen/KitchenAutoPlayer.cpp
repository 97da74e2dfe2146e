/*
 * Plays the kitchen by running a small timed loop each frame: finish the tap in progress, wait
 * until an order can be served, let the pause run out, then choose a button and press it. The
 * choice comes from what the bubble wants next, and the press goes out as a pointer event at the
 * button's screen point. A pending release is carried over to the next frame, so one tap spans two
 * updates.
 */
#include "content/kitchen/KitchenAutoPlayer.h"

#include <algorithm>

#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleItemBase.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "platform/device/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {

using tolu::kitchen::TKOrderType;
using tolu::kitchen::mirel::TKMGameHudIngred;

namespace {

// Works in steps of a ten-thousandth of the span: a draw of 5000 between 0.25 and 0.5 gives 0.375.
// The upper end itself is not reached, so a share of 0 gives no wrong taps and a share of 1 tries
// one each time.
float Uniform(float min, float max) {
  return min + (max - min) * static_cast<float>(platform::Random::Range(0, 10'000)) / 10'000.0F;
}

}  // namespace

void KitchenAutoPlayer::Update(float dt) {
  if (controller == nullptr || !injectPointer) return;
  // This comes before the game state checks, so a press is still released when the round ends or
  // pauses in between.
  if (_releasePending) {  // a tap is a press and, a frame later, a release at the same point
    injectPointer({platform::PointerPhase::Up, pointerId, _pressedAt});
    _releasePending = false;
    return;
  }
  const auto& c = *controller;
  if (!c.IsGameStarted.Value || c.IsGameOver.Value || c.IsPausedState.Value) return;
  const auto* customer = c.CurCustomer();
  if (customer == nullptr || customer->IsMoving() || c.IsCustomerTransitioning()) {
    // Drawn again on every such frame, so the countdown starts only when the customer stands
    // still.
    _wait = Uniform(minInterval, maxInterval);  // a moment to read the next order
    return;
  }
  _wait -= dt;
  if (_wait > 0.0F) return;
  _wait = Uniform(minInterval, maxInterval);

  const std::vector<std::string> wanted = Wanted();
  // Parts are served strictly in the list's order: the drink waits until the food's entry is
  // empty.
  const auto next = std::find_if(wanted.begin(), wanted.end(), [](const std::string& id) { return !id.empty(); });
  if (next == wanted.end()) return;
  TKMGameHudIngred* button = nullptr;
  if (Uniform(0.0F, 1.0F) < mistakes) button = WrongButton(wanted);
  if (button != nullptr) {
    ++_wrongTaps;
  } else {
    // Also reached when a mistake was drawn but no wrong button exists. If the right button can't
    // be found either, nothing is pressed and the bot tries again after the next pause.
    button = ButtonFor(*next);
  }
  if (button != nullptr) Press(*button);
}

// Needs a controller, which Update has checked. Without a bubble the list is empty, and Update
// then finds nothing to tap.
std::vector<std::string> KitchenAutoPlayer::Wanted() const {
  std::vector<std::string> wanted;
  const auto* bubble = controller->bubbleOrder;
  if (bubble == nullptr) return wanted;
  for (TKOrderType type : {TKOrderType::Food, TKOrderType::Drink, TKOrderType::Side}) {
    const auto* part = bubble->Handler(type);
    wanted.push_back(part != nullptr ? part->NextWanted() : std::string());
  }
  return wanted;
}

TKMGameHudIngred* KitchenAutoPlayer::ButtonFor(const std::string& id) const {
  for (TKMGameHudIngred* b : controller->hudIngreds)
    if (b != nullptr && b->Id == id && !b->IsLocked && b->Owner().ActiveInHierarchy()) return b;
  return nullptr;
}

TKMGameHudIngred* KitchenAutoPlayer::WrongButton(const std::vector<std::string>& wanted) const {
  std::vector<TKMGameHudIngred*> wrong;
  for (TKMGameHudIngred* b : controller->hudIngreds) {
    if (b == nullptr || b->IsLocked || b->Id.empty() || !b->Owner().ActiveInHierarchy()) continue;
    // Checked against all parts, not just the next one, since a tap on the drink's ingredient
    // would be a correct tap even while food is wanted.
    if (std::find(wanted.begin(), wanted.end(), b->Id) == wanted.end()) wrong.push_back(b);
  }
  if (wrong.empty()) return nullptr;
  return wrong[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(wrong.size())))];
}

void KitchenAutoPlayer::Press(TKMGameHudIngred& button) {
  platform::RectTransform& rect = platform::RectTransform::Of(button.Owner());
  const auto corners = rect.GetWorldCorners();
  // Opposite corners give the middle wherever the pivot lies. With no camera, the world point is
  // used as screen pixels.
  const platform::Vec3 centre = (corners[0] + corners[2]) * 0.5F;
  const platform::Canvas* canvas = platform::Canvas::RootOf(button.Owner());
  const platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main();
  const platform::Vec3 screen = camera != nullptr ? camera->WorldToScreenPoint(centre) : centre;
  _pressedAt = {screen.x, screen.y};
  injectPointer({platform::PointerPhase::Down, pointerId, _pressedAt});
  _releasePending = true;
  ++_taps;
}

}  // namespace content

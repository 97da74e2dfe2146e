#include "platform/ads/HouseAdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/HouseAdButton.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/ads/HouseAdWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace platform {

namespace {
using house_ad::kPanel;
using house_ad::kPicture;
constexpr Color kButton{0.92F, 0.30F, 0.28F, 1.0F};
constexpr float kDimmed = 0.35F;  // the close button's alpha while it does not work
}  // namespace

HouseAdView& HouseAdView::Open(Scene& scene, Kind kind, const HouseAdPicture& picture,
                               const HouseAdSettings& settings) {
  const SceneManager::BuildScope build(scene.Manager());
  SceneObject& root = house_ad::CreateCanvas(
      scene, kind == Kind::Rewarded ? "HouseRewardedAd" : "HouseInterstitialAd", settings.sortingOrder);
  auto& view = root.AddComponent<HouseAdView>();
  view._kind = kind;
  view._closeDelay = std::clamp(settings.closeDelay, 0.0F, HouseAdSettings::kMaxCloseDelay);
  if (!(view._closeDelay >= 0.0F)) view._closeDelay = HouseAdSettings::kMaxCloseDelay;  // NaN
  view._rewardDuration = kind == Kind::Rewarded ? std::max(settings.rewardedDuration, 0.0F) : 0.0F;

  house_ad::AddPanel(root, "Panel", kPanel);
  Image& image = house_ad::AddImage(root, "Picture", {0.5F, 0.5F}, {1100.0F, 600.0F}, {0.0F, 40.0F}, kPicture);
  house_ad::ShowPicture(image, picture);
  house_ad::AddLabel(root, "Caption", picture.caption, {0.5F, 0.5F}, {1600.0F, 100.0F}, {0.0F, -330.0F}, 64.0F);
  // Every full-screen ad says what it is, whatever it shows.
  house_ad::AddLabel(root, "AdMark", kAdMark, {0.5F, 1.0F}, {300.0F, 110.0F}, {0.0F, -70.0F}, 72.0F);
  view._countdown = &house_ad::AddLabel(root, "Countdown", "", {0.0F, 1.0F}, {200.0F, 110.0F}, {40.0F, -40.0F}, 72.0F);
  HouseAdButton& close =
      house_ad::AddButton(root, "Close", "X", {1.0F, 1.0F}, {110.0F, 110.0F}, {-40.0F, -40.0F}, kButton);
  view._closeButton = close.Owner().GetComponent<Image>();
  view._closeTap = close.OnClick.Add([&view] { view.Close(); });
  view.Refresh();
  return view;
}

bool HouseAdView::Close() {
  if (!CanClose()) return false;
  // Set before the handlers run, so a handler that calls Close or Dismiss again finds the view
  // already closed.
  _closed = true;
  Owner().Destroy();
  OnClosed.Invoke();
  return true;
}

void HouseAdView::Dismiss() {
  if (_closed) return;
  _closed = true;
  Owner().Destroy();
}

float HouseAdView::SecondsUntilClose() const { return std::max(_closeDelay - _elapsed, 0.0F); }

float HouseAdView::SecondsUntilReward() const {
  if (_kind != Kind::Rewarded || _rewardEarned) return 0.0F;
  return std::max(_rewardDuration - _elapsed, 0.0F);
}

SceneObject* HouseAdView::CloseButton() const { return _closeButton != nullptr ? &_closeButton->Owner() : nullptr; }

void HouseAdView::Update(float dt) {
  if (_closed) return;
  _elapsed += dt;
  if (_kind == Kind::Rewarded && !_rewardEarned && _elapsed >= _rewardDuration) {
    // Set before the notice, so handlers already see the reward as earned and it cannot be granted
    // twice.
    _rewardEarned = true;
    OnRewardEarned.Invoke();
  }
  Refresh();
}

void HouseAdView::Refresh() {
  // A rewarded view counts down to its reward first, even when closing is already possible: with a
  // delay of 5, a duration of 10 and 6.5 seconds elapsed, 3.5 remain and the label reads "4" while
  // the button is at full alpha.
  const float left = _kind == Kind::Rewarded && !_rewardEarned ? SecondsUntilReward() : SecondsUntilClose();
  if (_countdown != nullptr)
    _countdown->text = left > 0.0F ? std::to_string(static_cast<int>(std::ceil(left))) : std::string();
  // The alpha is only a cue; the check inside Close is what refuses an early tap.
  if (_closeButton != nullptr) _closeButton->color.a = CanClose() ? 1.0F : kDimmed;
}

void HouseAdView::OnDestroy() { OnGone.Invoke(); }

}  // namespace platform

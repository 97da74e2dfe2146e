#include "shell/ToluHudProgress.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu {

namespace {

// Complete at 1 or more; a sum of tenths that lands a hair under 1 counts too.
bool IsProgressFull(float p) { return p >= 1.0F || platform::Approximately(p, 1.0F); }

}  // namespace

void ToluHudProgress::InitProgress(const SpriteModel& model, float initPercentage) {
  _rt = &platform::RectTransform::Of(Owner());
  // Taken before any pulse runs, so that each pulse starts from the true scale and not from a
  // swollen one.
  _restScale = _rt->LocalScale();
  Model = model;
  if (imgContent != nullptr) {
    imgContent->sprite = model.sprite;
    if (model.sprite) {
      const platform::Vec2 pixels = model.sprite->PixelSize();
      const platform::Vec2 item = _rt->Size();
      const float larger = std::max(pixels.x, pixels.y);
      if (larger > 0.0F) {
        // A 200 x 100 picture in a 100 x 80 item with sizeScale 0.8 gives 0.8 * 100 / 200 = 0.4,
        // so it is shown at 80 x 40.
        const float s = sizeScale * std::max(item.x, item.y) / larger;
        platform::RectTransform& content = imgContent->GetRectTransform();
        const platform::Vec2 mid = (content.AnchorMin() + content.AnchorMax()) * 0.5F;
        // Both anchors go to one point first, because with stretched anchors the size delta would
        // be added to the parent's size.
        content.SetAnchors(mid, mid);
        content.SetSizeDelta(pixels * s);
      }
    }
  }
  // Subscribed before the first value is published, so that value is drawn as well.
  _percentageLink = Percentage.Subscribe([this](const float& p) { OnPercentage(p); });
  Percentage.Next(initPercentage);
}

void ToluHudProgress::OnPercentage(float p) {
  if (imgFilled != nullptr) imgFilled->SetFillAmount(p);
  const bool full = IsProgressFull(p);
  // The tick is set before IsComplete is published, so listeners find it already showing.
  if (imgTick != nullptr) imgTick->Owner().SetActive(full);
  if (full) IsComplete.Next(true);
}

void ToluHudProgress::Fill(float amount) {
  Percentage.Next(Percentage.Value + amount);
  nuvo::PulseOptions options;
  options.InitScale = _restScale.XY();
  _twPulse.emplace(nuvo::NTweenFactory::Pulse(options));
  _twPulse->OnLerp.AddForever([this](platform::Vec2 s) { GetTransform().SetLocalScale({s.x, s.y, _restScale.z}); });
  _twPulse->OnDone.AddForever([this] { _twPulse.reset(); });
}

void ToluHudProgress::UpdateProgress(float dt) {
  if (_twPulse) _twPulse->Update(dt);
}

}  // namespace tolu

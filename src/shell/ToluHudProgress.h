#pragma once
// One item of a progress container: a picture with a fill that shows how far the item has come, and a
// tick once it is complete. Filling pulses the item. Its container calls UpdateProgress(dt) every
// frame.

#include <optional>
#include <string>

#include "core/NObservable.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "shell/SpriteModel.h"
#include "tween/NTweenFactory.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace tolu {

class ToluHudProgress : public platform::Component {
 public:
  // Scene data: the image whose fill amount shows the progress, the tick shown when complete, the
  // item's picture, the effect played on completion by whoever listens (no operation here reads it),
  // and the picture's larger side over the item's larger side.
  platform::Image* imgFilled = nullptr;
  platform::Image* imgTick = nullptr;
  platform::Image* imgContent = nullptr;
  std::string particleDone;
  float sizeScale = 0.8F;

  // Published true every time the percentage reaches 1 or more (so again when filled past 100 %).
  nuvo::NObservable<bool> IsComplete{false};
  // 0..1 (and beyond, when overfilled); every value published is shown.
  nuvo::NObservable<float> Percentage{0.0F};
  SpriteModel Model;
  const std::string& Id() const { return Model.id; }

  // Shows the model's picture sized to the item, follows Percentage from now on, then publishes
  // initPercentage. Call once.
  void InitProgress(const SpriteModel& model, float initPercentage);
  // Percentage += amount, and one pulse of the item's scale.
  void Fill(float amount);
  // Steps the pulse; dt in seconds.
  void UpdateProgress(float dt);

  bool IsPulsing() const { return _twPulse.has_value(); }

 private:
  void OnPercentage(float p);

  platform::RectTransform* _rt = nullptr;
  std::optional<nuvo::Vec2Sequence> _twPulse;
  platform::Vec3 _restScale{1.0F, 1.0F, 1.0F};
  platform::ScopedConnection _percentageLink;
};

}  // namespace tolu

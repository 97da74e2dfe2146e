#include "kitchen/game/TKMEndingResultCharIcon.h"

#include <algorithm>

#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "kitchen/game/TKMEndingHeartAnim.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMEndingResultCharPart.h"
#include "kitchen/game/TKMEndingResultProgress.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {

void TKMEndingResultCharIcon::Init(TKMEndingResult& result, const charbuilding::TChBuilderConfig* config,
                                   const charbuilding::CharacterModelPtr& model, int likes, int perfect) {
  _result = &result;
  _likes = likes;
  _stars = std::clamp(std::min(perfect, likes), 0, static_cast<int>(stars.size()));
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i] != nullptr) stars[i]->SetActive(static_cast<int>(i) < _stars);
  if (txtHeart != nullptr) txtHeart->text = "+" + std::to_string(likes);
  // Called before the result screen is activated: the parts the template leaves switched on count.
  for (TKMEndingResultCharPart* part : Owner().GetComponentsInChildren<TKMEndingResultCharPart>(true))
    if (part->Owner().ActiveSelf()) part->Set(config, model ? model->GetPart(part->id) : nullptr);
}

void TKMEndingResultCharIcon::Animate(float delay, std::function<void()> onDone) {
  // No likes, no Init yet or no template: finished at once, so the result screen's countdown still
  // goes down.
  if (_likes <= 0 || _result == nullptr || !_result->templateHeart) {
    if (onDone) onDone();
    return;
  }
  // Both ends are read once, so all hearts of this icon share one path even if something moves
  // later.
  const platform::Vec3 from = txtHeart != nullptr ? txtHeart->GetTransform().Position() : GetTransform().Position();
  const platform::Vec3 to =
      _result->progress != nullptr ? _result->progress->GetTransform().Position() : GetTransform().Position();
  // Shared by the callbacks, which run after this method has returned.
  auto landed = std::make_shared<int>(0);
  for (int k = 0; k < _likes; ++k) {
    platform::SceneObject& obj = platform::Instantiate(_result->templateHeart, &Owner());
    auto* heart = obj.GetComponent<TKMEndingHeartAnim>();
    if (heart == nullptr) {
      platform::Log::Error("TKMEndingResultCharIcon: the heart template has no TKMEndingHeartAnim");
      obj.SetActive(false);
      // A heart that can't fly counts as landed; otherwise the count would stay short of _likes
      // and onDone would not come.
      if (++*landed == _likes && onDone) onDone();
      continue;
    }
    // Heart k waits k * 0.1 s on top of the icon's own delay: the fourth heart of an icon delayed
    // by 0.2 s starts at 0.5 s.
    heart->Animate(from, to, static_cast<float>(k) * HeartInterval + delay, [this, landed, onDone] {
      if (_result != nullptr && _result->Sfx() != nullptr) _result->Sfx()->Play(SfxHeart);
      if (++*landed == _likes && onDone) onDone();
    });
  }
}

}  // namespace tolu::kitchen::mirel

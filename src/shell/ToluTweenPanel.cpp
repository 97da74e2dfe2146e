#include "shell/ToluTweenPanel.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tween/NBezierCurve.h"

namespace tolu {

ToluTweenPanel::ToluTweenPanel(platform::CanvasGroup& viewGroup, platform::RectTransform& panelContent)
    : _viewGroup(&viewGroup), _panelContent(&panelContent) {}

void ToluTweenPanel::Show(bool flag) {
  if (IsAnimating() || _isShowing == flag) return;
  const float x = _panelContent->AnchoredPosition().x;
  const platform::Vec2 from{x, flag ? HiddenY : 0.0F};
  const platform::Vec2 to{x, flag ? 0.0F : HiddenY};
  const platform::Vec2 control = (from + to) * 0.5F + (flag ? ShowBend : HideBend);
  const float alphaFrom = flag ? 0.0F : 1.0F;
  const float alphaTo = flag ? 1.0F : 0.0F;
  _viewGroup->alpha = alphaFrom;
  if (flag) _viewGroup->Owner().SetActive(true);
  _panelContent->SetAnchoredPosition(from);
  _twShow.emplace(0.0F, 1.0F, Duration);
  _twShow->OnLerp.AddForever([this, from, to, control, alphaFrom, alphaTo](float t) {
    const float c = std::clamp(t, 0.0F, 1.0F);
    _viewGroup->alpha = alphaFrom + (alphaTo - alphaFrom) * c;
    _panelContent->SetAnchoredPosition(nuvo::NBezierCurve::Quadratic(from, control, to, t));
  });
  _twShow->OnDone.AddForever([this, flag] {
    _viewGroup->Owner().SetActive(flag);
    _isShowing = flag;
    _twShow.reset();
  });
}

void ToluTweenPanel::Update(float dt) {
  if (_twShow) _twShow->Run(dt);
}

}  // namespace tolu

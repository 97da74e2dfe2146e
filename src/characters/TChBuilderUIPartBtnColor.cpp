#include "characters/TChBuilderUIPartBtnColor.h"

#include "characters/TChBuilderUIPartBtn.h"
#include "input_ui/NTappableUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu::charbuilding {

void TChBuilderUIPartBtnColor::Init(TChBuilderUIPartBtn& item, platform::Camera* camera) {
  _item = &item;
  if (baseRect != nullptr) _rectLerp = {0.0F, baseRect->GetRectTransform().SizeDelta().x};
  if (baseCircle != nullptr) {
    _circleLerp = {{0.0F, 0.0F}, baseCircle->GetRectTransform().AnchoredPosition()};
    if (auto* tap = baseCircle->Owner().GetComponent<nuvo::NTappableUI>()) {
      tap->InitTappable(camera);
      tap->OnEndInside.AddForever([this](const platform::PointerEventData&) { OnTap.Invoke(); });
    }
  }
  _curT = 1.0F;
}

void TChBuilderUIPartBtnColor::SetHighlighted(bool flag, platform::Color highlighted, platform::Color unhighlighted) {
  _isHighlighted = flag;
  const platform::Color c = flag ? highlighted : unhighlighted;
  if (baseRect != nullptr) baseRect->color = c;
  if (baseCircle != nullptr) baseCircle->color = c;
}

void TChBuilderUIPartBtnColor::Animate(bool open, float duration) {
  const float to = open ? 1.0F : 0.0F;
  _tw.reset();
  if (duration <= 0.0F) {
    Apply(to);
    return;
  }
  _tw.emplace(_curT, to, duration);
  _tw->OnLerp.AddForever([this](float t) { Apply(t); });
  _tw->OnDone.AddForever([this] { _tw.reset(); });
}

void TChBuilderUIPartBtnColor::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TChBuilderUIPartBtnColor::Apply(float t) {
  _curT = t;
  if (baseRect != nullptr) {
    platform::RectTransform& rt = baseRect->GetRectTransform();
    rt.SetSizeDelta({_rectLerp.Cur(t), rt.SizeDelta().y});
  }
  if (baseCircle != nullptr) baseCircle->GetRectTransform().SetAnchoredPosition(_circleLerp.Cur(t));
}

}  // namespace tolu::charbuilding

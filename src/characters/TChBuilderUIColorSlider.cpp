/*
 * Converts between a value from 0 to 1 and a place along the bar, in both directions. Pointer
 * events go through SetFromScreen, which turns the position into a value; Refresh then moves and
 * tints the knob and raises both events. Refresh also runs for values set by code, so listeners
 * hear those as well. InitSlider has to come first, as it supplies the camera for the pointer
 * conversion and the fallback gradient image.
 */
#include "characters/TChBuilderUIColorSlider.h"

#include <algorithm>

#include "characters/TChBuilderController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace tolu::charbuilding {

void TChBuilderUIColorSlider::InitSlider(TChBuilderController& controller) {
  _camera = controller.RenderCamera();
  _imgBar = Owner().GetComponent<platform::Image>();
  if (imgGradient == nullptr) imgGradient = _imgBar;
}

TChBuilderUIColorSlider& TChBuilderUIColorSlider::SetData(const TChColorRangeData& range, float v) {
  _data = range;
  if (imgGradient != nullptr) {
    imgGradient->SetColor("_Color", range.bottomLimit);
    imgGradient->SetColor("_Color2", range.topLimit);
  }
  _curValue = v;
  Refresh();
  return *this;
}

void TChBuilderUIColorSlider::Show(bool flag) { Owner().SetActive(flag); }

void TChBuilderUIColorSlider::SetCurrentValue(float v) {
  _curValue = v;
  Refresh();
}

float TChBuilderUIColorSlider::HalfLength() const {
  const platform::Vec2 size = platform::RectTransform::Of(Owner()).Size();
  return (direction == Direction::Horizontal ? size.x : size.y) / 2.0F;
}

void TChBuilderUIColorSlider::Refresh() {
  const float h = HalfLength();
  if (navigator != nullptr) {
    platform::RectTransform& knob = navigator->GetRectTransform();
    platform::Vec2 at = knob.AnchoredPosition();
    // Maps 0..1 to -h..h about the bar's centre: on a bar 400 long h is 200, and 0.75 gives 400 *
    // 0.75 - 200 = 100. Only the knob's place is clamped; the colour and the events use the value
    // as stored.
    const float along = 2.0F * h * std::clamp(_curValue, 0.0F, 1.0F) - h;
    if (direction == Direction::Horizontal) {
      at.x = along;
    } else {
      at.y = along;
    }
    knob.SetAnchoredPosition(at);
  }
  const platform::Color c = _data.GetColor(_curValue);
  OnChangeColor.Invoke(c);
  OnChangeValue.Invoke(_curValue);
  if (navigator != nullptr) navigator->color = c;
}

void TChBuilderUIColorSlider::SetFromScreen(platform::Vec2 screenPoint) {
  platform::Vec2 local;
  // When the point cannot be converted, the value stays as it was and no event is raised.
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(platform::RectTransform::Of(Owner()),
                                                                          screenPoint, _camera, local))
    return;
  const float h = HalfLength();
  const float coordinate = direction == Direction::Horizontal ? local.x : local.y;
  // The reverse of the mapping in Refresh: a local coordinate of 100 on a bar 400 long gives (100
  // + 200) / 400 = 0.75. The test on h avoids a division by zero.
  _curValue = h > 0.0F ? std::clamp((coordinate + h) / (2.0F * h), 0.0F, 1.0F) : 0.0F;
  Refresh();
}

void TChBuilderUIColorSlider::OnPointerDown(const platform::PointerEventData& eventData) {
  SetFromScreen(eventData.position);
}
void TChBuilderUIColorSlider::OnBeginDrag(const platform::PointerEventData& eventData) {
  SetFromScreen(eventData.position);
}
void TChBuilderUIColorSlider::OnDrag(const platform::PointerEventData& eventData) { SetFromScreen(eventData.position); }
void TChBuilderUIColorSlider::OnPointerUp(const platform::PointerEventData& eventData) {
  SetFromScreen(eventData.position);
}

}  // namespace tolu::charbuilding

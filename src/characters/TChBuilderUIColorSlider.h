#pragma once
// The slider that moves a colour inside its range: a bar showing the range as a gradient and a knob
// (navigator) along it, tinted with the colour at its place. Value 0 is the bar's low end (left for
// Horizontal, bottom for Vertical), 1 its high end; a press, a drag and a release on the bar put the
// knob under the pointer, clamped to the ends.

#include <optional>

#include "characters/TChColorRangeData.h"
#include "platform/base/Event.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace tolu::charbuilding {

class TChBuilderController;

class TChBuilderUIColorSlider : public platform::Component,
                                public platform::IPointerDownHandler,
                                public platform::IBeginDragHandler,
                                public platform::IDragHandler,
                                public platform::IPointerUpHandler {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  // Scene data. The gradient is drawn by imgGradient ("_Color" at the picture's top edge, "_Color2"
  // at its bottom), by the slider's own image when unset: the template turns that picture so that its
  // top edge lies at the low end.
  Direction direction = Direction::Horizontal;
  platform::Image* navigator = nullptr;
  platform::Image* imgGradient = nullptr;
  platform::Event<platform::Color> OnChangeColor;
  platform::Event<float> OnChangeValue;

  int IntDirection() const { return static_cast<int>(direction); }

  // Takes the controller's camera and its own image (the bar).
  void InitSlider(TChBuilderController& controller);
  // Shows range at value v: the gradient from bottomLimit (low end) to topLimit, then a refresh.
  TChBuilderUIColorSlider& SetData(const TChColorRangeData& range, float v);
  void Show(bool flag);
  float CurrentValue() const { return _curValue; }
  // Stores v (unclamped) and refreshes: the knob at the clamped place, OnChangeColor, OnChangeValue.
  void SetCurrentValue(float v);
  const TChColorRangeData& Data() const { return _data; }

  // The pointer's screen position (pixels, y up) sets the value: clamp((coordinate + h) / 2h, 0, 1)
  // along the axis of the bar's local space, h its half length (0 when h is 0); then a refresh.
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnBeginDrag(const platform::PointerEventData& eventData) override;
  void OnDrag(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  void SetFromScreen(platform::Vec2 screenPoint);

 private:
  void Refresh();
  float HalfLength() const;

  platform::Image* _imgBar = nullptr;
  platform::Camera* _camera = nullptr;
  TChColorRangeData _data;
  float _curValue = 0.5F;
};

}  // namespace tolu::charbuilding

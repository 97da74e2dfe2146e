#pragma once
// One part button of the builder's row: the part's icon on a base, and, for a part with colour
// ranges, a colour extension that slides out when the button is selected. Exactly one of button and
// extension is highlighted: the highlighted one says which mode (sprites or colours) the pickers show.
// Shifting moves the button sideways to make room for (or close the gap of) an open extension.

#include <optional>

#include "characters/CharPartSelectionModel.h"
#include "core/NObservable.h"
#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class Camera;
class Image;
class RectTransform;
}  // namespace platform

namespace tolu::charbuilding {

class TChBuilderUIPartBtnColor;
class TChBuilderUIPartBtnContainer;

class TChBuilderUIPartBtn : public platform::Component {
 public:
  // Scene data.
  platform::Image* imgBase = nullptr;
  platform::Image* imgIcon = nullptr;
  TChBuilderUIPartBtnColor* colorPart = nullptr;
  // Seconds of an opening, a closing and a shift.
  float durationExpand = 0.15F;
  platform::Color colHighlighted{1.0F, 0.82F, 0.32F, 1.0F};
  platform::Color colUnhighlighted{1.0F, 0.97F, 0.9F, 1.0F};

  // Whether the colour extension is out (notified on every Expand that acts).
  nuvo::NObservable<bool> IsExpanded{false};
  bool IsHighlighted = false;

  // Keeps the row, the UI rectangle and the part's selection (copied); binds the button's own tappable
  // (taps go to the row's HandleTapItem) and the extension's (while open: the extension is highlighted
  // and the row told through OnTapBtn); shows sprIcon; closes at once, unhighlights, tints the swatch c.
  void InitItem(TChBuilderUIPartBtnContainer& container, const CharPartSelectionModel& model,
                platform::SpritePtr sprIcon, platform::Color c, platform::Camera* camera);
  // imgBase takes colHighlighted or colUnhighlighted, the extension the opposite state.
  void SetHighlighted(bool flag);
  // Tints the extension's swatch.
  void SetColor(platform::Color c);
  // Opens or closes the extension over durationExpand; opening a button that is not expandable is
  // ignored.
  void Expand(bool flag);
  void ToggleExpand() { Expand(!IsExpanded.Value); }
  // A linear tween of the local x over durationExpand by +-(Width + spacing / 2). A shift that comes
  // while one runs starts from where the button is and heads for the running one's end moved by the
  // new step, so quick taps never leave a button between its places.
  void Shift(bool isRight);

  const std::string& Id() const { return _model.id; }
  // The part has at least one colour range.
  bool IsExpandable() const { return !_model.colors.empty(); }
  // The extension is the highlighted half (colour mode).
  bool IsColorSelected() const;
  platform::Vec2 Pos() const;
  void SetPos(platform::Vec2 pos);
  platform::Vec2 Size() const;
  float Width() const { return Size().x; }
  const CharPartSelectionModel& Model() const { return _model; }
  TChBuilderUIPartBtnContainer* Container() const { return _container; }
  bool IsShifting() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  TChBuilderUIPartBtnContainer* _container = nullptr;
  platform::RectTransform* _rt = nullptr;
  CharPartSelectionModel _model;
  std::optional<nuvo::InterpolationFloat> _tw;
  float _shiftTarget = 0.0F;
};

}  // namespace tolu::charbuilding

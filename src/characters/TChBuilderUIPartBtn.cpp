#include "characters/TChBuilderUIPartBtn.h"

#include "characters/TChBuilderUIPartBtnColor.h"
#include "characters/TChBuilderUIPartBtnContainer.h"
#include "input_ui/NTappableUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tolu::charbuilding {

void TChBuilderUIPartBtn::InitItem(TChBuilderUIPartBtnContainer& container, const CharPartSelectionModel& model,
                                   platform::SpritePtr sprIcon, platform::Color c, platform::Camera* camera) {
  _container = &container;
  _rt = &platform::RectTransform::Of(Owner());
  _model = model;
  _shiftTarget = Pos().x;
  if (auto* tap = Owner().GetComponent<nuvo::NTappableUI>()) {
    tap->InitTappable(camera);
    tap->OnEndInside.AddForever([this](const platform::PointerEventData&) {
      if (_container != nullptr) _container->HandleTapItem(*this);
    });
  }
  if (colorPart != nullptr) {
    colorPart->Init(*this, camera);
    colorPart->OnTap.AddForever([this] {
      // A disc still sliding back behind a button that lost the selection takes no taps.
      if (!IsExpanded.Value) return;
      SetHighlighted(false);
      if (_container != nullptr) _container->OnTapBtn.Invoke(*this);
    });
    colorPart->Owner().SetActive(IsExpandable());
  }
  if (imgIcon != nullptr) imgIcon->sprite = std::move(sprIcon);
  // Closed at once: a new row shows no extension sliding in.
  if (colorPart != nullptr) colorPart->Animate(false, 0.0F);
  IsExpanded.Value = false;
  SetHighlighted(false);
  SetColor(c);
}

void TChBuilderUIPartBtn::SetHighlighted(bool flag) {
  IsHighlighted = flag;
  if (imgBase != nullptr) imgBase->color = flag ? colHighlighted : colUnhighlighted;
  // The extension gets the opposite flag, so the highlight is on either the face or the extension.
  if (colorPart != nullptr) colorPart->SetHighlighted(!flag, colHighlighted, colUnhighlighted);
}

void TChBuilderUIPartBtn::SetColor(platform::Color c) {
  if (colorPart != nullptr && colorPart->imgColor != nullptr) colorPart->imgColor->color = c;
}

void TChBuilderUIPartBtn::Expand(bool flag) {
  // Only opening can be refused; a request to close goes through.
  if (flag && !IsExpandable()) return;
  IsExpanded.Next(flag);
  if (colorPart != nullptr) colorPart->Animate(flag, durationExpand);
}

void TChBuilderUIPartBtn::Shift(bool isRight) {
  const float spacing = _container != nullptr ? _container->spacing : 0.0F;
  const float step = (Width() + spacing / 2.0F) * (isRight ? 1.0F : -1.0F);
  const float from = Pos().x;
  _shiftTarget = (_tw ? _shiftTarget : from) + step;
  _tw.reset();
  if (durationExpand <= 0.0F) {
    SetPos({_shiftTarget, Pos().y});
    return;
  }
  _tw.emplace(from, _shiftTarget, durationExpand);
  _tw->OnLerp.AddForever([this](float x) { SetPos({x, Pos().y}); });
  _tw->OnDone.AddForever([this] { _tw.reset(); });
}

bool TChBuilderUIPartBtn::IsColorSelected() const { return colorPart != nullptr && colorPart->IsHighlighted(); }

platform::Vec2 TChBuilderUIPartBtn::Pos() const {
  return platform::RectTransform::Of(Owner()).AnchoredPosition();
}

void TChBuilderUIPartBtn::SetPos(platform::Vec2 pos) {
  platform::RectTransform::Of(Owner()).SetAnchoredPosition(pos);
  // A tween's own steps come through here too and must not overwrite the end point it is heading
  // for.
  if (!_tw) _shiftTarget = pos.x;
}

platform::Vec2 TChBuilderUIPartBtn::Size() const { return platform::RectTransform::Of(Owner()).Size(); }

void TChBuilderUIPartBtn::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::charbuilding

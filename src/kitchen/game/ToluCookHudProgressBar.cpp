#include "kitchen/game/ToluCookHudProgressBar.h"

#include <fmt/core.h>
#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tolu {

void ToluCookHudProgressBar::Init(int maxStep, int initStep) {
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  _maxStep = maxStep;
  _curStep = initStep;
  _tw.reset();
  IsFull.Value = false;
  SetCurFill(GetT(initStep));
  UpdateText();
}

void ToluCookHudProgressBar::AddStep(std::function<void()> onDone) {
  if (IsFull.Value) return;
  if (_pulser) _pulser->Pulse();
  ++_curStep;
  _tw.emplace(_curFill, GetT(_curStep), durationAdd);
  _tw->OnLerp.AddForever([this](float fill) { SetCurFill(fill); });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;
    _tw.reset();
    if (run) run();
  });
  if (_curStep >= _maxStep) IsFull.Next(true);
  UpdateText();
}

void ToluCookHudProgressBar::SetText(const std::string& text) {
  if (txtIndicator != nullptr) txtIndicator->text = text;
}

float ToluCookHudProgressBar::GetT(int idx) const {
  if (idx == 0 || _maxStep == 0) return 0.0F;
  return static_cast<float>(idx) / static_cast<float>(_maxStep);
}

void ToluCookHudProgressBar::SetCurFill(float fill) {
  _curFill = fill;
  if (imgFill != nullptr) imgFill->SetFillAmount(fill);
}

void ToluCookHudProgressBar::UpdateText() { SetText(fmt::format("{}/{}", _curStep, _maxStep)); }

void ToluCookHudProgressBar::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu

#include "kitchen/game/TKMEndingResultProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kitchen/game/TKGameEndingModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluTexts.h"

namespace tolu::kitchen::mirel {
namespace {

std::string LevelText(int lvlIdx) { return ToluTexts::Level(lvlIdx); }

}  // namespace

void TKMEndingResultProgress::Init(const TKGameEndingModel& model) {
  _cur = static_cast<float>(model.CurProgress);
  // A level needs at least one point; a zero need would divide by zero.
  _max = std::max(1.0F, static_cast<float>(model.MaxProgress));
  _next = _cur + static_cast<float>(model.DeltaProgress);
  _extra = 0.0F;
  _carried = false;
  _nextMax = model.NextMaxProgress > 0 ? static_cast<float>(model.NextMaxProgress) : 2.0F * _max;
  if (_next > _max) {
    _extra = _next - _max;
    _next = _max;
  }
  _lvl = model.CurLevelIdx;
  if (txtLevel != nullptr) txtLevel->text = LevelText(_lvl);
  SetFill(_cur / _max);
  if (imgBar != nullptr && !_pulser) _pulser = std::make_unique<ToluPulser>(imgBar->GetTransform());
}

void TKMEndingResultProgress::SetFill(float value) {
  if (imgBar != nullptr) imgBar->SetFillAmount(value);
}

void TKMEndingResultProgress::Animate() {
  _tw.emplace(0.0F, 1.0F, RunSeconds);
  _tw->OnLerp.AddForever([this](float t) { SetFill((_cur + std::clamp(t, 0.0F, 1.0F) * (_next - _cur)) / _max); });
  _tw->OnDone.AddForever([this] {
    _tw.reset();
    if (_extra > 0.0F) {
      AddLevel();
      _cur = 0.0F;
      _next = _extra;
      _max = _nextMax;
      _extra = 0.0F;
      // A round gains one level at most (the game system's rule), so the bar announces no more: the
      // points left fill the next need, up to full.
      _next = std::min(_next, _max);
      _carried = true;
      SetFill(0.0F);
      Animate();
    } else if (!_carried && std::fabs(_next - _max) <= 1e-6F * _max) {
      SetFill(0.0F);
      AddLevel();
    }
  });
}

void TKMEndingResultProgress::AddLevel() {
  _lvl += 1;
  if (txtLevel != nullptr) txtLevel->text = LevelText(_lvl);
  if (_pulser) _pulser->Pulse();
  if (OnLevelUp) OnLevelUp();
}

void TKMEndingResultProgress::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel

#include "kitchen/game/ToluCookNotif.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/NEngine.h"
#include "core/StringExt.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/NLocaleSystem.h"

namespace tolu {

void ToluCookNotif::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  _sfx = sceneStarter.GetController<ISceneAudioController>(true);
  nuvo::NEngine* engine = sceneStarter.Engine();
  _locale = engine != nullptr ? engine->GetSystem<nuvo::NLocaleSystem>(true) : nullptr;
  if (box != nullptr) {
    _initY = box->GetTransform().LocalPosition().y;
    box->Owner().SetActive(false);
  }
  if (txt != nullptr) {
    _fontSize = txt->fontSize;
    _textPos = txt->GetTransform().LocalPosition();
  }
  if (priceTag != nullptr) priceTag->SetActive(false);
}

ToluCookNotif& ToluCookNotif::ShowOk(const std::string& text, std::function<void()> onOk) {
  _onOk = std::move(onOk);
  SetContent(text);
  SetOk(true);
  Show(DefaultShowDuration);
  return *this;
}

ToluCookNotif& ToluCookNotif::ShowYesNo(const std::string& text, std::function<void()> onYes,
                                        std::function<void()> onNo) {
  _onYes = std::move(onYes);
  _onNo = std::move(onNo);
  SetContent(text);
  SetYesNo(true);
  Show(DefaultShowDuration);
  return *this;
}

void ToluCookNotif::ShowYesNoLocale(const std::string& txtId, std::function<void()> onYes,
                                    std::function<void()> onNo) {
  ShowYesNo(LocaleText(txtId), std::move(onYes), std::move(onNo));
}

ToluCookNotif& ToluCookNotif::SetContent(const std::string& text) {
  if (txt != nullptr) {
    txt->text = text;
    if (_fontSize > 0.0F) {
      txt->fontSize = _fontSize;
      txt->GetTransform().SetLocalPosition(_textPos);
    }
  }
  if (priceTag != nullptr) priceTag->SetActive(false);
  return *this;
}

void ToluCookNotif::SetYesNo(bool flag) {
  if (btnYes != nullptr) btnYes->SetActive(flag);
  if (btnNo != nullptr) btnNo->SetActive(flag);
  if (btnOk != nullptr) btnOk->SetActive(!flag);
}

void ToluCookNotif::HideAllButtons() {
  for (platform::SceneObject* b : {btnYes, btnNo, btnOk})
    if (b != nullptr) b->SetActive(false);
}

void ToluCookNotif::Press(const std::string& sfx, std::function<void()>& callback) {
  if (_sfx != nullptr && !sfx.empty()) _sfx->Play(sfx);
  // Cleared before it runs, so a callback that asks a new question keeps the new answer.
  std::function<void()> run = std::exchange(callback, {});
  if (run) run();
}

void ToluCookNotif::Yes() { Press(sfxYes, _onYes); }
void ToluCookNotif::No() { Press(sfxNo, _onNo); }
void ToluCookNotif::Ok() { Press(sfxOk, _onOk); }

void ToluCookNotif::Show(float duration, float delay, std::function<void()> onDone) {
  (void)delay;
  if (_sfx != nullptr && !sfxShow.empty()) _sfx->Play(sfxShow);
  if (box == nullptr) return;
  box->Owner().SetActive(true);
  const float startY = BoxWidth();
  const float endY = _initY;
  SetBoxY(startY);
  SetAlpha(ShowStartAlpha);
  _tw.emplace(0.0F, 1.0F, duration);
  _tw->OnLerp.AddForever([this, startY, endY](float t) {
    const float k = std::clamp(t, 0.0F, 1.0F);
    SetBoxY(startY + (endY - startY) * k);
    SetAlpha(ShowStartAlpha + (1.0F - ShowStartAlpha) * k);
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;  // the tween, and this lambda with it, may be replaced by run
    _tw.reset();
    if (run) run();
  });
}

void ToluCookNotif::Hide(float duration, float delay, std::function<void()> onDone) {
  _tw.emplace(0.0F, 1.0F, duration, delay);
  _tw->OnLerp.AddForever([this](float t) { SetAlpha(1.0F - std::clamp(t, 0.0F, 1.0F)); });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;
    _tw.reset();
    SetBoxY(BoxWidth());
    if (box != nullptr) box->Owner().SetActive(false);
    if (run) run();
  });
}

void ToluCookNotif::ForceHide() {
  if (!IsVisible()) return;
  // Drops the pending onDone as well, so an alert stopped while sliding in never starts its Hide.
  // IsVisible has already ruled out a null box.
  _tw.reset();
  box->Owner().SetActive(false);
}

void ToluCookNotif::Alert(const std::string& text, float duration, float hideDelay) {
  // The box stays active until its fade ends, so the same text is also ignored while fading out.
  if (IsVisible() && txt != nullptr && nuvo::StringExt::CompareStandard(txt->text, text)) return;
  HideAllButtons();
  SetContent(text);
  // Hide starts only when the slide is done: a duration of 0.3 and a hideDelay of 2 keep the box
  // up for about 2.6 seconds.
  Show(duration, 0.0F, [this, duration, hideDelay] { Hide(duration, hideDelay); });
}

void ToluCookNotif::AlertLocale(const std::string& localeId, float duration, float hideDelay) {
  Alert(LocaleText(localeId), duration, hideDelay);
}

void ToluCookNotif::AlertNoCoins(const std::string& localeId, int missing, float duration, float hideDelay) {
  const bool up = IsVisible() && priceTag != nullptr && priceTag->ActiveSelf();
  Alert(LocaleText(localeId), duration, hideDelay);
  if (priceTag != nullptr) priceTag->SetActive(true);
  if (txt != nullptr && priceTag != nullptr) {
    txt->fontSize = smallFontSize;
    txt->GetTransform().SetLocalPosition(_textPos - platform::Vec3{0.0F, smallTextDrop, 0.0F});
  }
  if (txtMissing != nullptr) txtMissing->text = "-" + std::to_string(std::max(missing, 1));
  // Another tap while the tag shows shakes it again.
  if (!up || !IsTagShaking()) _tagT = 0.0F;
}

bool ToluCookNotif::IsVisible() const { return box != nullptr && box->Owner().ActiveSelf(); }

std::string ToluCookNotif::LocaleText(const std::string& id) const {
  if (_locale != nullptr)
    if (std::optional<std::string> text = _locale->GetText(id)) return *text;
  platform::Log::Warn("ToluCookNotif: no text for {}", id);
  return {};
}

void ToluCookNotif::SetBoxY(float y) {
  if (box == nullptr) return;
  platform::Transform& t = box->GetTransform();
  // The position is read first so that only y changes and x and z are kept.
  platform::Vec3 p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

float ToluCookNotif::BoxWidth() const { return box != nullptr ? box->Size().x : 0.0F; }

void ToluCookNotif::SetAlpha(float alpha) {
  if (cg != nullptr) cg->alpha = alpha;
}

void ToluCookNotif::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_tagT < TagShakeDuration) {
    _tagT += dt;
    const float t = std::min(_tagT / TagShakeDuration, 1.0F);
    if (priceTag != nullptr)
      priceTag->GetTransform().SetLocalRotation(TagShakeDegrees * (1.0F - t) * std::sin(t * 8.0F * std::numbers::pi_v<float>));
  }
}

}  // namespace tolu

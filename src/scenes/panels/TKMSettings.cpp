#include "scenes/panels/TKMSettings.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "audio/ISettingsProvider.h"
#include "core/ISceneStarter.h"
#include "core/NEngine.h"
#include "kitchen/game/TKMSystem.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/TBQSettingsBtnToggle.h"
#include "scenes/panels/TKMParentsCorner.h"
#include "shell/ToluParentalGate.h"
#include "tween/NBezierCurve.h"

namespace tolu::kitchen::mirel {

void TKMSettings::Init(nuvo::ISceneStarter& starter, platform::Camera* renderCamera) {
  _starter = &starter;
  _cam = renderCamera;
  nuvo::NEngine* engine = starter.Engine();
  if (engine == nullptr) engine = nuvo::NEngine::Instance();
  if (engine != nullptr) {
    _settings = engine->GetSystem<ISettingsProvider>(true);
    _sys = engine->GetSystem<TKMSystem>(true);
  }
  _sfxManager = starter.GetController<ISceneAudioController>(true);

  Bind(btnBgm, true);
  Bind(btnSfx, false);
  if (parentsCorner != nullptr) {
    parentsCorner->Init(starter);
    _cornerLink = parentsCorner->OnClosed.Add([this] { RefreshSwitches(); });
  }

  if (panel != nullptr) {
    _initPos = panel->GetTransform().Position().XY();
    PlacePanel(PanelTopPos());
  }
  Owner().SetActive(false);
}

void TKMSettings::Bind(TBQSettingsBtnToggle* toggle, bool isBgm) {
  if (toggle == nullptr || _settings == nullptr) return;
  nuvo::NObservable<bool>& setting = isBgm ? _settings->IsBgmOn() : _settings->IsSfxOn();
  toggle->Init(setting.Value);
  platform::ScopedConnection& link = isBgm ? _bgmLink : _sfxLink;
  link = toggle->IsEnable.Subscribe([this, &setting](const bool& isOn) {
    setting.Next(isOn);
    PlayTapSfx();
    Save();
  });
}

void TKMSettings::Show() {
  if (IsAnimating() || panel == nullptr) return;
  if (_sfxManager != nullptr) _sfxManager->Play(SfxMove);
  Owner().SetActive(true);
  Move(PanelTopPos(), _initPos - platform::Vec2{0.0F, Bounce}, _initPos, 0.0F, BackdropAlpha, {});
}

void TKMSettings::Hide() {
  if (IsAnimating() || panel == nullptr) return;
  if (_sfxManager != nullptr) _sfxManager->Play(SfxMove);
  Move(_initPos, _initPos + platform::Vec2{0.0F, Bounce}, PanelBottomPos(), BackdropAlpha, 0.0F,
       [this] { Owner().SetActive(false); });
}

void TKMSettings::Move(platform::Vec2 fromPos, platform::Vec2 controlPos, platform::Vec2 toPos, float fromAlpha,
                       float toAlpha, std::function<void()> onDone) {
  PlacePanel(fromPos);
  SetBackdropAlpha(fromAlpha);
  _tw.emplace(0.0F, 1.0F, MoveDuration);
  _tw->OnLerp.AddForever([this, fromPos, controlPos, toPos, fromAlpha, toAlpha](float t) {
    const float k = std::clamp(t, 0.0F, 1.0F);
    PlacePanel(nuvo::NBezierCurve::Quadratic(fromPos, controlPos, toPos, k));
    SetBackdropAlpha(fromAlpha + k * (toAlpha - fromAlpha));
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    std::function<void()> run = onDone;  // the lambda goes with the tween
    _tw.reset();
    if (run) run();
  });
}

void TKMSettings::OpenParentsCorner() {
  PlayTapSfx();
  if (parentsCorner == nullptr) return;
  ToluParentalGate* gate = ToluParentalGate::Instance();
  if (gate == nullptr) {
    platform::Log::Error("TKMSettings: no parental gate before the parents' corner");
    return;
  }
  gate->Ask([corner = parentsCorner] { corner->Show(); });
}

void TKMSettings::RefreshSwitches() {
  if (_settings == nullptr) return;
  for (auto [toggle, value] : {std::pair{btnBgm, _settings->IsBgmOn().Value}, std::pair{btnSfx, _settings->IsSfxOn().Value}}) {
    if (toggle == nullptr) continue;
    toggle->IsEnable.Value = value;
    toggle->Set(value, true);
  }
}

void TKMSettings::PlayTapSfx() {
  if (_sfxManager != nullptr) _sfxManager->Play(SfxTap);
}

void TKMSettings::Save() {
  if (_sys != nullptr) _sys->SaveSettings();
}

platform::Rect TKMSettings::PanelRect() const {
  if (panel == nullptr) return {};
  const auto corners = panel->GetWorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const platform::Vec3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

platform::Vec2 TKMSettings::PanelTopPos() const {
  const platform::Camera* cam = _cam != nullptr ? _cam : platform::Camera::Main();
  if (cam == nullptr) return _initPos;
  const platform::Rect view = cam->ViewRect();
  return {view.Center().x, view.yMax() + PanelRect().height / 2.0F};
}

platform::Vec2 TKMSettings::PanelBottomPos() const {
  const platform::Camera* cam = _cam != nullptr ? _cam : platform::Camera::Main();
  if (cam == nullptr) return _initPos;
  const platform::Rect view = cam->ViewRect();
  return {view.Center().x, view.y - PanelRect().height / 2.0F};
}

void TKMSettings::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TKMSettings::PlacePanel(platform::Vec2 pos) {
  if (panel == nullptr) return;
  platform::Transform& t = panel->GetTransform();
  t.SetPosition(platform::Vec3{pos, t.Position().z});
}

void TKMSettings::SetBackdropAlpha(float alpha) {
  if (bg != nullptr) bg->color.a = alpha;
}

}  // namespace tolu::kitchen::mirel

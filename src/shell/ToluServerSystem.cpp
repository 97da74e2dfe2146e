#include "shell/ToluServerSystem.h"

#include <algorithm>
#include <utility>

#include "input_ui/Print.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace tolu {

platform::HttpOptions ToluServerSystem::DefaultHttpOptions() {
  platform::HttpOptions options;
  options.maxBodyBytes = 1024u * 1024u;
  return options;
}

platform::TemplatePtr ToluServerSystem::Template(const ToluServerSettings& settings, platform::HttpOptions http) {
  // Captured by value, because the template can build its object after the caller's settings are
  // gone.
  return platform::Template::Create("ToluServerSystem", [settings, http](platform::SceneObject& root) {
    auto& system = root.AddComponent<ToluServerSystem>();
    system.baseUrl = settings.baseUrl;
    system.modelName = settings.modelName;
    system.delayRetry = settings.delayRetry;
    system.httpOptions = http;
  });
}

void ToluServerSystem::InitSystem() {
  if (baseUrl.empty()) {
    platform::Log::Info("promotions: no server address (config/server baseUrl or --promo-url), nothing is fetched");
    return;
  }
  if (!ToluServerSettings::IsServerUrl(baseUrl) || !ToluServerSettings::IsModelName(modelName)) {
    platform::Log::Warn(
        "promotions: refused server address '{}' with document '{}': expected an absolute http(s) URL and a relative "
        "path; nothing is fetched",
        baseUrl, modelName);
    return;
  }
  _enabled = true;
  _modelDownloader = std::make_unique<JsonDownloader<ToluServerModel>>(httpOptions);
  DownloadModel();
}

void ToluServerSystem::UpdateSystem(float dt) {
  if (_modelDownloader) _modelDownloader->Update();
  if (_timerRetry) _timerRetry->UpdateTimer(dt);
  if (_pictures) _pictures->Update();
}

ToluPromoPictures& ToluServerSystem::Pictures() {
  if (!_pictures) _pictures = std::make_unique<ToluPromoPictures>();
  return *_pictures;
}

void ToluServerSystem::DownloadModel() {
  // _enabled is set together with _modelDownloader in InitSystem, so this check also keeps the
  // pointer below from being null.
  if (!_enabled) return;
  ++_attempts;
  _modelDownloader->Download(ModelUrl(), [this](const DownloadResponse<ToluServerModel>& response) {
    if (response.IsError) {
      nuvo::Print::Warn("promotions: " + response.Error + ", url " + ModelUrl());
      RetryDownload();
      return;
    }
    Model.Next(response.Data);
  });
}

void ToluServerSystem::RetryDownload() {
  _timerRetry.emplace(std::max(delayRetry, kMinDelayRetry));
  _timerRetry->OnDone.AddForever([this] {
    _timerRetry.reset();  // the timer is disarmed before OnDone runs, so it may go now
    DownloadModel();
  });
}

}  // namespace tolu

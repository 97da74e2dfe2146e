#pragma once
// The promotion system: at start-up it fetches the promotion document from baseUrl/modelName and
// publishes it through Model, retrying every delayRetry seconds, without limit, until one download
// succeeds. The download is advanced from UpdateSystem, so no frame ever waits on the network and
// the game plays the same with the server unreachable. An empty baseUrl switches it off: nothing
// is ever sent.

#include <memory>
#include <optional>
#include <string>

#include "core/ISystem.h"
#include "core/NObservable.h"
#include "core/ObservableTimer.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "shell/JsonDownloader.h"
#include "shell/ToluPromoPictures.h"
#include "shell/ToluServerModel.h"
#include "shell/ToluServerSettings.h"

namespace tolu {

class ToluServerSystem : public platform::Component, public nuvo::ISystem {
 public:
  // The server's address (an absolute http(s) URL; empty: no promotions) and the document's path.
  std::string baseUrl;
  std::string modelName;
  // Seconds between attempts; values under kMinDelayRetry count as kMinDelayRetry.
  float delayRetry = 30.0F;
  // The limits of the document's requests; read when the system is initialised.
  platform::HttpOptions httpOptions = DefaultHttpOptions();

  // The last document downloaded; empty until the first success. Next runs once per success.
  nuvo::NObservable<ToluServerModel> Model;

  static constexpr float kMinDelayRetry = 0.5F;

  // The HTTP client's safe defaults with a body limit of 1 MB: a promotion document is a few KB.
  static platform::HttpOptions DefaultHttpOptions();

  // The system's template "ToluServerSystem" with these settings (ToluServerSettings::Load() for
  // the game's own).
  static platform::TemplatePtr Template(const ToluServerSettings& settings,
                                        platform::HttpOptions http = DefaultHttpOptions());

  // Starts the first download, or says once in the verbose log why there are no promotions.
  void InitSystem() override;
  void StartSystem(nuvo::NEngine& gameEngine) override { (void)gameEngine; }
  // Advances the download, the pictures' downloads and the retry timer by dt seconds.
  void UpdateSystem(float dt) override;

  // Sends the request for ModelUrl(); an error starts RetryDownload, a success publishes the model.
  void DownloadModel();
  // Waits delayRetry seconds, then DownloadModel again.
  void RetryDownload();

  // baseUrl and modelName joined with "/".
  std::string ModelUrl() const { return ToluServerSettings::JoinUrl(baseUrl, modelName); }
  // Whether the system fetches at all: a valid baseUrl and modelName.
  bool IsEnabled() const { return _enabled; }
  bool IsWaitingRetry() const { return _timerRetry.has_value(); }
  bool IsDownloading() const { return _modelDownloader && _modelDownloader->Downloading.Value; }
  // Attempts sent so far.
  int Attempts() const { return _attempts; }

  // The promoted games' pictures, shared by every scene that shows them (made on first use).
  ToluPromoPictures& Pictures();

 private:
  std::unique_ptr<JsonDownloader<ToluServerModel>> _modelDownloader;
  std::optional<nuvo::ObservableTimer> _timerRetry;
  std::unique_ptr<ToluPromoPictures> _pictures;
  bool _enabled = false;
  int _attempts = 0;
};

}  // namespace tolu

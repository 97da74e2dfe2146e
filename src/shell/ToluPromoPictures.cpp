#include "shell/ToluPromoPictures.h"

#include <utility>

#include "platform/base/Log.h"
#include "shell/ToluServerSettings.h"

namespace tolu {

ToluPromoPictures::ToluPromoPictures(platform::HttpOptions options)
    : _downloader(std::move(options), platform::ImageLimits{}, ShownSize) {}

platform::HttpOptions ToluPromoPictures::DefaultHttpOptions() {
  platform::HttpOptions options;
  options.maxBodyBytes = 16u * 1024u * 1024u;
  return options;
}

platform::SpritePtr ToluPromoPictures::Get(const std::string& url) {
  if (const auto found = _entries.find(url); found != _entries.end()) return found->second.sprite;
  if (!ToluServerSettings::IsServerUrl(url)) {
    platform::Log::Warn("promotions: picture '{}' is no http(s) address; it is not fetched", url);
    _entries[url].state = State::Failed;
    return nullptr;
  }
  if (_entries.size() >= MaxPictures) {
    platform::Log::Warn("promotions: more than {} pictures; {} is not fetched", MaxPictures, url);
    _entries[url].state = State::Failed;
    return nullptr;
  }
  _entries[url].state = State::Pending;
  // The cache keys on the URL alone; the encoding is always PNG, which keeps a drawing's edges.
  _downloader.Download(
      url, "promo.png",
      [this, url](const DownloadResponse<ImageDownloader::Image>& response) {
        if (response.IsError || !response.Data) {
          Fail(url);
        } else {
          Arrive(url, response.Data);
        }
      },
      [this, url](const ImageDownloader::Image& image) { Arrive(url, image); });
  return nullptr;
}

bool ToluPromoPictures::IsPending(const std::string& url) const {
  const auto found = _entries.find(url);
  return found != _entries.end() && found->second.state == State::Pending;
}

void ToluPromoPictures::Arrive(const std::string& url, const ImageDownloader::Image& image) {
  Entry& entry = _entries[url];
  entry.sprite = platform::Sprite::Create(image, url);
  entry.state = entry.sprite ? State::Ready : State::Failed;
  if (entry.sprite) OnArrived.Invoke(url);
}

void ToluPromoPictures::Fail(const std::string& url) { _entries[url].state = State::Failed; }

}  // namespace tolu

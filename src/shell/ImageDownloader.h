#pragma once
// Downloads a picture once and keeps it in the data folder. The cached file's name is a hash of the
// URL (platform::CacheFilePath), never a name from the network or from the caller, so nothing can
// write outside the data folder. A picture is refused before decoding unless its header declares a
// PNG or JPEG within the size limits; it is then decoded, encoded again as PNG (when the caller's
// filename holds "png") or JPG, and written atomically. Like JsonDownloader, a download is a routine
// that waits over frames: the owner calls Update once a frame and no frame ever waits on the network.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"
#include "platform/net/ImageHeader.h"
#include "platform/render/Texture.h"
#include "shell/DownloadResponse.h"

namespace tolu {

class ImageDownloader {
 public:
  using Image = platform::TexturePtr;
  using Result = std::function<void(const DownloadResponse<Image>&)>;
  using IfExists = std::function<void(const Image&)>;

  // True from a Download that goes to the network until its result was handed over.
  bool Downloading = false;

  explicit ImageDownloader(platform::HttpOptions options = {}, platform::ImageLimits limits = {});
  ImageDownloader(const ImageDownloader&) = delete;
  ImageDownloader& operator=(const ImageDownloader&) = delete;

  // When the picture of url is cached (and still decodes), hands it to ifExists at once, before
  // returning, and finishes: result is not called and nothing is sent. Otherwise sends a GET and
  // later, from Update, calls result exactly once: with the picture, now cached, or with no picture
  // after the warning "download error: <why>, url <url>", nothing written. filename only chooses
  // the encoding (PNG when it contains "png", else JPG). The downloader must outlive the result call.
  void Download(const std::string& url, const std::string& filename, Result result, IfExists ifExists = {});

  // Advances the running downloads without waiting and hands over the results of those that ended.
  void Update();

  // Where the picture of url is cached: the data folder / "<hash of url>.png" or ".jpg"; empty when
  // there is no data folder.
  static std::filesystem::path LocalPath(std::string_view url, std::string_view filename);
  // The encoding rule: PNG when the name contains "png" (as written, case counts), else JPG.
  static bool IsPngName(std::string_view filename) { return filename.find("png") != std::string_view::npos; }

 private:
  void Finish(const platform::HttpResponse& http, const std::string& url, bool png,
              const std::filesystem::path& local, const Result& result);

  platform::HttpClient _client;
  platform::ImageLimits _limits;
};

}  // namespace tolu

#pragma once
// Downloads a picture once and keeps it in the data folder. The cached file's name is a hash of the
// URL (platform::CacheFilePath), never a name from the network or from the caller, so nothing can
// write outside the data folder. A picture is refused before decoding unless its header declares a
// PNG or JPEG within the size limits; it is then decoded, encoded again as PNG (when the caller's
// filename holds "png") or JPG, and written atomically. Like JsonDownloader, a download is a routine
// that waits over frames: the owner calls Update once a frame and no frame ever waits on the network.
// Decoding, encoding and writing the cache (hundreds of milliseconds for a 4096 x 4096 picture) run
// on a worker thread, one per picture, so no frame waits on them either; the picture and every
// callback are handed over on the caller's thread, from Update. A downloader made with a shown size
// also scales every picture down to it on the worker (and caches it so), so the frame that first
// draws a huge picture uploads only what the screen shows.

#include <filesystem>
#include <functional>
#include <future>
#include <vector>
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

  // shown: the largest size in pixels a picture is used at; a larger one is scaled down to fit it,
  // aspect kept. Zero keeps pictures as they come.
  explicit ImageDownloader(platform::HttpOptions options = {}, platform::ImageLimits limits = {},
                           platform::Vec2Int shown = {});
  ImageDownloader(const ImageDownloader&) = delete;
  ImageDownloader& operator=(const ImageDownloader&) = delete;

  // When the picture of url is cached (and still decodes), hands it to ifExists from a later Update
  // and finishes: result is not called and nothing is sent. Otherwise (also when the cached file is
  // damaged: it is dropped) sends a GET and later, from Update, calls result exactly once: with the
  // picture, now cached, or with no picture after the warning "download error: <why>, url <url>",
  // nothing written. filename only chooses the encoding (PNG when it contains "png", else JPG). The
  // downloader must outlive the callbacks; destroying it waits for the pictures in work.
  void Download(const std::string& url, const std::string& filename, Result result, IfExists ifExists = {});

  // Advances the running downloads without waiting and hands over the pictures that are ready.
  void Update();
  ~ImageDownloader();

  // Where the picture of url is cached: the data folder / "<hash of url>.png" or ".jpg"; empty when
  // there is no data folder.
  static std::filesystem::path LocalPath(std::string_view url, std::string_view filename);
  // The encoding rule: PNG when the name contains "png" (as written, case counts), else JPG.
  static bool IsPngName(std::string_view filename) { return filename.find("png") != std::string_view::npos; }

 private:
  // What a worker made of a picture's bytes.
  struct Worked {
    Image image;
    std::string error;         // why there is no image
    std::string cacheWarning;  // why a fetched picture was not cached; "" when it was
  };
  // A picture in the worker's hands and what to do with it once it is ready.
  struct Job {
    std::future<Worked> work;
    bool cached = false;  // from the cache: ifExists, or a fetch when it no longer decodes
    std::string url;
    std::string filename;
    Result result;
    IfExists ifExists;
    platform::HttpResponse http;  // for a fetch: the answer, for its code and error text
  };
  void Fetch(const std::string& url, const std::string& filename, Result result);
  // Hands the answer's body to a worker (moved, not copied).
  void Finish(platform::HttpResponse& http, const std::string& url, bool png,
              const std::filesystem::path& local, Result result);
  void HandOver(Job& job);

  std::vector<Job> _jobs;
  platform::HttpClient _client;
  platform::ImageLimits _limits;
  platform::Vec2Int _shown;
};

}  // namespace tolu

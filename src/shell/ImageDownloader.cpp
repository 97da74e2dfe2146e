#include "shell/ImageDownloader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "input_ui/Print.h"
#include "platform/net/CacheFileName.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace tolu {
namespace {

// SDL keeps an error buffer per thread that only threads it started free; a worker that decodes
// through SDL_image frees its own on the way out.
struct SdlThreadState {
  SdlThreadState() = default;
  SdlThreadState(const SdlThreadState&) = delete;
  SdlThreadState& operator=(const SdlThreadState&) = delete;
  ~SdlThreadState() { SDL_TLSCleanup(); }
};

}  // namespace
// Named, not anonymous: a unity build compiles this file together with others of the folder.
namespace image_download_detail {

// JPG is lossy, so a picture read back from the cache can differ slightly from the one first
// delivered.
constexpr int kJpgQuality = 90;

// An SDL stream that writes into a growing byte buffer, so JPG bytes can be written whole and
// atomically like every other file.
struct ByteSink {
  std::vector<std::uint8_t> bytes;
  std::size_t pos = 0;

  static ByteSink& Of(SDL_RWops* rw) { return *static_cast<ByteSink*>(rw->hidden.unknown.data1); }

  // The stream only borrows the sink through data1, so the sink must stay in place and outlive it.
  // Returns nullptr when SDL cannot allocate the stream.
  static SDL_RWops* Open(ByteSink& sink) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Of(c).bytes.size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
      ByteSink& s = Of(c);
      const Sint64 base = whence == RW_SEEK_SET   ? 0
                          : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.pos)
                                                  : static_cast<Sint64>(s.bytes.size());
      const Sint64 to = base + offset;
      // SDL_SetError returns -1, which is what SDL expects from a failed seek. A position past the
      // end is allowed; the buffer grows only at the next write.
      if (to < 0) return SDL_SetError("seek before the start");
      s.pos = static_cast<std::size_t>(to);
      return to;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
      ByteSink& s = Of(c);
      const std::size_t n = size * count;
      // With 10 bytes held and pos 8, writing 4 grows the buffer to 12 and overwrites the last two
      // old bytes. A gap left by a seek past the end is filled with zeros.
      if (s.bytes.size() < s.pos + n) s.bytes.resize(s.pos + n);
      if (n > 0) std::memcpy(s.bytes.data() + s.pos, data, n);
      s.pos += n;
      // SDL 2 expects the number of objects written, not bytes, hence count and not n.
      return count;
    };
    rw->close = [](SDL_RWops* c) -> int {
      // Frees only the stream; the bytes stay in the sink for EncodeJpg to hand over.
      SDL_FreeRW(c);
      return 0;
    };
    return rw;
  }
};

std::vector<std::uint8_t> EncodeJpg(const platform::Texture& image, std::string* error) {
  ByteSink sink;
  SDL_RWops* rw = ByteSink::Open(sink);
  // The argument 1 makes SDL_image close the stream itself. A save that reports success but wrote
  // nothing counts as a failure too.
  if (rw == nullptr || IMG_SaveJPG_RW(image.Surface(), rw, 1, kJpgQuality) != 0 || sink.bytes.empty()) {
    if (error != nullptr) *error = std::string("cannot encode JPG: ") + SDL_GetError();
    return {};
  }
  // A member of a local object is not moved implicitly on return, so without std::move the whole
  // buffer would be copied.
  return std::move(sink.bytes);
}

// The picture in bytes, refused before decoding unless its header is a PNG or JPEG within limits,
// then scaled down to fit shown (when it is set).
platform::TexturePtr Decode(std::span<const std::uint8_t> bytes, const platform::ImageLimits& limits,
                            platform::Vec2Int shown, std::string* error) {
  if (!platform::CheckImageHeader(bytes.data(), bytes.size(), limits, error)) return nullptr;
  std::string why;
  platform::TexturePtr image = platform::Texture::LoadMemory(bytes, &why);
  if (!image) {
    if (error != nullptr) *error = "cannot decode the image: " + why;
    return nullptr;
  }
  if (shown.x <= 0 || shown.y <= 0) return image;
  image = platform::Texture::ScaledToFit(image, shown.x, shown.y, &why);
  if (!image && error != nullptr) *error = why;
  return image;
}

// A view without a copy, valid only while text lives unchanged; Download keeps the string alive
// throughout the decoding.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace image_download_detail

namespace {

// Runs work on a worker thread. The web build has no threads (a browser page without cross-origin
// isolation cannot share memory with a worker), so there it is deferred and Update runs it on the
// caller's thread, one picture a frame.
template <typename Work>
auto StartWork(Work work) {
#ifdef __EMSCRIPTEN__
  return std::async(std::launch::deferred, std::move(work));
#else
  return std::async(std::launch::async, std::move(work));
#endif
}

}  // namespace


ImageDownloader::ImageDownloader(platform::HttpOptions options, platform::ImageLimits limits, platform::Vec2Int shown)
    : _client(std::move(options)), _limits(limits), _shown(shown) {}

// Of filename only the PNG test matters, so two JPG names for one URL share a cache file. An empty
// path means there is no data folder, and Download then goes straight to the network.
std::filesystem::path ImageDownloader::LocalPath(std::string_view url, std::string_view filename) {
  const std::filesystem::path folder = platform::DataFolder::Path();
  if (folder.empty()) return {};
  return platform::CacheFilePath(folder, url, IsPngName(filename) ? "png" : "jpg");
}

ImageDownloader::~ImageDownloader() {
  for (Job& job : _jobs)
    if (job.work.valid()) job.work.wait();
}

void ImageDownloader::Download(const std::string& url, const std::string& filename, Result result,
                               IfExists ifExists) {
  const std::filesystem::path local = LocalPath(url, filename);
  std::error_code ec;
  if (!local.empty() && std::filesystem::is_regular_file(local, ec)) {
    // A cached picture is no larger than the download it came from.
    const std::size_t maxBytes = _client.Options().maxBodyBytes;
    Job job;
    job.cached = true;
    job.url = url;
    job.filename = filename;
    job.result = std::move(result);
    job.ifExists = std::move(ifExists);
    job.work = StartWork([local, maxBytes, limits = _limits, shown = _shown] {
      const SdlThreadState sdlState;
      Worked worked;
      const platform::FileRead read = platform::AtomicFile::ReadLimited(local, maxBytes);
      worked.error = read.error;
      if (read.outcome == platform::FileReadOutcome::Read)
        worked.image = image_download_detail::Decode(image_download_detail::BytesOf(read.text), limits, shown, &worked.error);
      return worked;
    });
    _jobs.push_back(std::move(job));
    return;
  }
  Fetch(url, filename, std::move(result));
}

void ImageDownloader::Fetch(const std::string& url, const std::string& filename, Result result) {
  const std::filesystem::path local = LocalPath(url, filename);
  Downloading = true;
  const bool png = IsPngName(filename);
  _client.Get(url, [this, url, png, local, result = std::move(result)](platform::HttpResponse& http) {
    Finish(http, url, png, local, result);
  });
}

void ImageDownloader::Update() {
  _client.Poll();
  // Handed over in the order they became ready; a callback may start new downloads. Deferred work
  // (the web build's) is run here, the first waiting job of each frame.
  bool ranDeferred = false;
  for (std::size_t i = 0; i < _jobs.size();) {
    const std::future_status status = _jobs[i].work.wait_for(std::chrono::seconds(0));
    const bool runNow = status == std::future_status::deferred && !ranDeferred;
    if (status != std::future_status::ready && !runNow) {
      ++i;
      continue;
    }
    ranDeferred = ranDeferred || runNow;
    Job job = std::move(_jobs[i]);
    _jobs.erase(_jobs.begin() + static_cast<std::ptrdiff_t>(i));
    HandOver(job);
  }
  Downloading = _client.Pending() > 0 || std::any_of(_jobs.begin(), _jobs.end(), [](const Job& j) { return !j.cached; });
}

void ImageDownloader::HandOver(Job& job) {
  Worked worked = job.work.get();
  if (job.cached) {
    if (worked.image) {
      if (job.ifExists) job.ifExists(worked.image);
      return;
    }
    // A damaged cache entry is dropped and fetched again rather than failing forever.
    const std::filesystem::path local = LocalPath(job.url, job.filename);
    nuvo::Print::Warn("cached image " + local.filename().string() + " is unusable (" + worked.error +
                      "): downloading it again");
    std::error_code ec;
    std::filesystem::remove(local, ec);
    Fetch(job.url, job.filename, std::move(job.result));
    return;
  }
  DownloadResponse<Image> response = ResponseOf<Image>(job.http);
  response.Data = std::move(worked.image);
  if (!response.Data) {
    response.IsError = true;
    response.Error = worked.error;
    nuvo::Print::Warn("download error: " + response.Error + ", url " + job.url);
  } else if (!worked.cacheWarning.empty()) {
    nuvo::Print::Warn(worked.cacheWarning + ", url " + job.url);
  }
  if (job.result) job.result(response);
}

void ImageDownloader::Finish(platform::HttpResponse& http, const std::string& url, bool png,
                             const std::filesystem::path& local, Result result) {
  DownloadResponse<Image> response = ResponseOf<Image>(http);
  if (response.IsError) {
    nuvo::Print::Warn("download error: " + response.Error + ", url " + url);
    if (result) result(response);
    return;
  }
  Job job;
  job.url = url;
  job.result = std::move(result);
  job.http.status = http.status;
  job.http.error = http.error;
  job.http.errorText = http.errorText;
  job.http.finalUrl = http.finalUrl;
  // Decoding, encoding and the cache write go to a worker; the answer's bytes go with it.
  job.work = StartWork([body = std::move(http.body), png, local, limits = _limits, shown = _shown]() mutable {
    const SdlThreadState sdlState;
    Worked worked;
    worked.image = image_download_detail::Decode(body, limits, shown, &worked.error);
    // The bytes go here, not with the finished job on the frame's thread (megabytes to give back).
    std::vector<std::uint8_t>().swap(body);
    if (!worked.image) return worked;
    // The picture is good; a cache that cannot be written only costs a download next time.
    std::string error;
    const std::vector<std::uint8_t> encoded =
        png ? worked.image->EncodePng(&error) : image_download_detail::EncodeJpg(*worked.image, &error);
    if (local.empty()) {
      worked.cacheWarning = "image not cached: there is no data folder";
    } else if (encoded.empty() ||
               !platform::AtomicFile::Write(
                   local, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()), &error)) {
      worked.cacheWarning = "image not cached: " + error;
    }
    return worked;
  });
  _jobs.push_back(std::move(job));
}

}  // namespace tolu

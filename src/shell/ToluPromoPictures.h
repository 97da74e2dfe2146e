#pragma once
// The promoted games' pictures, named by the URLs of the promotion document: each is fetched once
// through an ImageDownloader (checked from its header, decoded, scaled down to ShownSize and cached
// in the data folder, all off the frame), then kept here as a sprite for every scene that shows it,
// and read from the cache at the next start, so promotions show offline too. A picture that fails
// is not asked for again in this run; its viewers keep showing their placeholder.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Sprite.h"
#include "shell/ImageDownloader.h"

namespace tolu {

class ToluPromoPictures {
 public:
  // The largest a promoted picture is shown (the pause panel's game at a 4K screen's scale), in
  // pixels; a larger picture is scaled down to fit it before it reaches a frame.
  static constexpr platform::Vec2Int ShownSize{640, 640};
  // Distinct pictures asked for in one run; a document naming more gets the first ones only.
  static constexpr std::size_t MaxPictures = 32;

  // options: the limits of each picture's request (a body limit big enough for the largest picture
  // the header check accepts).
  explicit ToluPromoPictures(platform::HttpOptions options = DefaultHttpOptions());

  // The limits of the pictures' requests: the client's safe defaults with a body limit of 16 MB.
  static platform::HttpOptions DefaultHttpOptions();

  // The picture of url once it has arrived; null before (the first call starts fetching it, from the
  // cache or the network) and for a url that is no http(s) address, that failed, or that is over
  // MaxPictures.
  platform::SpritePtr Get(const std::string& url);
  // Whether url's picture is asked for and neither there nor failed yet.
  bool IsPending(const std::string& url) const;

  // Raised with the url, from Update, when its picture has arrived (Get then returns it).
  platform::Event<const std::string&> OnArrived;

  // Hands over the pictures that are ready; once a frame.
  void Update() { _downloader.Update(); }

 private:
  enum class State { Pending, Ready, Failed };
  struct Entry {
    State state = State::Pending;
    platform::SpritePtr sprite;
  };
  void Arrive(const std::string& url, const ImageDownloader::Image& image);
  void Fail(const std::string& url);

  ImageDownloader _downloader;
  std::map<std::string, Entry> _entries;
};

}  // namespace tolu

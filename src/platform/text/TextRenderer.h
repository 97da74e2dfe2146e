#pragma once
// Text labels drawn with SDL2_ttf. A text is laid out and rendered once per (font, pixel size, text,
// wrap width): its lines broken at spaces to fit the width (a word wider than the width is broken
// between letters; "\n" always breaks), rendered white into one texture, and kept in a cache of the
// most recently drawn texts (least recently drawn dropped first). Drawing tints that texture with the
// label's colour, so a colour change or a fade costs nothing, and a steady frame allocates nothing.
//
// Sizes: a label's fontSize is the height of one line in canvas units; it is rasterised at
// fontSize x the canvas scale (pixels per canvas unit), so the text is drawn one texture pixel per
// screen pixel, and any further scale or rotation of the label stretches that texture. Lines follow
// each other at the font's line skip.
//
// Fonts: a label's `font` is a font file's resource path (".ttf" or ".otf" under
// the resource root) or a file path; empty is the default font. A font file is read once (see
// FontData) and opened from memory at each pixel size.
//
// Lifetime: destroy it before the target it drew on (it releases its textures there). A new target
// means the old one is gone: its textures are forgotten and texts are rendered again.

#include <SDL_render.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Transform.h"

namespace platform {

class RenderContext;
class TextLabel;

class TextRenderer {
 public:
  // Comic Neue Bold as Debian's fonts-comic-neue installs it: the default font until SetDefaultFont.
  static constexpr const char* kSystemDefaultFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
  static constexpr std::size_t kDefaultCapacity = 256;  // texts kept
  static constexpr int kMaxPixelSize = 1024;            // larger line heights are drawn at this size, stretched

  // One text laid out and rendered: the texture holds its lines one below the other, left-aligned.
  struct Block {
    SDL_Texture* texture = nullptr;
    Vec2Int size;                 // the texture's size in pixels
    int lineHeight = 0;           // pixels
    int lineSkip = 0;             // pixels from one line's top to the next one's
    std::vector<SDL_Rect> lines;  // each line's pixels in the texture (zero width for an empty line)
  };

  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The font file of labels whose `font` is empty, for every renderer; used from the next draw on.
  static void SetDefaultFont(std::filesystem::path file);
  static std::filesystem::path DefaultFont();

  // How many texts the cache keeps (at least 1); extra ones are dropped, least recently drawn first.
  void SetCapacity(std::size_t texts);
  std::size_t Capacity() const { return _capacity; }
  std::size_t CachedCount() const { return _lru.size(); }
  // Texts laid out and rendered since this was made (cache misses).
  std::uint64_t RenderCount() const { return _renders; }
  // Text textures destroyed since this was made (dropped from the cache or forgotten): a later one
  // may be made at the same address.
  std::uint64_t DestroyedCount() const { return _destroyed; }

  // text in font (see above) with lines pixelSize high, broken to fit wrapWidth pixels (0: only at
  // "\n"), rendered white on context's target. nullptr for an empty text, an unreadable font, or
  // when SDL refuses; a missing font is logged once.
  const Block* Layout(RenderContext& context, std::string_view font, int pixelSize, std::string_view text,
                      int wrapWidth);

  // Draws label inside rect (the label's local units, pivot at the origin) placed by localToPixels,
  // rasterised at pixelsPerUnit pixels per local unit, its colour's alpha multiplied by alpha. Lines
  // are aligned in rect by alignH and alignV and wrapped at rect's width when label.wrap is set.
  void Draw(RenderContext& context, const TextLabel& label, const Affine2D& localToPixels, Rect rect,
            float pixelsPerUnit, float alpha);

 private:
  struct Key {
    int font = 0;
    int pixelSize = 0;
    int wrapWidth = 0;
    std::string_view text;  // points into the cache entry's own copy
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::string text;
    Key key;
    Block block;
  };

  // The font id for a label's font string; -1 when its file cannot be found.
  int FontId(std::string_view font);
  // The font at that size; nullptr when it cannot be opened (logged once).
  TTF_Font* OpenFont(int fontId, int pixelSize);
  bool Render(SDL_Renderer* target, TTF_Font* ttf, std::string_view text, int wrapWidth, Block& out);
  void Evict(RenderContext& context);
  void ForgetAll(bool release);

  std::size_t _capacity = kDefaultCapacity;
  std::uint64_t _renders = 0;
  std::uint64_t _destroyed = 0;
  std::uint64_t _targetId = 0;
  std::uint64_t _defaultFontGeneration = 0;
  std::list<Entry> _lru;  // most recently drawn first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> _index;
  std::map<std::string, int, std::less<>> _fontIds;   // by the label's font string
  std::vector<std::filesystem::path> _fontFiles;      // by font id
  std::vector<std::vector<std::uint8_t>> _fontBytes;  // by font id: read once, open at every size
  std::vector<bool> _fontFailed;                      // by font id: an open failed and was logged
  std::map<std::pair<int, int>, TTF_Font*> _fonts;    // by (font id, pixel size)
};

}  // namespace platform

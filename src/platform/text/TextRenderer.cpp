#include "platform/text/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/render/RenderContext.h"
#include "platform/resources/Resources.h"
#include "platform/text/FontData.h"
#include "platform/ui/TextLabel.h"

namespace platform {

namespace {

std::mutex gDefaultFontMutex;
std::filesystem::path gDefaultFont = TextRenderer::kSystemDefaultFont;
// Raised with each new default font, so a renderer can notice the change on every lookup without
// taking the mutex. It starts at 1 and a renderer's own copy at 0, so the first lookup always
// takes the change branch, with nothing cached yet.
std::atomic<std::uint64_t> gDefaultFontGeneration{1};

constexpr const char* kFontExtensions[] = {".ttf", ".otf"};

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The file a label's font string names: a resource path under the resource root with one of the
// font extensions, or a file path as it stands; empty when there is none.
std::filesystem::path FindFontFile(std::string_view font) {
  const std::filesystem::path asGiven{std::string(font)};
  for (const char* ext : kFontExtensions) {
    std::filesystem::path candidate = Resources::Root() / asGiven;
    // Appends to the name instead of replacing an extension, so a font called "a.b" is looked up
    // as "a.b.ttf".
    candidate += ext;
    if (IsFile(candidate)) return candidate;
  }
  if (IsFile(Resources::Root() / asGiven)) return Resources::Root() / asGiven;
  if (IsFile(asGiven)) return asGiven;
  return {};
}

// The byte length of the first `chars` code points of a UTF-8 string.
std::size_t Utf8Prefix(std::string_view s, int chars) {
  std::size_t i = 0;
  for (int n = 0; n < chars && i < s.size(); ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0U) == 0x80U) ++i;  // continuation bytes
  }
  return i;
}

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0;
  int h = 0;
  // A text that cannot be measured counts as width 0, and so as fitting.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy breaking at spaces; a word wider than the whole width is split where it stops fitting.
void WrapParagraph(TTF_Font* font, std::string_view para, int width, std::vector<std::string>& out) {
  const std::size_t before = out.size();
  std::string line;
  std::size_t i = 0;
  while (i < para.size()) {
    const std::size_t ws = para.find_first_not_of(' ', i);
    if (ws == std::string_view::npos) break;
    std::size_t we = para.find(' ', ws);
    if (we == std::string_view::npos) we = para.size();
    const std::string_view word = para.substr(ws, we - ws);
    std::string candidate = line;
    if (!candidate.empty()) candidate += ' ';
    candidate += word;
    if (TextWidth(font, candidate) <= width) {
      line = std::move(candidate);
      i = we;
    } else if (!line.empty()) {
      out.push_back(std::move(line));
      // A moved-from string has unspecified contents, so it is emptied explicitly before the word
      // is retried.
      line.clear();
      i = ws;  // the word starts the next line
    } else {
      const std::string whole(word);
      int extent = 0;
      int count = 0;
      TTF_MeasureUTF8(font, whole.c_str(), width, &extent, &count);
      // At least one whole character is taken even when none fits; otherwise i would not advance
      // and the loop would never end.
      const std::size_t bytes = std::max<std::size_t>(Utf8Prefix(word, std::max(count, 1)), 1);
      out.emplace_back(word.substr(0, bytes));
      i = ws + bytes;
    }
  }
  // A paragraph that is empty or only spaces still yields one empty line, which keeps blank lines
  // visible in the layout.
  if (!line.empty() || out.size() == before) out.push_back(std::move(line));
}

// Text after the last newline is a paragraph even when empty, so "a\n" gives two lines. A carriage
// return before the newline is dropped, so both line-ending styles break alike.
void BreakLines(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<std::string>& out) {
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (wrapWidth > 0) {
      WrapParagraph(font, para, wrapWidth, out);
    } else {
      out.emplace_back(para);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

}  // namespace

std::size_t TextRenderer::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  for (int v : {k.font, k.pixelSize, k.wrapWidth})
    h ^= std::hash<int>{}(v) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h;
}

TextRenderer::TextRenderer() {
  if (TTF_Init() != 0) Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// The order matters: fonts must be closed while SDL_ttf is still running, and before the members
// holding the bytes they read from are destroyed.
TextRenderer::~TextRenderer() {
  ForgetAll(true);
  for (auto& [key, font] : _fonts)
    if (font != nullptr) TTF_CloseFont(font);
  _fonts.clear();
  TTF_Quit();
}

void TextRenderer::SetDefaultFont(std::filesystem::path file) {
  std::lock_guard lock(gDefaultFontMutex);
  gDefaultFont = std::move(file);
  ++gDefaultFontGeneration;
}

std::filesystem::path TextRenderer::DefaultFont() {
  std::lock_guard lock(gDefaultFontMutex);
  return gDefaultFont;
}

// A smaller capacity takes effect at the next cache miss, when Layout evicts down to it; zero is
// raised to 1 so that a new entry always has room.
void TextRenderer::SetCapacity(std::size_t texts) { _capacity = std::max<std::size_t>(texts, 1); }

void TextRenderer::ForgetAll(bool release) {
  for (Entry& e : _lru)
    if (release && e.block.texture != nullptr) SDL_DestroyTexture(e.block.texture);
  _destroyed += _lru.size();
  _index.clear();
  _lru.clear();
}

int TextRenderer::FontId(std::string_view font) {
  if (const std::uint64_t generation = gDefaultFontGeneration; generation != _defaultFontGeneration) {
    // A new default font: the texts in the old one must not be drawn again.
    _defaultFontGeneration = generation;
    _fontIds.erase(std::string());
    ForgetAll(true);
  }
  if (auto it = _fontIds.find(font); it != _fontIds.end()) return it->second;
  const std::filesystem::path file = font.empty() ? DefaultFont() : FindFontFile(font);
  int id = -1;
  std::string why;
  std::vector<std::uint8_t> bytes =
      !file.empty() && IsFile(file) ? FontData::Load(file, &why) : std::vector<std::uint8_t>{};
  if (!bytes.empty()) {
    id = static_cast<int>(_fontFiles.size());
    _fontFiles.push_back(file);
    _fontBytes.push_back(std::move(bytes));
    _fontFailed.push_back(false);
  } else if (!why.empty()) {
    Log::Error("cannot read font {}", why);
  } else if (font.empty()) {
    Log::Error("no default font at {}", file.string());
  } else {
    Log::Error("no font '{}'", font);
  }
  _fontIds.emplace(std::string(font), id);
  return id;
}

TTF_Font* TextRenderer::OpenFont(int fontId, int pixelSize) {
  const auto key = std::make_pair(fontId, pixelSize);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  const auto index = static_cast<std::size_t>(fontId);
  const std::vector<std::uint8_t>& bytes = _fontBytes[index];
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;  // closes the stream
  if (font == nullptr) {
    if (!_fontFailed[index]) Log::Error("cannot read font {}: {}", _fontFiles[index].string(), TTF_GetError());
    _fontFailed[index] = true;
  } else if (const int height = TTF_FontHeight(font); height > 0 && height != pixelSize) {
    // Points are not pixels: scale the size so that a line is pixelSize high.
    TTF_SetFontSize(font,
                    std::max(1, static_cast<int>(std::lround(static_cast<double>(pixelSize) * pixelSize / height))));
  }
  _fonts.emplace(key, font);
  return font;
}

bool TextRenderer::Render(SDL_Renderer* target, TTF_Font* ttf, std::string_view text, int wrapWidth, Block& out) {
  std::vector<std::string> lines;
  BreakLines(ttf, text, wrapWidth, lines);
  out.lineHeight = TTF_FontHeight(ttf);
  out.lineSkip = std::max(TTF_FontLineSkip(ttf), out.lineHeight);

  std::vector<SDL_Surface*> rendered(lines.size(), nullptr);
  int width = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    rendered[i] = TTF_RenderUTF8_Blended(ttf, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered[i] != nullptr) width = std::max(width, rendered[i]->w);
  }
  const int height = static_cast<int>(lines.size() - 1) * out.lineSkip + out.lineHeight;
  bool ok = width > 0 && height > 0;
  SDL_Surface* block = ok ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  ok = ok && block != nullptr;
  if (ok) SDL_FillRect(block, nullptr, 0);
  out.lines.assign(lines.size(), SDL_Rect{0, 0, 0, 0});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* line = rendered[i];
    const int top = static_cast<int>(i) * out.lineSkip;
    out.lines[i] = {0, top, line != nullptr ? line->w : 0, out.lineHeight};
    if (ok && line != nullptr) {
      SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);  // copy the coverage as it is
      SDL_Rect at{0, top, line->w, line->h};
      SDL_BlitSurface(line, nullptr, block, &at);
    }
    if (line != nullptr) SDL_FreeSurface(line);
  }
  if (ok) {
    out.texture = SDL_CreateTextureFromSurface(target, block);
    if (out.texture == nullptr) {
      Log::Error("cannot make a {}x{} text texture: {}", width, height, SDL_GetError());
    } else {
      SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
  }
  if (block != nullptr) SDL_FreeSurface(block);
  out.size = {width, height};
  return out.texture != nullptr;
}

void TextRenderer::Evict(RenderContext& context) {
  context.Flush();  // a queued quad may still use the texture
  Entry& last = _lru.back();
  if (last.block.texture != nullptr) SDL_DestroyTexture(last.block.texture);
  ++_destroyed;
  _index.erase(last.key);
  _lru.pop_back();
}

// The block returned belongs to the cache and lasts until its entry is dropped, so it should be
// used before the next call.
const TextRenderer::Block* TextRenderer::Layout(RenderContext& context, std::string_view font, int pixelSize,
                                                std::string_view text, int wrapWidth) {
  if (text.empty() || context.Target() == nullptr) return nullptr;
  if (context.TargetId() != _targetId) {
    // Opened fonts are kept, as they do not depend on the target.
    ForgetAll(false);  // that target is gone, and its textures with it
    _targetId = context.TargetId();
  }
  const int fontId = FontId(font);
  if (fontId < 0) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  wrapWidth = std::max(wrapWidth, 0);

  // The probe views the caller's text, so a hit copies no string.
  const Key probe{fontId, pixelSize, wrapWidth, text};
  if (auto it = _index.find(probe); it != _index.end()) {
    // Splicing relinks the node without moving it, so the iterator in the index and the key's view
    // stay valid.
    _lru.splice(_lru.begin(), _lru, it->second);
    return it->second->block.texture != nullptr ? &it->second->block : nullptr;
  }

  TTF_Font* ttf = OpenFont(fontId, pixelSize);
  if (ttf == nullptr) return nullptr;
  while (_lru.size() >= _capacity) Evict(context);
  ++_renders;
  Entry& entry = _lru.emplace_front();
  entry.text = std::string(text);
  // The key must view the entry's own copy, as the caller's text may be gone after this call. List
  // nodes do not move, so the view holds even for short strings stored inside the string object.
  entry.key = {fontId, pixelSize, wrapWidth, entry.text};
  Render(context.Target(), ttf, text, wrapWidth,
         entry.block);  // a failure is kept too, so it is not retried each frame
  _index.emplace(entry.key, _lru.begin());
  return entry.block.texture != nullptr ? &entry.block : nullptr;
}

void TextRenderer::Draw(RenderContext& context, const TextLabel& label, const Affine2D& localToPixels, Rect rect,
                        float pixelsPerUnit, float alpha) {
  if (label.text.empty() || !(pixelsPerUnit > 0.0F) || !(label.fontSize > 0.0F)) return;
  Color color = label.color;
  color.a *= alpha;
  if (!(color.a > 0.0F)) return;
  const float wanted = label.fontSize * pixelsPerUnit;
  const auto pixelSize = static_cast<int>(std::lround(std::fmin(wanted, static_cast<float>(kMaxPixelSize))));
  const int wrapWidth =
      label.wrap && rect.width > 0.0F ? static_cast<int>(std::floor(rect.width * pixelsPerUnit + 1e-3F)) : 0;
  const Block* block = Layout(context, label.font, std::max(pixelSize, 1), label.text, wrapWidth);
  if (block == nullptr) return;

  // Local units per texture pixel: one texture pixel per target pixel, unless the size was capped.
  float unit = wanted > static_cast<float>(kMaxPixelSize)
                   ? label.fontSize / static_cast<float>(std::max(block->lineHeight, 1))
                   : 1.0F / pixelsPerUnit;
  // A label that shrinks to fit keeps to its rectangle's width: a longer line is drawn smaller.
  if (label.shrinkToFit && !label.wrap && rect.width > 0.0F && static_cast<float>(block->size.x) * unit > rect.width)
    unit = rect.width / static_cast<float>(block->size.x);
  const float blockHeight = static_cast<float>(block->size.y) * unit;
  float top = rect.yMax();
  if (label.alignV == TextAlignV::Middle) top = rect.Center().y + blockHeight / 2;
  if (label.alignV == TextAlignV::Bottom) top = rect.y + blockHeight;

  const Color32 c = ToColor32(color);
  const SDL_Color sc{c.r, c.g, c.b, c.a};
  const auto tw = static_cast<float>(block->size.x);
  const auto th = static_cast<float>(block->size.y);
  for (const SDL_Rect& line : block->lines) {
    if (line.w <= 0) continue;
    const float w = static_cast<float>(line.w) * unit;
    const float h = static_cast<float>(line.h) * unit;
    float x = rect.x;
    if (label.alignH == TextAlignH::Center) x = rect.Center().x - w / 2;
    if (label.alignH == TextAlignH::Right) x = rect.xMax() - w;
    const float y = top - static_cast<float>(line.y) * unit - h;
    auto px = [&](float lx, float ly) {
      const Vec3 p = localToPixels.Apply({lx, ly, 0});
      return SDL_FPoint{p.x, p.y};
    };
    const float u0 = static_cast<float>(line.x) / tw;
    const float u1 = static_cast<float>(line.x + line.w) / tw;
    const float v0 = static_cast<float>(line.y) / th;
    const float v1 = static_cast<float>(line.y + line.h) / th;
    context.DrawPixelQuad(block->texture, {px(x, y), px(x, y + h), px(x + w, y + h), px(x + w, y)},
                          {SDL_FPoint{u0, v1}, SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}},
                          {sc, sc, sc, sc});
  }
}

}  // namespace platform

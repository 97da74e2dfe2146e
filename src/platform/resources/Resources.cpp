#include "platform/resources/Resources.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Services.h"

namespace platform {
namespace {

// Loaders of different types share one map by returning shared_ptr<const void>; Load casts back to
// the type whose type_index was the key.
struct LoaderEntry {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<const void>(const std::filesystem::path&, const std::string&)> load;
};

using CacheKey = std::pair<std::type_index, std::string>;

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::string text;
  char buffer[16384];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
  // fread returns 0 both at the end of the file and on an error, so the stream is asked which it
  // was before it is closed. An empty file is a success with empty text.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return text;
}

std::shared_ptr<const void> LoadTextFile(const std::filesystem::path& file, const std::string& path) {
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    Log::Error("Cannot read resource file {}", file.string());
    return nullptr;
  }
  return std::make_shared<const TextAsset>(TextAsset{path, std::move(*text)});
}

std::shared_ptr<const void> LoadJsonFile(const std::filesystem::path& file, const std::string&) {
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    Log::Error("Cannot read resource file {}", file.string());
    return nullptr;
  }
  try {
    return std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("Invalid JSON in {}: {}", file.string(), e.what());
    return nullptr;
  }
}

struct Registry {
  std::filesystem::path root;
  bool rootSet = false;
  std::filesystem::path overlay;
  std::map<std::type_index, LoaderEntry> loaders;
  std::map<CacheKey, std::shared_ptr<const void>> cache;
  // std::less<> allows a lookup by string_view without building a std::string.
  std::map<std::string, TemplatePtr, std::less<>> templates;

  Registry() {
    // The order of extensions decides when both files exist: text prefers .txt, while JSON below
    // prefers .json.
    loaders.emplace(std::type_index(typeid(TextAsset)), LoaderEntry{{".txt", ".json"}, LoadTextFile});
    loaders.emplace(std::type_index(typeid(nlohmann::json)), LoaderEntry{{".json", ".txt"}, LoadJsonFile});
  }
};

Registry& Reg() { return Services::Current().Get<Registry>(); }

std::filesystem::path DefaultRoot() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return std::filesystem::path("assets");
  std::filesystem::path root = std::filesystem::path(base) / "assets";
  // SDL hands over ownership of the base path string, so it is freed once copied into root.
  SDL_free(base);
  return root;
}

// A resource path stays inside the root: relative, forward slashes, no "." or ".." steps.
bool IsValidPath(std::string_view path) {
  // Leading and trailing slashes are refused here, doubled ones by the empty-step test in the
  // loop.
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // For "config/game" the steps are "config" (0 to 6) and "game" (7 to 11); start then becomes 12,
  // past the size of 11, and the loop ends.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

std::filesystem::path FindFileIn(const std::filesystem::path& folder, const LoaderEntry& loader, std::string_view path) {
  const std::filesystem::path base = folder / std::filesystem::path(std::string(path));
  for (const std::string& ext : loader.extensions) {
    std::filesystem::path file = base;
    file += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

std::filesystem::path FindFile(const LoaderEntry& loader, std::string_view path) {
  if (const std::filesystem::path& overlay = Reg().overlay; !overlay.empty())
    if (std::filesystem::path file = FindFileIn(overlay, loader, path); !file.empty()) return file;
  return FindFileIn(Resources::Root(), loader, path);
}

}  // namespace

std::filesystem::path Resources::Root() {
  Registry& r = Reg();
  // The default is worked out on first need, so a SetRoot call made earlier avoids asking SDL at
  // all.
  if (!r.rootSet) {
    r.root = DefaultRoot();
    r.rootSet = true;
  }
  return r.root;
}

void Resources::SetRoot(std::filesystem::path root) {
  Registry& r = Reg();
  r.root = std::move(root);
  r.rootSet = true;
  r.cache.clear();
}

void Resources::SetOverlay(std::filesystem::path folder) {
  Registry& r = Reg();
  r.overlay = std::move(folder);
  r.cache.clear();
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load) {
  // Replacing a loader leaves the cache alone: resources made by the earlier one are still
  // returned until they are dropped.
  Reg().loaders.insert_or_assign(type, LoaderEntry{std::move(extensions), std::move(load)});
}

std::filesystem::path Resources::FindErased(std::type_index type, std::string_view path) {
  const Registry& r = Reg();
  const auto loader = r.loaders.find(type);
  if (loader == r.loaders.end() || !IsValidPath(path)) return {};
  return FindFile(loader->second, path);
}

std::shared_ptr<const void> Resources::LoadErased(std::type_index type, std::string_view path) {
  Registry& r = Reg();
  CacheKey key{type, std::string(path)};
  if (const auto hit = r.cache.find(key); hit != r.cache.end()) return hit->second;

  const auto loader = r.loaders.find(type);
  if (loader == r.loaders.end()) {
    Log::Error("No loader for resources of type {} (asked for {})", type.name(), key.second);
    return nullptr;
  }
  if (!IsValidPath(path)) {
    Log::Error("Invalid resource path \"{}\": it must be relative, without \".\" or \"..\"", key.second);
    return nullptr;
  }
  // A copy: a loader may load other resources, or even register loaders, while it runs.
  const LoaderEntry entry = loader->second;
  const std::filesystem::path file = FindFile(entry, path);
  if (file.empty()) return nullptr;

  std::shared_ptr<const void> resource;
  try {
    resource = entry.load(file, key.second);
  } catch (const std::exception& e) {
    Log::Error("Cannot load resource {}: {}", file.string(), e.what());
    return nullptr;
  }
  if (resource) r.cache.emplace(std::move(key), resource);
  return resource;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
  return Load<nlohmann::json>(path);
}

void Resources::RegisterTemplate(std::string path, TemplatePtr templ) {
  if (!templ) {
    // Registering a null template removes the entry, so the map never holds null.
    UnregisterTemplate(path);
    return;
  }
  Reg().templates.insert_or_assign(std::move(path), std::move(templ));
}

void Resources::UnregisterTemplate(std::string_view path) {
  auto& templates = Reg().templates;
  if (const auto it = templates.find(path); it != templates.end()) templates.erase(it);
}

TemplatePtr Resources::LoadTemplate(std::string_view path) {
  const auto& templates = Reg().templates;
  const auto it = templates.find(path);
  return it != templates.end() ? it->second : nullptr;
}

std::size_t Resources::ReleaseUnused() {
  auto& cache = Reg().cache;
  std::size_t dropped = 0;
  for (auto it = cache.begin(); it != cache.end();) {
    // A count of 1 means the cache is the sole owner; a caller still holding the resource makes it
    // at least 2, and the entry stays.
    if (it->second.use_count() == 1) {
      // erase returns the next entry, as the erased iterator can no longer be advanced.
      it = cache.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

void Resources::ClearCache() { Reg().cache.clear(); }

std::size_t Resources::CachedCount() { return Reg().cache.size(); }

}  // namespace platform

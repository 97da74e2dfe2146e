#pragma once
// Built assets by resource path. A resource path names a file under the root folder without its
// extension ("config/game" is config/game.json or config/game.txt); each resource type has a loader
// that knows its extensions. Loads are cached by path and type and shared; ReleaseUnused drops the
// entries no one else holds. Object templates are registered by resource path from code. A missing
// resource yields nullptr without a log line: the caller knows what the absence means.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/TextAsset.h"
#include "platform/scene/Template.h"

namespace platform {

class Resources {
 public:
  // Makes a resource from its file: `file` is the file found, `path` the resource path asked for.
  // Returns nullptr (after logging why) when the file is unusable.
  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(const std::filesystem::path& file, const std::string& path)>;

  // The folder of built assets; by default the "assets" folder beside the executable.
  static std::filesystem::path Root();
  // Changes the folder and empties the cache (resources already handed out stay valid).
  static void SetRoot(std::filesystem::path root);
  // A folder looked in before the root: a file there stands in for the root's file of the same
  // resource path, and every other resource still comes from the root (a test's own configuration
  // beside the built art). Empty: none, the default. Changing it empties the cache.
  static void SetOverlay(std::filesystem::path folder);

  // Sets how resources of type T are made and which file extensions they come from, tried in order
  // (".png"); replaces an earlier loader of T. Text and JSON have loaders from the start.
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> load) {
    RegisterErased(typeid(T), std::move(extensions),
                   [load = std::move(load)](const std::filesystem::path& file,
                                            const std::string& path) -> std::shared_ptr<const void> {
                     return load(file, path);
                   });
  }
  // The resource of type T at path, shared and cached; nullptr when there is none. Templates come
  // from the template registry.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    if constexpr (std::is_same_v<T, Template>) {
      return LoadTemplate(path);
    } else {
      return std::static_pointer_cast<const T>(LoadErased(typeid(T), path));
    }
  }

  // A ".txt" or ".json" file as text.
  static std::shared_ptr<const TextAsset> LoadText(std::string_view path);
  // A ".json" or ".txt" file parsed; nullptr and a logged error naming the file when it is not JSON.
  static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
  // The file a resource of type T would come from; empty when there is none.
  template <class T>
  static std::filesystem::path Find(std::string_view path) {
    return FindErased(typeid(T), path);
  }

  // Registers the object template for a resource path ("game/Ending"), replacing an earlier one.
  static void RegisterTemplate(std::string path, TemplatePtr templ);
  static void UnregisterTemplate(std::string_view path);
  // The template registered for path; nullptr when none is.
  static TemplatePtr LoadTemplate(std::string_view path);

  // Drops every cached resource that nobody outside the cache holds; returns how many were dropped.
  static std::size_t ReleaseUnused();
  // Drops the whole cache (resources already handed out stay valid).
  static void ClearCache();
  static std::size_t CachedCount();

 private:
  using ErasedLoader =
      std::function<std::shared_ptr<const void>(const std::filesystem::path& file, const std::string& path)>;
  static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load);
  static std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view path);
  static std::filesystem::path FindErased(std::type_index type, std::string_view path);
};

}  // namespace platform

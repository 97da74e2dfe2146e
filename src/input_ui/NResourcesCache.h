#pragma once
// A map from resource path to a loaded resource, held for as long as the cache lives (so releasing
// unused resources keeps these). A missing resource is reported, returned as none and not cached,
// so a later load tries again. Code using it links lk_platform_resources.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace nuvo {

template <class T>
class NResourcesCache {
 public:
  // The cached resource at path, or loaded and cached; none (reported as
  // "cant load resource from <path>" in red) when missing.
  std::shared_ptr<const T> Load(std::string_view path) {
    if (const auto it = _resources.find(path); it != _resources.end()) return it->second;
    std::shared_ptr<const T> resource = platform::Resources::Load<T>(path);
    if (!resource) {
      platform::Log::Diagnostic("cant load resource from " + std::string(path), "red");
      return nullptr;
    }
    _resources.emplace(std::string(path), resource);
    return resource;
  }

  // Load of the parts joined with "/" ("ingreds", "american", "bun_top"); empty parts are skipped.
  std::shared_ptr<const T> CombinePathAndLoad(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (std::string_view part : parts) {
      if (part.empty()) continue;
      if (!path.empty()) path += '/';
      path += part;
    }
    return Load(path);
  }

  std::size_t Count() const { return _resources.size(); }
  void Clear() { _resources.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const T>, std::less<>> _resources;
};

}  // namespace nuvo

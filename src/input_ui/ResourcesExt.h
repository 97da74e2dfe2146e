#pragma once
// Resource loading by path for the framework: load, copy a template under a parent, and map a JSON
// resource onto a record. A missing resource yields none; with assertIfNull it is also reported as a
// red diagnostic (shown with --verbose). Code using these links lk_platform_resources.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace nuvo {

struct ResourcesExt {
  // The resource of type T at path (shared, cached); none when missing, reported as
  // "Can't load Resources from path = <path>" when assertIfNull.
  template <class T>
  static std::shared_ptr<const T> LoadResource(std::string_view path, bool assertIfNull = true) {
    std::shared_ptr<const T> resource = platform::Resources::Load<T>(path);
    if (!resource && assertIfNull) ReportMissingResource(path);
    return resource;
  }

  // A copy of the template registered at path under parent (nullptr: a root of the active scene),
  // and its component T (T = SceneObject: the copy itself). None when there is no such template or
  // the copy has no T; such a copy is destroyed again.
  template <class T>
  static T* CloneResource(std::string_view path, platform::SceneObject* parent, bool assertIfNull = true) {
    const platform::TemplatePtr templ = platform::Resources::LoadTemplate(path);
    const bool hasScene = parent != nullptr || (platform::SceneManager::Active() != nullptr &&
                                                platform::SceneManager::Active()->ActiveScene() != nullptr);
    if (!templ || !hasScene) {
      if (assertIfNull) ReportMissingResource(path);
      return nullptr;
    }
    platform::SceneObject& copy = platform::Instantiate(templ, parent);
    if constexpr (std::is_same_v<T, platform::SceneObject>) {
      return &copy;
    } else {
      T* component = copy.GetComponent<T>();
      if (component == nullptr) {
        copy.Destroy();
        if (assertIfNull) ReportMissingResource(path);
      }
      return component;
    }
  }

  // A new T mapped from the JSON resource at path (nlohmann's from_json for T). None when the
  // resource is missing (reported as "Can't load JSON from path = <path>" when assertIfNull), not
  // JSON, or does not fit T (both logged as errors).
  template <class T>
  static std::optional<T> LoadJSON(std::string_view path, bool assertIfNull = true) {
    const std::shared_ptr<const nlohmann::json> json = platform::Resources::LoadJson(path);
    if (!json) {
      if (assertIfNull && platform::Resources::Find<nlohmann::json>(path).empty()) ReportMissingJson(path);
      return std::nullopt;
    }
    try {
      return json->get<T>();
    } catch (const nlohmann::json::exception& e) {
      ReportUnfitJson(path, e.what());
      return std::nullopt;
    }
  }

  // "Can't load Resources from path = <path>" in red.
  static void ReportMissingResource(std::string_view path);
  // "Can't load JSON from path = <path>" in red.
  static void ReportMissingJson(std::string_view path);
  // The JSON resource at path does not fit the record asked for: a logged error.
  static void ReportUnfitJson(std::string_view path, std::string_view reason);
};

}  // namespace nuvo

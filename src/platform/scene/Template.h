#pragma once
// Templates are factories: a name and a builder that fills a fresh root object with its components and
// children from code. An object built from a template remembers it, so copying the object rebuilds
// it from the same template and then takes the original's placement.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace platform {

struct Template {
  std::string name;                            // the name the built root object gets
  std::function<void(SceneObject& root)> build;  // adds components and children to the root

  static TemplatePtr Create(std::string name, std::function<void(SceneObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
  }
};

// Builds a new hierarchy from the template under parent (nullptr: a root of `scene`, or of the
// active scene when `scene` is nullptr too). The components wake once the whole build is done.
SceneObject& Instantiate(const TemplatePtr& templ, SceneObject* parent = nullptr, Scene* scene = nullptr);

// A copy of an object that was built from a template: rebuilt from it under parent (nullptr: where the
// original stands), with the original's local position, rotation, scale and active flag, and its name
// (or `name` when that is not empty). An object not built from a template cannot be copied: the
// error is logged and nullptr returned.
SceneObject* Clone(const SceneObject& original, SceneObject* parent, const std::string& name = {});

}  // namespace platform

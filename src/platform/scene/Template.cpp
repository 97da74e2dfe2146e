#include "platform/scene/Template.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform {

SceneObject& Instantiate(const TemplatePtr& templ, SceneObject* parent, Scene* scene) {
  Scene* target = parent != nullptr ? &parent->GetScene() : scene;
  if (target == nullptr) target = SceneManager::Active()->ActiveScene();
  SceneManager::BuildScope scope(target->Manager());
  SceneObject& obj = target->CreateObject(templ->name, parent);
  obj._template = templ;
  if (templ->build) templ->build(obj);
  return obj;
}

SceneObject* Clone(const SceneObject& original, SceneObject* parent, const std::string& name) {
  if (!original.SourceTemplate()) {
    Log::Error("cannot copy {}: it was not built from a template", original.Name());
    return nullptr;
  }
  SceneObject* where = parent != nullptr ? parent : original.Parent();
  Scene& scene = original.GetScene();
  SceneObject* copy = nullptr;
  {
    SceneManager::BuildScope scope(scene.Manager());
    copy = &Instantiate(original.SourceTemplate(), where, &scene);
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    copy->SetName(name.empty() ? original.Name() : name);
    copy->SetActive(original.ActiveSelf());
  }
  return copy;
}

}  // namespace platform

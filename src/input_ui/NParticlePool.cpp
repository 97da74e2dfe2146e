/*
 * Builds particle effects from templates, lends them out through an NObjectPool and takes them
 * back by polling. _objects owns every wrapper, idle or playing, while the pool is only handed
 * references to them. Activate can lead back into CreateCopies through the pool's OnPoolEmpty
 * callback, and Update later releases the effects that have finished.
 */
#include "input_ui/NParticlePool.h"

#include "input_ui/Print.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace nuvo {

void NParticlePool::InitSceneController(ISceneStarter& /*sceneStarter*/) {
  if (_initialised) return;
  _initialised = true;
  for (const TemplateConfig& config : templates) CreateCopies(config);
  // The first config with this id decides; a later one with the same id is not consulted.
  _pool.OnPoolEmpty = [this](const std::string& id) {
    for (const TemplateConfig& config : templates) {
      if (config.id != id) continue;
      if (!config.cloneWhenEmpty) return false;
      CreateCopies(config);
      return true;
    }
    return false;
  };
}

void NParticlePool::CreateCopies(const TemplateConfig& config) {
  if (!config.templ) {
    Print::Error("particle template missing for id " + config.id);
    return;
  }
  for (int i = 0; i < config.initCount; ++i) {
    platform::SceneObject& copy = platform::Instantiate(config.templ, &Owner());
    auto* particle = copy.GetComponentInChildren<platform::ParticleSystem>(true);
    if (particle == nullptr) {
      Print::Error("particle template " + config.templ->name + " has no particle system");
      // The copy is already a child in the scene, so it is destroyed before giving up. Further
      // copies of the same template would fail alike.
      copy.Destroy();
      return;
    }
    auto& obj = *_objects.emplace_back(std::make_unique<NParticleObject>(*particle, config.id));
    _pool.Add(obj);
  }
}

NParticleObject* NParticlePool::Activate(std::string_view id, platform::Vec3 worldPos) {
  // The cast of a null pointer gives null, so one check covers an empty pool too.
  auto* obj = dynamic_cast<NParticleObject*>(_pool.Get(id));
  if (obj == nullptr) return nullptr;
  obj->SetPosition({worldPos.x, worldPos.y, obj->Position().z});
  return obj;
}

NParticleObject* NParticlePool::Activate(std::string_view id, const platform::SceneObject& target) {
  return Activate(id, target.GetTransform().Position());
}

void NParticlePool::Update(float /*dt*/) {
  // By index: a release handler may activate an effect and so add copies.
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    // This reference survives growth of _objects during Release: the vector moves the unique_ptrs,
    // not the effects.
    NParticleObject& obj = *_objects[i];
    if (obj.MarkedPlaying() && !obj.IsPlaying()) _pool.Release(obj);
  }
}

}  // namespace nuvo

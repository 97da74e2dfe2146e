#pragma once
// A scene controller that makes every pooled effect of the scene when the controllers are
// initialised (initCount copies per config, as children of its object), plays them on request at a
// position, and takes each back to its queue on the frame after it stopped by itself. A config that
// allows it is refilled with another initCount copies when its queue runs dry.

#include <memory>
#include <string_view>
#include <vector>

#include "core/ISceneStarter.h"
#include "input_ui/NObjectPool.h"
#include "input_ui/NParticleObject.h"
#include "input_ui/TemplateConfig.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace nuvo {

class NParticlePool : public platform::Component, public ISceneController {
 public:
  // The effects to pool (scene data).
  std::vector<TemplateConfig> templates;

  // Makes the copies and sets the refill rule; once per scene.
  void InitSceneController(ISceneStarter& sceneStarter) override;

  // Plays an idle effect of id at (worldPos.x, worldPos.y), keeping the effect's own z; none when the
  // id is unknown or its queue is dry and may not be refilled.
  NParticleObject* Activate(std::string_view id, platform::Vec3 worldPos);
  // The same at the world position of target.
  NParticleObject* Activate(std::string_view id, const platform::SceneObject& target);
  // Returns the oldest playing effect of id (trimmed, case ignored) to its queue; false when none plays.
  bool Stop(std::string_view id) { return _pool.TryRelease(id); }

  NObjectPool& Pool() { return _pool; }
  // Every effect made so far.
  std::size_t ObjectCount() const { return _objects.size(); }

 protected:
  void Update(float dt) override;

 private:
  void CreateCopies(const TemplateConfig& config);

  NObjectPool _pool;
  std::vector<std::unique_ptr<NParticleObject>> _objects;
  bool _initialised = false;
};

}  // namespace nuvo

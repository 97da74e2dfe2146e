#include "shell/ToluFxLoader.h"

#include "platform/scene/Component.h"

namespace tolu {
namespace {

// Rides on the effect's object and dies with it, telling the loader that its pointer went stale.
class ToluFxLife : public platform::Component {
 public:
  std::shared_ptr<const char> life = std::make_shared<const char>('\0');
};

}  // namespace

bool ToluFxLoader::IsCreated() const { return _fx != nullptr && !_life.expired() && !_fx->IsDestroyed(); }

platform::SceneObject* ToluFxLoader::Fx() {
  if (IsCreated()) return _fx;
  _fx = nullptr;
  if (!fxTemplate) return nullptr;
  platform::SceneObject& fx = platform::Instantiate(fxTemplate, parent);
  _life = fx.AddComponent<ToluFxLife>().life;
  _fx = &fx;
  return _fx;
}

}  // namespace tolu

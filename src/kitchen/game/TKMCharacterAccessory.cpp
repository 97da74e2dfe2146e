#include "kitchen/game/TKMCharacterAccessory.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMCharacterAccessory::Apply(platform::SpritePtr sprite) {
  if (srTarget != nullptr) srTarget->sprite = std::move(sprite);
}

const std::string* TKMCharacterAccessory::FindAccId(const std::vector<std::string>& accIds) const {
  for (const std::string& accId : accIds)
    if (accId.starts_with(id)) return &accId;
  return nullptr;
}

void TKMCharacterAccessory::Show(bool visible) { Owner().SetActive(visible); }

}  // namespace tolu::kitchen::mirel

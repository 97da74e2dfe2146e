#include "kitchen/game/TKMCharacterAccessory.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMCharacterAccessory::Apply(platform::SpritePtr sprite) {
  if (srTarget != nullptr) srTarget->sprite = std::move(sprite);
}

const std::string* TKMCharacterAccessory::FindAccId(const std::vector<std::string>& accIds) const {
  // The order of accIds decides between several matches: for a slot "hat", the list "hat_b",
  // "hat_a" gives "hat_b".
  for (const std::string& accId : accIds)
    if (accId.starts_with(id)) return &accId;
  return nullptr;
}

void TKMCharacterAccessory::Show(bool visible) { Owner().SetActive(visible); }

std::string TKMCharacterAccessory::SpritePath(std::string_view cuisineId, std::string_view piece) {
  return "accessories/" + std::string(cuisineId) + "/" + std::string(piece);
}

void TKMCharacterAccessory::SetAccessories(const std::vector<TKMCharacterAccessory*>& slots, std::string_view cuisineId,
                                           const std::vector<std::string>& accIds) {
  for (TKMCharacterAccessory* slot : slots) {
    if (slot == nullptr) continue;
    const std::string* piece = slot->FindAccId(accIds);
    platform::SpritePtr sprite;
    if (piece != nullptr) {
      const std::string path = SpritePath(cuisineId, *piece);
      sprite = platform::Resources::Load<platform::Sprite>(path);
      if (!sprite) platform::Log::Error("no sprite {} for the accessory slot \"{}\"", path, slot->id);
    }
    slot->Apply(sprite);
    slot->Show(sprite != nullptr);
  }
}

}  // namespace tolu::kitchen::mirel

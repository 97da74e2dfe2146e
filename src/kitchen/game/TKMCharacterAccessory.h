#pragma once
// An accessory slot on a chef template: dress-up pieces whose id starts with the slot's id are shown
// on its sprite. The slot object is hidden while it holds nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TKMCharacterAccessory : public platform::Component {
 public:
  // Accessory ids that start with this (exact, case-sensitive) go into this slot.
  std::string id;
  // Where the piece is drawn.
  platform::SpriteRenderer* srTarget = nullptr;

  // Shows sprite on srTarget; none clears it.
  void Apply(platform::SpritePtr sprite);
  // The first of accIds that starts with id; nullptr when none does.
  const std::string* FindAccId(const std::vector<std::string>& accIds) const;
  // Shows or hides the slot object.
  void Show(bool visible);

  // Dresses a chef: each slot shows the sprite "accessories/<cuisineId>/<piece>" of the first of
  // accIds that its id begins, and is hidden when none does (or the sprite is missing, which is logged).
  static void SetAccessories(const std::vector<TKMCharacterAccessory*>& slots, std::string_view cuisineId,
                             const std::vector<std::string>& accIds);
  // The resource path of a dress-up piece's sprite.
  static std::string SpritePath(std::string_view cuisineId, std::string_view piece);
};

}  // namespace tolu::kitchen::mirel

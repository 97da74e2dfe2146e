#include "scenes/TKMSelectPanelTabDressUpCharacterAccessory.h"

#include "kitchen/game/TKMCharacterAccessory.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace tolu::kitchen::mirel {

void TKMSelectPanelTabDressUpCharacterAccessory::Set(std::string_view gameModeId, const std::string& accId) {
  if (img == nullptr) return;
  if (accId.empty()) {
    img->Owner().SetActive(false);
    return;
  }
  const std::string path = TKMCharacterAccessory::SpritePath(gameModeId, accId);
  img->sprite = platform::Resources::Load<platform::Sprite>(path);
  if (!img->sprite) platform::Log::Error("no sprite {} for the preview slot \"{}\"", path, id);
  img->SetNativeSize();
  img->Owner().SetActive(img->sprite != nullptr);
}

}  // namespace tolu::kitchen::mirel

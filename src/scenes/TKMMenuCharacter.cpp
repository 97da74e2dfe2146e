#include "scenes/TKMMenuCharacter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "characters/TChCharacter.h"
#include "core/StringExt.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMSystem.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/TKMMenuController.h"

namespace tolu::kitchen::mirel {

void TKMMenuCharacter::Init(TKMMenuController& controller) {
  _mc = &controller;
  Owner().SetActive(true);  // a character template waits inactive until it is dressed
  Dress();
  const platform::Vec3 pos = GetTransform().Position();
  // The picture may sit off the object's origin: the places are the object's, so that the picture's
  // edges land where they should.
  float halfHeight = 0.0F;
  float pictureOffset = 0.0F;
  if (srBounds != nullptr) {
    const platform::Bounds bounds = srBounds->Bounds();
    halfHeight = bounds.extents.y;
    pictureOffset = bounds.center.y - pos.y;
  }
  const platform::Camera* cam = controller.renderCamera;
  const float bottom = cam != nullptr ? cam->GetTransform().Position().y - cam->orthographicSize : pos.y;
  // With the camera at y 0, orthographicSize 5, half height 2 and the picture's centre 0.5 above
  // the object, bottom is -5 and the hidden y is -7.5. The picture's centre is then at -7 and its
  // upper edge at -5, just out of view.
  _hidePos = {pos.x, bottom - halfHeight - pictureOffset, pos.z};
  // In the same example the standing y is -7.5 + 4 + 1 = -2.5, which puts the picture's lower edge
  // at -4, one unit above the view's.
  _initPos = _hidePos + platform::Vec3{0.0F, 2.0F * halfHeight + RiseMargin, 0.0F};
  GetTransform().SetPosition(_hidePos);
}

// Leaves the chef as it is when the character, the controller or the game system is absent.
void TKMMenuCharacter::Dress() {
  if (character == nullptr || _mc == nullptr || _mc->System() == nullptr) return;
  const TKMSystem& sys = *_mc->System();
  // CurMode is asked for only once the index is known to lie within the bundles; the negative test
  // comes first because the cast would turn -1 into a huge number.
  if (sys.CurModeIdx < 0 || static_cast<std::size_t>(sys.CurModeIdx) >= sys.BundleModes().size()) return;
  const TKGameModeBundleModel& mode = sys.CurMode();
  const std::string& cuisine = mode.Origin().id;
  character->InitCharacter(_mc->SceneStarter(), characterConfig, TKMConstants::GetGameCharacter(cuisine), "");
  const auto slots = Owner().GetComponentsInChildren<TKMCharacterAccessory>(true);
  std::vector<std::string> pieces;
  const std::string& worn = mode.Progress().character.accId;
  if (!worn.empty()) {
    for (const TKGameModeAccessoriesModel& item : mode.Origin().accessories) {
      if (nuvo::StringExt::CompareStandard(item.id, worn)) {
        pieces = item.accIds;
        break;
      }
    }
  }
  // Runs with an empty list too, when nothing is worn or the worn id is not configured, so that
  // slots left showing a piece are hidden.
  TKMCharacterAccessory::SetAccessories(slots, cuisine, pieces);
}

void TKMMenuCharacter::Animate(std::function<void()> onDone) {
  _pingPong.reset();
  GetTransform().SetPosition(_hidePos);
  _tw.emplace(0.0F, 1.0F, RiseDuration);
  _tw->OnLerp.AddForever([this](float t) {
    GetTransform().SetPosition(_hidePos + (_initPos - _hidePos) * std::clamp(t, 0.0F, 1.0F));
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    if (_mc != nullptr) _mc->PlaySfx(SfxHi);
    AnimateUpDown();
    if (onDone) onDone();
  });
}

void TKMMenuCharacter::AnimateUpDown() {
  _pingPong = std::make_unique<nuvo::NPingPong>(0.0F, 1.0F, BobDuration, -1);
  _pingPong->Current.AddForever([this](float v) {
    GetTransform().SetPosition(_initPos + platform::Vec3{0.0F, BobHeight * std::clamp(v, 0.0F, 1.0F), 0.0F});
  });
}

void TKMMenuCharacter::Update(float dt) {
  // The rise goes first: when it ends in this call it creates the bob, which then already moves in
  // this same frame.
  if (_tw) _tw->Run(dt);
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace tolu::kitchen::mirel

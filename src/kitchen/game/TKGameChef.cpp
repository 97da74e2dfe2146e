#include "kitchen/game/TKGameChef.h"

#include "characters/TChCharacter.h"
#include "core/StringExt.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKGameChef::Init(IKitchenRound& gc) {
  _gc = &gc;
  if (character != nullptr)
    character->InitCharacter(gc.SceneStarter(), gc.CharacterConfig(), TKMConstants::GetGameCharacter(gc.CurModeId()), "");
  _accessories = Owner().GetComponentsInChildren<TKMCharacterAccessory>(true);
  const TKGameModeBundleModel& mode = gc.CurMode();
  const std::string& worn = mode.Progress().character.accId;
  // With nothing worn, the slots are left as they stand; SetAccessories is not called to hide
  // them.
  if (worn.empty()) return;
  for (const TKGameModeAccessoriesModel& item : mode.Origin().accessories) {
    if (nuvo::StringExt::CompareStandard(item.id, worn)) {
      SetAccessories(item.accIds);
      return;
    }
  }
}

void TKGameChef::SetAccessories(const std::vector<std::string>& accIds) {
  // Before Init the mode id passed on is an empty string and the slot list is empty.
  TKMCharacterAccessory::SetAccessories(_accessories, _gc != nullptr ? _gc->CurModeId() : std::string(), accIds);
}

void TKGameChef::OnCorrectIngred() {
  if (animator != nullptr) animator->Play("Cook");
  Talk("progress");
}

void TKGameChef::OnIncorrectIngred() { Talk("sad"); }

bool TKGameChef::IsTalking() const {
  return mouth != nullptr && mouth->TalkController() != nullptr && mouth->TalkController()->CurPlaying() != nullptr;
}

void TKGameChef::Talk(const std::string& tag) {
  if (mouth == nullptr || IsTalking()) return;
  mouth->TalkByTag(tag);
}

}  // namespace tolu::kitchen::mirel

#include "kitchen/game/ToluCookCustomerMouth.h"

#include "audio/ISceneAudioController.h"
#include "characters/TChCharacter.h"
#include "core/ISceneStarter.h"
#include "platform/render/SpriteRenderer.h"

namespace tolu {

void ToluCookCustomerMouth::InitPart(charbuilding::TChCharacter& character, const std::string& suffix) {
  TChCharacterPart::InitPart(character, suffix);
  if (srTarget != nullptr) _initSpr = srTarget->sprite;
  ISceneAudioController* sfx = nullptr;
  if (nuvo::ISceneStarter* starter = character.SceneStarter())
    sfx = starter->GetController<ISceneAudioController>(true);
  _talkController = std::make_unique<ToluTalkingController>(talkData, sfx);
  _talkController->OnChangeSprite.AddForever([this](const platform::SpritePtr& sprite) { ShowFace(sprite); });
  _talkController->OnDone.AddForever([this] { ShowFace(_initSpr); });
}

void ToluCookCustomerMouth::UpdateSprite(const std::string& spriteId) {
  _lastLoaded = nullptr;
  TChCharacterPart::UpdateSprite(spriteId);
  if (_lastLoaded) _initSpr = _lastLoaded;
}

bool ToluCookCustomerMouth::TalkByTag(const std::string& tag) {
  return _talkController != nullptr && _talkController->PlayRandomByTag(tag);
}

void ToluCookCustomerMouth::ShowFace(const platform::SpritePtr& sprite) {
  if (srTarget != nullptr) srTarget->sprite = sprite ? sprite : _initSpr;
}

void ToluCookCustomerMouth::Update(float dt) {
  if (_talkController) _talkController->Update(dt);
}

}  // namespace tolu

#pragma once
// A talking mouth: its phrases (talkData) play through a ToluTalkingController whose frames it shows;
// a frame without a sprite, and the end of a phrase, show the resting mouth (the model's sprite, or
// the template's own when the model gives none). Sounds go to the scene's ISceneAudioController,
// taken from the character's scene starter when the part is bound (silent without one).

#include <memory>
#include <string>
#include <vector>

#include "characters/TChCharacterPart.h"
#include "characters/TalkingData.h"
#include "characters/ToluTalkingController.h"

namespace tolu {

class ToluCookCustomerMouth : public charbuilding::TChCharacterPart {
 public:
  platform::SpritePtr sprWorry;
  platform::SpritePtr sprAngry;
  // The phrases this mouth can say.
  std::vector<TalkingData> talkData;

  // The base binding, then a new talking controller over talkData.
  void InitPart(charbuilding::TChCharacter& character, const std::string& suffix) override;
  // The base behaviour; a sprite that loaded becomes the resting mouth.
  void UpdateSprite(const std::string& spriteId) override;

  // The talking controller; nullptr before InitPart.
  ToluTalkingController* TalkController() const { return _talkController.get(); }
  // Plays a random phrase of the tag; false when there is none (or no controller yet).
  bool TalkByTag(const std::string& tag);
  // Shows a mouth sprite (none: the resting mouth).
  void ShowFace(const platform::SpritePtr& sprite);
  void ShowInit() { ShowFace(_initSpr); }
  void ShowWorry() { ShowFace(sprWorry); }
  void ShowAngry() { ShowFace(sprAngry); }
  const platform::SpritePtr& InitSpr() const { return _initSpr; }

 protected:
  void Update(float dt) override;

 private:
  std::unique_ptr<ToluTalkingController> _talkController;
  platform::SpritePtr _initSpr;
};

}  // namespace tolu

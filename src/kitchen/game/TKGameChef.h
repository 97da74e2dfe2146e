#pragma once
// The cuisine's chef behind the counter, on the kitchen chef template: dressed in the cuisine's
// preset character and the worn dress-up item; cooks and cheers at a right ingredient ("progress"
// phrases) and sighs at a wrong one ("sad"). A phrase starts only while the chef is not already
// talking: a child taps several ingredients a second, and each phrase's voice would otherwise play
// over the last one (a replaced phrase's sound keeps playing).

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AnimationPlayer;
}
namespace tolu {
class ToluCookCustomerMouth;
}
namespace tolu::charbuilding {
class TChCharacter;
}

namespace tolu::kitchen::mirel {

class IKitchenRound;
class TKMCharacterAccessory;

class TKGameChef : public platform::Component {
 public:
  charbuilding::TChCharacter* character = nullptr;
  // Talks the tagged phrases.
  ToluCookCustomerMouth* mouth = nullptr;
  // Plays "Cook".
  platform::AnimationPlayer* animator = nullptr;

  // Once, at scene start: the cuisine's chef model through the round's character configuration, the
  // accessory slots found below the chef (inactive ones included), and the worn item's pieces when the
  // item is configured.
  void Init(IKitchenRound& gc);
  // Each slot shows the first of accIds that begins with the slot's id, or is hidden.
  void SetAccessories(const std::vector<std::string>& accIds);
  // A right ingredient: "Cook" and a "progress" phrase.
  void OnCorrectIngred();
  // A wrong ingredient: a "sad" phrase.
  void OnIncorrectIngred();
  // A phrase is being said.
  bool IsTalking() const;

  const std::vector<TKMCharacterAccessory*>& Accessories() const { return _accessories; }

 private:
  // A random phrase of the tag, unless one is being said.
  void Talk(const std::string& tag);

  IKitchenRound* _gc = nullptr;
  std::vector<TKMCharacterAccessory*> _accessories;
};

}  // namespace tolu::kitchen::mirel

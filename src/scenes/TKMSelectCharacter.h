#pragma once
// One chef on the select scene's strip: the cuisine's preset chef (wearing the chosen dress-up item),
// with a coin price while the cuisine is locked and a play sign once it is unlocked. A tap (a press
// released inside the object's hit area) pulses the chef and, when the pulse is over, hands the chef
// to the controller, which starts the round or tries to buy the cuisine.

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
#include "input_ui/NTappableCollider.h"
#include "platform/base/Event.h"
#include "tween/ToluPulser.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace platform
namespace tolu::charbuilding {
class TChCharacter;
}

namespace tolu::kitchen::mirel {

class TKMCharacterAccessory;
class TKMSelectController;

class TKMSelectCharacter : public nuvo::NTappableCollider {
 public:
  // Scene data: the chef, the price, the coin sign beside it, its tag, the coins missing (shown
  // under the tag while the price is too high) and the play sign.
  charbuilding::TChCharacter* character = nullptr;
  platform::TextLabel* txtFee = nullptr;
  platform::SpriteRenderer* srCoin = nullptr;
  platform::SpriteRenderer* srTag = nullptr;
  platform::SceneObject* missing = nullptr;
  platform::TextLabel* txtMissing = nullptr;
  platform::SpriteRenderer* srPlay = nullptr;

  // Index of the cuisine in TKMSystem::BundleModes, and its id.
  int Idx = 0;
  std::string Id;
  bool IsUnlocked = false;
  // The cuisine's unlock price in coins.
  int Fee = 0;
  // World x of this chef on the strip (the strip at 0).
  float InitX = 0.0F;

  // Stores the values, stands at world x, dresses the chef in model (the controller's configuration),
  // shows fee as a plain number, collects every accessory slot below it (inactive ones too), makes the
  // pulser and starts taking taps through the controller's camera.
  void Init(TKMSelectController& controller, const std::string& id, int idx, charbuilding::CharacterModelPtr model,
            int fee, float x);
  // Coin sign and price only while locked, the play sign only while unlocked.
  void SetUnlocked(bool flag);
  // For a child who cannot read a price: while locked and coins (the player's) are fewer than Fee,
  // the tag and its coin are greyed and the coins missing show under it; true then.
  bool ShowCoins(int coins);
  // Each accessory slot shows the first of accIds that starts with the slot's id ("accessories/<Id>/<that
  // id>"), and is hidden when none does.
  void SetAccessories(const std::vector<std::string>& accIds);
  // What a tap does: pulse, then the controller's SelectCharacter(*this).
  void Tap();

  const std::vector<TKMCharacterAccessory*>& Accessories() const { return _accessories; }
  bool IsPulsing() const { return _pulser && _pulser->IsPulsing(); }

 protected:
  void Update(float dt) override;

 private:
  TKMSelectController* _controller = nullptr;
  std::unique_ptr<ToluPulser> _pulser;
  std::vector<TKMCharacterAccessory*> _accessories;
  platform::ScopedConnection _tapLink;
};

}  // namespace tolu::kitchen::mirel

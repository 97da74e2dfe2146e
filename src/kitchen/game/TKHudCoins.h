#pragma once
// The HUD's coin counter: the number of coins, and coins that fly into it when some are earned, each
// landing with a "cling" and a pulse. The number shown is set on its own (Cur or Add) and does not
// count up with the coins.

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tween/ToluPulser.h"

namespace nuvo {
class ISceneStarter;
}
namespace platform {
class TextLabel;
class Transform;
}
namespace tolu {
class ISceneAudioController;
}

namespace tolu::kitchen::mirel {

class TKHudCoinsAnim;

class TKHudCoins : public platform::Component {
 public:
  static constexpr const char* SfxLand = "cling";
  // Seconds between two coins' take-offs.
  static constexpr float CoinInterval = 0.15F;

  // Scene data: the number, how many coins can fly at once, and the flying coin (a root carrying a
  // TKHudCoinsAnim).
  platform::TextLabel* txt = nullptr;
  // Where the coins land: the coin picture beside the number, so a coin never covers it. Unset, the
  // number itself.
  platform::Transform* landing = nullptr;
  int maxAnimCount = 10;
  platform::TemplatePtr templateAnim;

  // Takes the scene's sound player, makes maxAnimCount hidden flying coins under the top of this
  // object's hierarchy (so they draw over the whole HUD), makes the pulser and shows initValue.
  void Init(nuvo::ISceneStarter& starter, int initValue);
  int Cur() const { return _cur; }
  // Shows value as "{0}".
  void SetCur(int value);
  // Cur += delta, then AnimateAddCoins(delta, onDone).
  void Add(int delta, std::function<void()> onDone);
  // Flies min(delta, maxAnimCount) coins (none for delta <= 0) into the label, CoinInterval apart;
  // each landing plays SfxLand and pulses; onDone (may be empty) runs after the last landing, or at
  // once when no coin flies.
  void AnimateAddCoins(int delta, std::function<void()> onDone);
  // The same with the coins taking off from fromPos (world units).
  void AnimateAddCoins(int delta, std::function<void()> onDone, platform::Vec3 fromPos);

  const std::vector<TKHudCoinsAnim*>& Anims() const { return _anims; }

 protected:
  void Update(float dt) override;

 private:
  void Fly(int delta, std::function<void()> onDone, const platform::Vec3* fromPos);

  int _cur = 0;
  std::vector<TKHudCoinsAnim*> _anims;
  std::unique_ptr<ToluPulser> _pulser;
  ISceneAudioController* _sfx = nullptr;
};

}  // namespace tolu::kitchen::mirel

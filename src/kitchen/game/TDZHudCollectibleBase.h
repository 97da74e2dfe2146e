#pragma once
// A collectible's counter outside the kitchen (menu, select scene, coin shop): a number that counts
// to each new value with a sound and a pulse, or jumps to it silently when a scene first shows it.
// Tapping it raises OnTap (the menu opens the coin shop there).

#include <functional>
#include <memory>
#include <string>

#include "platform/input/IPointerClickHandler.h"
#include "platform/scene/Component.h"
#include "tween/ToluPulser.h"

namespace nuvo {
class NEngine;
}
namespace tolu {
class IGlobalAudioManager;
class ToluResponsiveText;
}  // namespace tolu

namespace tolu::kitchen::mirel {

class TKMSystem;

class TDZHudCollectibleBase : public platform::Component, public platform::IPointerClickHandler {
 public:
  // Raised by a click on the counter.
  std::function<void()> OnTap;
  // Scene data: the number, and the sound of an animated change (empty: none).
  ToluResponsiveText* txt = nullptr;
  std::string sfxAdded;

  // Keeps defaultValue, makes the pulser, takes the game system and the global audio manager from
  // engine, and shows the value at once.
  virtual void Init(nuvo::NEngine& engine, int defaultValue);
  // Stores newValue and pulses; with playSfx plays sfxAdded and counts the label to it, without
  // shows it at once.
  void Set(int newValue, bool playSfx);
  int Value() const { return _value; }

  void OnPointerClick(const platform::PointerEventData& eventData) override;

 protected:
  void Update(float dt) override;

  TKMSystem* _sys = nullptr;

 private:
  int _value = 0;
  IGlobalAudioManager* _sfxManager = nullptr;
  std::unique_ptr<ToluPulser> _pulser;
};

}  // namespace tolu::kitchen::mirel

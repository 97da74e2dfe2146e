#pragma once
// A number label that counts to its new value: the text label on the same object shows the
// ToluResponsiveNumber's value as a plain integer ("35", "-4"). Call Init before any change; the
// component advances the count in its per-frame update.

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"
#include "tween/ToluResponsiveNumber.h"

namespace tolu {

class ToluResponsiveText : public platform::Component {
 public:
  // Seconds a counted change takes, and seconds before it begins (editor-set).
  float duration = 0.5F;
  float delay = 0.0F;

  // The label written to: the object's TextLabel, taken at Init (none when the object has none).
  platform::TextLabel* Text = nullptr;

  // Takes the label, shows value at once and from now on follows the number. A second Init starts
  // over from the new value.
  void Init(int value);
  // Counts to newValue (nothing before Init).
  void Set(int newValue);
  // Counts by delta (nothing before Init).
  void Add(int delta);
  // Shows newValue at once, ending any count (nothing before Init).
  void ForceSet(int newValue);

  // The number behind the label; nullptr before Init.
  ToluResponsiveNumber* Number() { return _controller ? &*_controller : nullptr; }

 protected:
  void Update(float dt) override;

 private:
  void Show(int value);

  std::optional<ToluResponsiveNumber> _controller;
};

}  // namespace tolu

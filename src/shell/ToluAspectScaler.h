#pragma once
// Scales a UI rectangle uniformly by its width over a reference width, once, when its object starts:
// art laid out for a 1136-unit-wide rectangle keeps its proportions in a wider or narrower one.

#include "platform/scene/Component.h"

namespace tolu {

class ToluAspectScaler : public platform::Component {
 public:
  // Canvas units; 0 or less leaves the scale alone.
  float referenceWidth = 1136.0F;

 protected:
  void Start() override;
};

}  // namespace tolu

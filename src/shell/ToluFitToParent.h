#pragma once
// Scales a UI rectangle uniformly so that it fits inside its parent's rectangle with `offset` units to
// spare on each axis, once, when its object starts. Nothing without a parent rectangle or with an
// empty rectangle.

#include "platform/scene/Component.h"

namespace tolu {

class ToluFitToParent : public platform::Component {
 public:
  // Canvas units taken off the parent's width and height.
  float offset = 10.0F;

 protected:
  void Start() override;
};

}  // namespace tolu

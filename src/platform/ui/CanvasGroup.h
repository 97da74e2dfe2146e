#pragma once
// Fades a whole UI branch: everything at or below the object is drawn with its alpha multiplied by
// the alphas of the enabled groups above it.

#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

class CanvasGroup : public Component {
 public:
  // The branch's opacity, 0 to 1 (values outside count as clamped).
  float alpha = 1.0F;

  // The product of the enabled groups' alphas at obj and above it; 1 when there are none.
  static float EffectiveAlpha(const SceneObject& obj);
};

}  // namespace platform

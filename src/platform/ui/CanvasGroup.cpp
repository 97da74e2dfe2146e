/*
 * Multiplies the clamped alphas of the enabled groups from an object up to the top of its
 * hierarchy.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace platform {

float CanvasGroup::EffectiveAlpha(const SceneObject& obj) {
  float product = 1.0F;
  for (const SceneObject* o = &obj; o != nullptr; o = o->Parent()) {
    // Several groups on one object all count: two at 0.5 give 0.25.
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      const float a = std::isnan(g->alpha) ? 0.0F : std::fmin(std::fmax(g->alpha, 0.0F), 1.0F);
      product *= a;
    }
  }
  return product;
}

}  // namespace platform

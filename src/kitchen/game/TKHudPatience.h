#pragma once
// The customer's patience bar in the order bubble. While the round may advance (the controller's
// CanUpdateGameProgress) the bar drains from 1 to 0 at Speed fill units per second; it raises IsWorry
// once it falls below one half, IsAngry below one quarter, and IsEmpty when it runs out, after which
// it stands still until Clear. The bar's sprite is cropped by the "_Fill" property and tinted from
// ColMax (full) to ColMin (empty).

#include "core/NObservable.h"
#include "input_ui/ColorExt.h"
#include "platform/base/Math.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class IKitchenGameController;

class TKHudPatience : public platform::Component {
 public:
  struct InitOptions {
    // Patience lost per second, in fill units (1 = the whole bar).
    float Speed = 0.0F;
    // The fill the bar never drains below; above 0 the patience never runs out (relaxed play).
    float Floor = 0.0F;
    // The colour of a full bar and of an empty one.
    platform::Color ColMax = nuvo::ColorExt::HexToColor("94D0CC");
    platform::Color ColMin = nuvo::ColorExt::HexToColor("FF7878");

    // The bar's colour at fill t: per channel ColMin + (ColMax - ColMin) x clamp(t, 0, 1). A straight
    // blend of these two passes a dusty rose-grey around one half.
    platform::Color GetColor(float t) const;
  };

  // Patience ran out.
  nuvo::NObservable<bool> IsEmpty{false};
  // Patience fell below one half.
  nuvo::NObservable<bool> IsWorry{false};
  // Patience fell below one quarter.
  nuvo::NObservable<bool> IsAngry{false};
  // Remaining patience: 1 full, 0 empty.
  float CurFillAmount = 1.0F;

  // The bar's material values (template); the bar draws with its own copy.
  platform::MaterialPropertyBlock mat;
  // The bar.
  platform::SpriteRenderer* srTarget = nullptr;

  // Keeps the controller (for CanUpdateGameProgress) and the options; gives srTarget its own copy of
  // mat and draws the bar as it stands.
  void Init(IKitchenGameController& gc, const InitOptions& options);
  // Back to full patience with the three flags cleared (each notified with false), drawn full.
  void Clear();

  const InitOptions& Options() const { return _initOptions; }

 protected:
  void Update(float dt) override;

 private:
  void Redraw();

  IKitchenGameController* _gc = nullptr;
  InitOptions _initOptions;
};

}  // namespace tolu::kitchen::mirel

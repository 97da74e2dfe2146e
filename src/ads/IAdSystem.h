#pragma once
// The ad system as the game sees it: whether an ad of a type is ready, and showing one.

#include "ads/AdType.h"
#include "ads/IAd.h"
#include "core/ISystem.h"
#include "core/NObservable.h"

namespace nuvo {

class IAdSystem : public ISystem {
 public:
  // Once true, Show refuses every type and banners are hidden.
  virtual NObservable<bool>& IsDisabled() = 0;
  // Shows a loaded ad of type; false when disabled or none is loaded.
  virtual bool Show(AdType type, AdCallback onComplete, AdCallback onError) = 0;
  // Whether a unit of type is loaded (whatever IsDisabled says).
  virtual bool IsAvailable(AdType type) const = 0;
};

}  // namespace nuvo

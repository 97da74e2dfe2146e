#pragma once
// The ad units of one type that have loaded at least once, in the order they first loaded. A unit
// that is not loaded stays in the pool and is skipped.

#include <vector>

#include "ads/AdType.h"
#include "ads/IAd.h"

namespace nuvo {

class AdPool {
 public:
  explicit AdPool(AdType type) : _type(type) {}

  AdType Type() const { return _type; }

  // Appends the unit when it is of the pool's type and not in the pool yet; whether it did.
  bool Add(IAd* ad);
  // The first unit in list order whose IsLoaded is true; nullptr when none.
  IAd* GetAvailableAd() const;
  // Sorts the units by Priority, lowest first (equal priorities keep their order), and shows the
  // first loaded one. True when a loaded unit was found, whatever its own ShowAd answered; false for
  // an empty pool or when none is loaded.
  bool Show(AdCallback onDone, AdCallback onError);

  const std::vector<IAd*>& Ads() const { return _ads; }

 private:
  AdType _type = AdType::Interstitial;
  std::vector<IAd*> _ads;  // not owned: the units live on the ad system's objects
};

}  // namespace nuvo

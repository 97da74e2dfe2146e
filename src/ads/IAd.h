#pragma once
// One ad unit: it loads one ad at a time from the advertising service, says when it is loaded,
// shows it and then loads the next one.

#include <functional>

#include "ads/AdType.h"
#include "core/NObservable.h"

namespace nuvo {

class IAdsProvider;

using AdCallback = std::function<void()>;

class IAd {
 public:
  virtual ~IAd() = default;

  // Order among the units of one type: the lowest is tried first.
  virtual int Priority() const = 0;
  // True from a successful load until the unit starts its next request.
  virtual NObservable<bool>& IsLoaded() = 0;
  virtual const NObservable<bool>& IsLoaded() const = 0;
  // Fixed per unit class.
  virtual AdType Type() const = 0;
  // Shows the loaded ad; false when none is loaded (or the service refuses at once).
  virtual bool ShowAd(AdCallback onDone, AdCallback onError) = 0;
  // Starts loading through the provider's service.
  virtual void InitAd(IAdsProvider& provider) = 0;
  // The ad system was disabled.
  virtual void OnDisabled() = 0;
};

}  // namespace nuvo

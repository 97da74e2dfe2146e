#pragma once
// A provider of ads: it starts an advertising service and the ad units below it.

namespace nuvo {

class NAdSystem;

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  // Whether the units use their test unit ids.
  virtual bool IsTestMode() const = 0;
  // Starts the provider for the ad system (called once, from the ad system's StartSystem).
  virtual void InitAdsProvider(NAdSystem& adSystem) = 0;
};

}  // namespace nuvo

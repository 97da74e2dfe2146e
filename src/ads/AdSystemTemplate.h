#pragma once
// The ad system's template, as the engine's system list takes it: a root with TBQAdSystem, a child
// "AdMob" with the provider (NAdMobManager), and below it the units "Interstitial", "Rewarded" and
// "Banner", each set from the settings.

#include <memory>

#include "ads/NAdsSettings.h"
#include "platform/scene/Template.h"

namespace platform {
class IAdService;
}

namespace nuvo {

struct AdSystemTemplate {
  // The template named "TBQAdSystem". The provider uses service; with none, the desktop house-ad
  // service with the settings of "config/ads", made when the system starts.
  static platform::TemplatePtr Create(const NAdsSettings& settings,
                                      std::shared_ptr<platform::IAdService> service = nullptr);
};

}  // namespace nuvo

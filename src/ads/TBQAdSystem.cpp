/*
 * Shows a rewarded ad if one is loaded, returning that readiness, not Show's result.
 */
#include "ads/TBQAdSystem.h"

#include <utility>

namespace nuvo {

bool TBQAdSystem::WatchAd(AdCallback onDone) {
  const bool ready = IsAvailable(AdType::Rewarded);
  if (ready) Show(AdType::Rewarded, std::move(onDone), nullptr);
  return ready;
}

}  // namespace nuvo

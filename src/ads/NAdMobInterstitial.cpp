#include "ads/NAdMobInterstitial.h"

#include <utility>

namespace nuvo {

void NAdMobInterstitial::Load(platform::IAdService& service, const std::string& unitId,
                              platform::IAdService::LoadHandler onLoaded) {
  service.LoadInterstitial(unitId, std::move(onLoaded));
}

bool NAdMobInterstitial::ShowAd(AdCallback onDone, AdCallback /*onError*/) {
  if (!IsLoaded().Value || Ad() == nullptr) return false;
  _onDone = std::move(onDone);
  Ad()->Show();
  return true;
}

void NAdMobInterstitial::OnClosed() {
  // The unit is waiting again before onDone runs, so a handler never finds the used ad loaded.
  AdCallback done = std::exchange(_onDone, nullptr);
  RequestWithDelay();
  if (done) done();
}

}  // namespace nuvo

#include "ads/AdPool.h"

#include <algorithm>
#include <utility>

namespace nuvo {

bool AdPool::Add(IAd* ad) {
  if (ad == nullptr || ad->Type() != _type) return false;
  // A unit loads again after every show; one entry per unit keeps the pool from growing all run.
  if (std::find(_ads.begin(), _ads.end(), ad) != _ads.end()) return false;
  _ads.push_back(ad);
  return true;
}

IAd* AdPool::GetAvailableAd() const {
  for (IAd* ad : _ads)
    if (ad->IsLoaded().Value) return ad;
  return nullptr;
}

bool AdPool::Show(AdCallback onDone, AdCallback onError) {
  if (_ads.empty()) return false;
  std::stable_sort(_ads.begin(), _ads.end(), [](const IAd* a, const IAd* b) { return a->Priority() < b->Priority(); });
  IAd* ad = GetAvailableAd();
  if (ad == nullptr) return false;
  ad->ShowAd(std::move(onDone), std::move(onError));
  return true;
}

}  // namespace nuvo

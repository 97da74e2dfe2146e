#include "kitchen/game/TBQHudCoins.h"

#include <functional>
#include <utility>

#include "core/NEngine.h"
#include "kitchen/game/TKMSystem.h"

namespace tolu::kitchen::mirel {
namespace {

// One link of the coins-changed chain: the handler that was there before, then the counter.
struct CoinsRelay {
  TBQHudCoins* counter = nullptr;
  std::function<void(int)> next;
  void operator()(int coins) const {
    if (next) next(coins);
    counter->OnCoinsAdded(coins);
  }
};

// Takes counter's link out of the chain that starts at slot; true when it was found.
bool RemoveRelay(std::function<void(int)>& slot, const TBQHudCoins* counter) {
  for (std::function<void(int)>* cur = &slot; *cur;) {
    auto* relay = cur->target<CoinsRelay>();
    if (relay == nullptr) return false;
    if (relay->counter == counter) {
      std::function<void(int)> next = std::move(relay->next);
      *cur = std::move(next);
      return true;
    }
    cur = &relay->next;
  }
  return false;
}

}  // namespace

void TBQHudCoins::Init(nuvo::NEngine& engine, int defaultValue) {
  Unsubscribe();
  TDZHudCollectibleBase::Init(engine, defaultValue);
  if (_sys == nullptr) return;
  _sys->OnCoinsChanged = CoinsRelay{this, std::move(_sys->OnCoinsChanged)};
  _subscribed = true;
}

void TBQHudCoins::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  // The system may have gone before the scene (the run is ending): then there is nothing to leave.
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  if (engine == nullptr || engine->GetSystem<TKMSystem>(false) != _sys) return;
  RemoveRelay(_sys->OnCoinsChanged, this);
}

void TBQHudCoins::OnDestroy() { Unsubscribe(); }

}  // namespace tolu::kitchen::mirel

#include "scenes/TKMPriceHint.h"

#include <string>
#include <utility>

#include "kitchen/game/TKMSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {
namespace {

// The tint of a buy button whose price is too high: faded.
constexpr platform::Color kGreyed{0.8F, 0.8F, 0.8F, 0.45F};

}  // namespace

bool TKMPriceHint::Show(const TKMSystem* sys, int fee) {
  const bool short_ = sys != nullptr && fee >= 0 && sys->Coins() < fee;
  if (short_ && txtMissing != nullptr) txtMissing->text = "-" + std::to_string(fee - sys->Coins());
  if (imgBuy != nullptr) imgBuy->color = short_ ? kGreyed : platform::Color::White();
  if (missing != nullptr) missing->SetActive(short_);
  return short_;
}

void TKMPriceHint::Watch(TKMSystem* sys, std::function<void()> onChange) {
  if (sys == nullptr || _watching) return;
  _watching = true;
  _link = sys->OnCoinsChanged.Add([onChange = std::move(onChange)](int) { onChange(); });
}

}  // namespace tolu::kitchen::mirel

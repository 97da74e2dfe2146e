#pragma once
// One upgrade track in the select panel's progress tab: "LEVEL {0}", a bar of the levels bought, the
// current effect and the next one ("5" -> "15", "10s" -> "20s" for the "time" tracks), the next
// level's price and a buy button; at the top level only the maximum label. A price the player cannot
// pay greys the button and shows the coins missing under it (the button still answers a tap with the
// not-enough-coins picture); the item follows the player's coins as they change.

#include <string>
#include <vector>

#include "kitchen/rules/TKGameLevelUpItemModel.h"
#include "kitchen/rules/TKProgressLevelUpModel.h"
#include "platform/scene/Component.h"
#include "scenes/TKMPriceHint.h"

namespace platform {
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKMSelectPanelTabProgress;

class TKMSelectPanelTabProgressItem : public platform::Component {
 public:
  // Scene data: the upgrade track shown, the labels, the bar and the buy button (bound to TapLevelUp).
  std::string id;
  platform::TextLabel* txtFee = nullptr;
  platform::TextLabel* txtLvl = nullptr;
  platform::TextLabel* txtFrom = nullptr;
  platform::TextLabel* txtTo = nullptr;
  platform::TextLabel* txtMax = nullptr;
  platform::Image* imgProgress = nullptr;
  platform::SceneObject* btnBuy = nullptr;
  // The buy button greyed, with the coins missing, while the price is too high.
  TKMPriceHint price;

  // The track is at its top level.
  bool HasMaxed = false;
  // The next level costs more than the player has.
  bool IsUnaffordable = false;

  void Init(TKMSelectPanelTabProgress& tab) { _controller = &tab; }
  // The player's record of the track and its configured levels (either may be nullptr: the item then
  // shows the track as maxed, with nothing to buy); then Refresh().
  void Set(TKProgressLevelUpModel* progress, const std::vector<TKGameLevelUpItemModel>* items);
  // Shows the level L = curLevel of N levels: HasMaxed when L + 1 = N, "LEVEL {L + 1}", fill (L + 1) / N,
  // level L's value, and unless maxed level L + 1's price and value; the maximum label exactly when
  // maxed, the values and the buy button exactly when not.
  void Refresh();
  // When not maxed, buys the next level through the select controller and shows it on success.
  void TapLevelUp();

 private:
  TKMSelectPanelTabProgress* _controller = nullptr;
  TKProgressLevelUpModel* _progress = nullptr;
  const std::vector<TKGameLevelUpItemModel>* _origin = nullptr;
};

}  // namespace tolu::kitchen::mirel

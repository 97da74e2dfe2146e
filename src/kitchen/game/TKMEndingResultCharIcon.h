#pragma once
// A customer's icon on the round's result screen: the customer's portrait and "+{0}" with the orders
// served to them; each served order sends a heart to the level bar, 0.1 s after the one before.

#include <functional>
#include <memory>

#include "characters/CharacterModel.h"
#include "platform/scene/Component.h"

namespace platform {
class TextLabel;
}
namespace tolu::charbuilding {
class TChBuilderConfig;
}

namespace tolu::kitchen::mirel {

class TKMEndingResult;

class TKMEndingResultCharIcon : public platform::Component {
 public:
  static constexpr const char* SfxHeart = "cling";
  // Seconds between two hearts of one icon.
  static constexpr float HeartInterval = 0.1F;

  // Scene data.
  platform::TextLabel* txtHeart = nullptr;

  // Shows "+likes" and dresses every active portrait part (config may be null: parts stay white).
  void Init(TKMEndingResult& result, const charbuilding::TChBuilderConfig* config,
            const charbuilding::CharacterModelPtr& model, int likes);
  // Sends the hearts, the first after delay seconds; onDone (may be empty) runs when the last has
  // landed, at once when there is none.
  void Animate(float delay, std::function<void()> onDone);

  int Likes() const { return _likes; }

 private:
  int _likes = 0;
  TKMEndingResult* _result = nullptr;
};

}  // namespace tolu::kitchen::mirel

#pragma once
// A customer's icon on the round's result screen: the customer's portrait and "+{0}" with the orders
// served to them, and a star for each of those served without a mistake (up to three); each served
// order sends a heart to the level bar, 0.1 s after the one before.

#include <functional>
#include <memory>
#include <vector>

#include "characters/CharacterModel.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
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
  // The stars, left to right; the first min(perfect, size) are shown.
  std::vector<platform::SceneObject*> stars;

  // Shows "+likes" and a star per perfect order, and dresses every active portrait part (config may
  // be null: parts stay white).
  void Init(TKMEndingResult& result, const charbuilding::TChBuilderConfig* config,
            const charbuilding::CharacterModelPtr& model, int likes, int perfect = 0);
  // Sends the hearts, the first after delay seconds; onDone (may be empty) runs when the last has
  // landed, at once when there is none.
  void Animate(float delay, std::function<void()> onDone);

  int Likes() const { return _likes; }
  // Stars shown.
  int Stars() const { return _stars; }

 private:
  int _likes = 0;
  int _stars = 0;
  TKMEndingResult* _result = nullptr;
};

}  // namespace tolu::kitchen::mirel

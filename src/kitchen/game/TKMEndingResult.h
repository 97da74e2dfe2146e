#pragma once
// The round's result screen: one icon per customer of the kitchen, in the controller's order, each
// sending a heart per served order to the cuisine's level bar, which fills and announces levels
// ("wow"); when every icon is done the OK button rises into place. Stars under a customer count the
// orders served without a mistake. A round with nobody served shows a kind "try again" face in place
// of the row of icons.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "characters/CharacterModel.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class SceneObject;
class Transform;
}
namespace tolu {
class ISceneAudioController;
}
namespace tolu::charbuilding {
class TChBuilderConfig;
}

namespace tolu::kitchen::mirel {

struct TKGameEndingModel;
class TKMGameController;
class TKMEndingResultCharIcon;
class TKMEndingResultProgress;

class TKMEndingResult : public platform::Component {
 public:
  static constexpr const char* SfxLevelUp = "wow";
  // Seconds between two icons' first hearts.
  static constexpr float IconInterval = 0.1F;
  // The OK button rises this many world units into place, in this many seconds.
  static constexpr float BtnRise = 1.0F;
  static constexpr float BtnRiseSeconds = 0.2F;

  // One customer as the screen shows them.
  struct Guest {
    charbuilding::CharacterModelPtr model;
    int likes = 0;
    int perfect = 0;  // of the likes, the orders served without a mistake
  };

  // Scene data.
  TKMEndingResultProgress* progress = nullptr;
  std::vector<TKMEndingResultCharIcon*> icons;
  // Shown instead of the icons when nobody was served (may be null).
  platform::SceneObject* tryAgain = nullptr;
  platform::TemplatePtr templateHeart;
  platform::Transform* btnOk = nullptr;
  std::function<void()> OnOk;

  // The kitchen's customers, character configuration, tally and sound player.
  void Init(TKMGameController& gc);
  // The same from its parts (sfx may be null); deactivates the screen.
  void Init(const TKGameEndingModel& model, std::vector<Guest> guests,
            std::shared_ptr<const charbuilding::TChBuilderConfig> config, ISceneAudioController* sfx);
  // Activates the screen and runs the icons (and the bar after the first); onDone (may be empty) runs
  // once the OK button is in place.
  void Show(std::function<void()> onDone);
  void Hide();
  void Ok();

  ISceneAudioController* Sfx() const { return _sfx; }

 protected:
  void Update(float dt) override;

 private:
  void ShowBtnOk(std::function<void()> onDone);

  std::vector<Guest> _guests;
  std::shared_ptr<const charbuilding::TChBuilderConfig> _config;
  ISceneAudioController* _sfx = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  std::optional<platform::Vec3> _btnPos;
  bool _nobodyServed = false;
};

}  // namespace tolu::kitchen::mirel

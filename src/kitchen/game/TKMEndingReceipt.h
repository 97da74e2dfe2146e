#pragma once
// The round's receipt: served and lost customers, ingredients used and wasted, tips, the perfect
// bonus and the total, printed up from below the screen in five jerks (each after a 0.3 s pause,
// each with a "paper" sound; the fifth only sounds). A perfect round then gets its stamp ("correct").
// The OK button rises into place when asked; OK deactivates the receipt and raises OnOk.

#include <functional>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
}

namespace tolu::kitchen::mirel {

struct TKGameEndingModel;
class TKMGameController;

class TKMEndingReceipt : public platform::Component {
 public:
  static constexpr const char* SfxPrint = "paper";
  static constexpr const char* SfxPerfect = "correct";
  // One print step: the share of the way, its pause and its motion, seconds.
  static constexpr float PrintStep = 0.25F;
  static constexpr float PrintPause = 0.3F;
  static constexpr float PrintMove = 0.3F;
  // The stamp and the OK button rise this many units of the receipt's own layout into place, in this many seconds; the stamp
  // grows by StampGrow of its scale on the way.
  static constexpr float Rise = 10.0F;
  static constexpr float RiseSeconds = 0.3F;
  static constexpr float StampGrow = 0.3F;

  // Scene data.
  platform::Image* imgBase = nullptr;
  platform::TextLabel* txtCustComplete = nullptr;
  platform::TextLabel* txtCustLeft = nullptr;
  platform::TextLabel* txtIngredUsed = nullptr;
  platform::TextLabel* txtIngredWasted = nullptr;
  platform::TextLabel* txtTips = nullptr;
  platform::TextLabel* txtPerfect = nullptr;
  platform::TextLabel* txtTotal = nullptr;
  platform::Image* btnOk = nullptr;
  platform::Image* imgPerfect = nullptr;
  std::function<void()> OnOk;

  // The round's tally and the scene's sound player.
  void Init(TKMGameController& gc);
  // The same from its parts (sfx may be null).
  void Init(const TKGameEndingModel& model, ISceneAudioController* sfx);
  // Prints the receipt up from just below the screen to its place; onDone (may be empty) follows the
  // last step (and the stamp of a perfect round).
  void Show(std::function<void()> onDone);
  // The OK button rises into place; then onDone (may be empty).
  void ShowBtnOk(std::function<void()> onDone);
  void Ok();

  bool IsPerfect() const { return _isPerfect; }

 protected:
  void Update(float dt) override;

 private:
  void PrintNext(platform::Vec3 start, platform::Vec3 end, std::function<void()> onDone);
  void Stamp(std::function<void()> onDone);
  // The local rest position a piece keeps while it moves.
  static platform::Vec3 RestOf(std::optional<platform::Vec3>& slot, const platform::Transform& tr);

  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec3 _initPos;
  float _curT = 0.0F;
  bool _isPerfect = false;
  ISceneAudioController* _sfx = nullptr;
  std::optional<platform::Vec3> _stampPos;
  std::optional<platform::Vec3> _btnPos;
  float _stampScale = 1.0F;
};

}  // namespace tolu::kitchen::mirel

#pragma once
// One part of a customer's portrait on the round's result screen (head, hair, eyes ...): the part's
// sprite "chars/parts/<part sprite><suffix>" in the part's colour, no larger than 285 units on its
// longer side; or, with dontLoadSprite, only the colour on the template's own image.

#include <string>

#include "characters/CharacterPartModel.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
}
namespace tolu::charbuilding {
class TChBuilderConfig;
}

namespace tolu::kitchen::mirel {

class TKMEndingResultCharPart : public platform::Component {
 public:
  static constexpr float MaxSide = 285.0F;

  // Scene data.
  std::string id;
  platform::Image* imgTarget = nullptr;
  std::string suffix;
  bool dontLoadSprite = false;

  // config may be null (every part white); a null partModel or a missing sprite hides the image.
  void Set(const charbuilding::TChBuilderConfig* config, const charbuilding::CharacterPartModelPtr& partModel);
};

}  // namespace tolu::kitchen::mirel

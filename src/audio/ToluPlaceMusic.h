#pragma once
// The music of a place: put on a scene's object (the menu, the select scene, the kitchen) or on a
// screen shown within one (the round's ending), it asks the global audio manager, when it starts, to
// crossfade to that place's track. Without an engine or an audio manager it does nothing.

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace tolu {

class ToluPlaceMusic : public platform::Component {
 public:
  // Clip name of the place's track under the manager's music folder (editor-set).
  std::string bgm;
  // When set, names the track instead of bgm, at the moment the place starts (the kitchen's depends
  // on the cuisine being played).
  std::function<std::string()> choose;

 protected:
  void Start() override;
};

}  // namespace tolu

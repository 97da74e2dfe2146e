#pragma once
// The desktop service's consent form: a full-screen question to a grown-up with a yes and a no
// button, shown at the first start; a tap on either answers. The answer is handed to the service,
// which remembers it.

#include "platform/ads/AdTypes.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {

class Scene;
class SceneObject;
struct HouseAdSettings;

class HouseConsentForm : public Component {
 public:
  static constexpr const char* kTitle = "A question for grown-ups";
  static constexpr const char* kQuestion =
      "Little Kitchen shows short ads for its own kitchens and games. May it show them?";

  // Builds and opens the form as a new root of scene; the form removes its object once answered.
  static HouseConsentForm& Open(Scene& scene, const HouseAdSettings& settings);

  // Raised once, with the answer.
  Event<ConsentAnswer> OnAnswered;
  // Raised when the form's object leaves its scene, however that came about.
  Event<> OnGone;

  // The yes (accept) or no button: closes the form and raises OnAnswered; false once answered.
  bool Answer(bool accept);
  // Closes the form without an answer.
  void Dismiss();
  bool IsAnswered() const { return _answered; }

  SceneObject* AcceptButton() const { return _accept; }
  SceneObject* DeclineButton() const { return _decline; }

 protected:
  void OnDestroy() override;

 private:
  bool _answered = false;
  SceneObject* _accept = nullptr;
  SceneObject* _decline = nullptr;
  ScopedConnection _taps[2];
};

}  // namespace platform

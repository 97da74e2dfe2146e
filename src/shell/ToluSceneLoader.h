#pragma once
// Scenes change behind a full-screen overlay. Load fades the overlay in (0.5 s, OutExpo), then runs
// the batch of tasks (the last one switches the scene); once every task has run the overlay fades out
// (0.5 s, InExpo) over the new scene and is deactivated. The loader is a global system on the engine,
// so the overlay stays up across the switch. An alpha above 0.9 shows as fully opaque.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Template.h"
#include "shell/NTaskQueue.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class CanvasGroup;
}

namespace tolu {

class ToluSceneLoader : public NTaskQueue {
 public:
  // The overlay's group alpha; its object is activated while a change runs.
  platform::CanvasGroup* canvasGroup = nullptr;

  static constexpr float kFadeSeconds = 0.5F;

  // The system's template "ToluSceneLoader": the loader with its overlay, a warm full-screen veil on a
  // canvas above every other.
  static platform::TemplatePtr Template();

  void InitSystem() override;
  void UpdateSystem(float dt) override;
  // Activates the overlay, keeps the batch and fades in; the batch is queued when the fade-in ends.
  // A Load during a running change restarts the fade-in and replaces the kept batch (which the queue
  // still refuses while its tasks run).
  void Load(std::vector<Task> tasks) override;
  // Fades out, then deactivates the overlay.
  void Hide();

  // The overlay's alpha as shown for a fade value: the value, or 1 above 0.9.
  static float ShownAlpha(float value) { return value > 0.9F ? 1.0F : value; }

 private:
  void Fade(float from, float to, bool in);

  std::optional<nuvo::InterpolationFloat> _lerp;
  std::vector<Task> _debts;
  platform::ScopedConnection _progressLink;
};

}  // namespace tolu

// The scene-change operations scenes call; each builds a batch for the loader: the optional act, then
// the switch.
namespace nuvo::NCoreExt {
void LoadScene(tolu::NTaskQueue& loader, const std::string& sceneName, std::function<void()> act = {});
// The active scene again.
void RestartScene(tolu::NTaskQueue& loader, std::function<void()> act = {});
// The scene before the active one (the engine remembers it).
void LoadPrevScene(tolu::NTaskQueue& loader, const NEngine& engine, std::function<void()> act = {});
}  // namespace nuvo::NCoreExt

#pragma once
// The alert view of a scene: a card over a soft veil with a title on an orange band, the text, and a
// green yes (ok) and a red no button, each with its icon and its word. It shows whatever the engine's
// alert hub is asked to show (nuvo::NAlertView does the listening).

#include "platform/scene/Template.h"

namespace platform {
class Scene;
}
namespace nuvo {
class NAlertView;
}

namespace content {

// Drawn above the scene's own canvases and below the busy indicator and the scene loader's overlay.
inline constexpr int kAlertSortingOrder = 8'000;

// The template "AlertView": a root canvas (1920 x 1080 reference, matched by height) carrying the
// NAlertView. Its buttons test their presses through the canvas's camera as it is when the view is
// built, so instantiate it after the scene's camera exists.
platform::TemplatePtr AlertViewTemplate();

// Instantiates the template as a root object of scene; returns its view.
nuvo::NAlertView& AddAlertView(platform::Scene& scene);

}  // namespace content

#pragma once
// The Sandbox scene (--scene Sandbox): one of each thing the presentation layer draws, on the kitchen
// wall. World: the wall itself, a burger stack ordered by sorting order (its bun tilted and draggable,
// its cheese tinted), a waving star flip-book and a particle burst. UI: the title label, a gradient
// hint card, a radial fill, a bar fill and a play button that shrinks while held and fires the burst.
// Laid out on a 1920 x 1080 reference; everything stays inside the part of the view that every aspect
// from 4:3 to 21:9 shows.

namespace platform {
class Scene;
}

namespace content {

// The scene's name, as --scene takes it.
inline constexpr const char* kSandboxScene = "Sandbox";

// Builds the scene's objects into scene. A sprite that cannot be loaded is logged as an error.
void BuildSandbox(platform::Scene& scene);

}  // namespace content

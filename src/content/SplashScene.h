#pragma once
// The splash scene "Splash", the first scene of the build: the studio's emblem on a warm glow, the
// game's name and its little mascot swinging in to a jingle, then on to the scene of build index 1.

namespace platform {
class Scene;
}

namespace content {

inline constexpr const char* kSplashScene = "Splash";

// Builds the scene's objects into scene (its scene starter included).
void BuildSplash(platform::Scene& scene);

}  // namespace content

#pragma once
// The kitchen scene "Game" (--scene Game): one round of the game system's current cuisine. The
// scene's camera keeps the kitchen's width in view on every screen shape; the HUD, the buttons and
// the pause panel are on a canvas with a 1920 x 1080 reference.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Scene;
struct InputEvent;
}  // namespace platform

namespace content {

// The scene's name, as --scene takes it.
inline constexpr const char* kGameScene = "Game";

// How the scene is played when a run asks for it (the command line): by a bot, for a number of rounds.
struct GameSceneOptions {
  // A bot plays: it reads the order from the bubble and taps the buttons through injectPointer.
  bool autoplay = false;
  // The bot's share of wrong taps, 0..1.
  float mistakes = 0.1F;
  // The bot taps with a finger (touch id 0) instead of the mouse.
  bool touch = false;
  // Rounds to play before quit runs; 0: no limit. After each round the scene is loaded again (see
  // toSelect).
  std::uint64_t rounds = 0;
  // The round pauses at this frame of the scene, as a tap on its pause button does (to look at the
  // pause panel); 0: never.
  std::uint64_t pauseAt = 0;
  // With autoplay, the bot leaves each round's ending for the select scene (home) with pointer taps,
  // as a player going through the whole game would; otherwise the rounds runner replays the kitchen.
  bool toSelect = false;
  // Queues a pointer event exactly as the backend queues a player's (screen pixels, y up).
  std::function<void(const platform::InputEvent&)> injectPointer;
  // Ends the run after this frame.
  std::function<void()> quit;
  // Rounds finished so far in this run, kept across the scene's reloads.
  std::shared_ptr<std::uint64_t> roundsPlayed = std::make_shared<std::uint64_t>(0);
};

// Builds the scene's objects into scene.
void BuildGame(platform::Scene& scene, const GameSceneOptions& options = {});

}  // namespace content

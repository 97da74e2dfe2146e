#pragma once
// The music of each place, by clip name under audio/bgm: one track for the menu and the select scene
// (and the character scenes reached from it, which keep it playing), one for each cuisine's kitchen,
// and one for the round's ending.

#include <string>

namespace content {

inline constexpr const char* kMenuMusic = "menu";
inline constexpr const char* kEndingMusic = "ending";

// "kitchen_<cuisine>" for the cuisine being played (the game system's); the menu's track when no
// cuisine is known (no engine or game system).
std::string KitchenMusic();

}  // namespace content

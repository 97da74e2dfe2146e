#pragma once
// What the characters say: each phrase is a sound (its id, the clip name) and a run of talking mouths
// (chars/parts/mouth_talk_a, _b, _c) mixed with the resting mouth, 0.08 to 0.14 s a frame.

#include <string>
#include <vector>

#include "characters/TalkingData.h"

namespace content {

inline constexpr const char* kTagGreetings = "greetings";
inline constexpr const char* kTagGrateful = "grateful";
inline constexpr const char* kTagProgress = "progress";
inline constexpr const char* kTagSad = "sad";

// A customer's phrases: tagged "greetings" (on arriving) and "grateful" (when served).
std::vector<tolu::TalkingData> CustomerPhrases();
// The kitchen chef's phrases: tagged "progress" (a right ingredient) and "sad" (a wrong one).
std::vector<tolu::TalkingData> ChefPhrases();
// Every sound the phrases name, in phrase order.
std::vector<std::string> PhraseSounds();

}  // namespace content

/*
 * Turns short frame strings into talking data, one animation frame per letter, and groups the
 * phrases into a customer list and a chef list. Both lists are built afresh on each call, mouth
 * sprites included, and PhraseSounds reads its ids from them, so a new phrase needs adding in one
 * place only.
 */
#include "content/characters/CharacterPhrases.h"

#include <initializer_list>

#include "platform/resources/Resources.h"

namespace content {
namespace {

// One frame letter: 'a', 'b', 'c' for the talking mouths, '-' for the resting mouth.
tolu::TalkingData Phrase(const char* id, const char* tag, std::string_view frames) {
  tolu::TalkingData phrase{id, tag, {}};
  for (const char frame : frames) {
    platform::SpritePtr sprite;
    // A '-' keeps the null sprite, which stands for the resting mouth; any other letter becomes
    // the end of a sprite name, so "ba-" loads mouth_talk_b, then mouth_talk_a, then nothing.
    if (frame != '-')
      sprite = platform::Resources::Load<platform::Sprite>(std::string("chars/parts/mouth_talk_") + frame);
    // Seven frames, as in "ba-cab-", last between 0.56 and 0.98 s in all.
    phrase.anims.push_back({sprite, nuvo::RangeData(0.08F, 0.14F)});
  }
  return phrase;
}

}  // namespace

std::vector<tolu::TalkingData> CustomerPhrases() {
  return {Phrase("greet_hello", kTagGreetings, "ba-cab-"), Phrase("greet_hi", kTagGreetings, "ca-b-"),
          Phrase("greet_yoohoo", kTagGreetings, "acbc-a-"), Phrase("thanks_yay", kTagGrateful, "cbc-"),
          Phrase("thanks_yummy", kTagGrateful, "bac-ca-"), Phrase("thanks_thank_you", kTagGrateful, "ab-cab-")};
}

std::vector<tolu::TalkingData> ChefPhrases() {
  return {Phrase("chef_yes", kTagProgress, "bc-"), Phrase("chef_good", kTagProgress, "ab-c-"),
          Phrase("chef_yum", kTagProgress, "ca-b-"), Phrase("chef_oops", kTagSad, "ab-a-"),
          Phrase("chef_uh_oh", kTagSad, "a-ba-")};
}

std::vector<std::string> PhraseSounds() {
  std::vector<std::string> sounds;
  // Customer ids come first, then the chef's: eleven names, from "greet_hello" to "chef_uh_oh".
  for (const auto& list : {CustomerPhrases(), ChefPhrases()})
    for (const tolu::TalkingData& phrase : list) sounds.push_back(phrase.id);
  return sounds;
}

}  // namespace content

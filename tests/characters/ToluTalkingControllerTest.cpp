// Talking: phrases by id and tag, the frames in order with their drawn durations, the sound, and a
// phrase replacing another.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "characters/ToluTalkingController.h"
#include "platform/device/Random.h"
#include "platform/render/Texture.h"

namespace {

using tolu::TalkingData;
using tolu::ToluTalkingController;

// Steps a talking controller by hand and checks which frames, sounds and end events come out, and
// when. The fixture's Make builds the controller around a fake sound player that logs names, then
// subscribes to its events: sprite names are appended to one string and ends are counted. As
// sprites are named by a single letter, a whole run of frames compares as a short word such as
// "abc". Make has to come before Run, since the controller pointer is null until then.
class FakeSfx : public tolu::ISceneAudioController {
 public:
  void InitSceneController(nuvo::ISceneStarter&) override {}
  bool Play(const std::string& name) override {
    played.push_back(name);
    return true;
  }
  void Stop() override {}
  std::vector<std::string> played;
};

// Frames are sprites named by letter, each shown for a fixed time unless a range is given.
platform::SpritePtr Letter(char c) {
  // The map outlives the tests, so a letter has the same sprite throughout the run. Indexing adds
  // a null entry on first use, and the reference lets the next line fill it in place.
  static std::map<char, platform::SpritePtr> sprites;
  auto& s = sprites[c];
  if (!s) s = platform::Sprite::Create(platform::Texture::Create(1, 1), std::string(1, c));
  return s;
}
// Gives all the letters one fixed duration, so "ab" at the default lasts 0.2 s.
TalkingData Phrase(const char* id, const char* tag, std::string_view frames, float seconds = 0.1F) {
  TalkingData phrase{id, tag, {}};
  for (const char c : frames) phrase.anims.push_back({Letter(c), nuvo::RangeData(seconds)});
  return phrase;
}

class TalkingTest : public ::testing::Test {
 protected:
  void Make(std::vector<TalkingData> data) {
    talk = std::make_unique<ToluTalkingController>(std::move(data), &sfx);
    talk->OnChangeSprite.AddForever([this](const platform::SpritePtr& s) { shown += s ? s->Name() : "-"; });
    talk->OnDone.AddForever([this] { ++done; });
  }
  // Steps t seconds in 0.01 s frames.
  void Run(float t) {
    for (int i = 0; i < static_cast<int>(t * 100.0F + 0.5F); ++i) talk->Update(0.01F);
  }

  // Declared before the controller, so it is destroyed after the object that was given its
  // address.
  FakeSfx sfx;
  std::unique_ptr<ToluTalkingController> talk;
  std::string shown;
  int done = 0;
};

TEST_F(TalkingTest, UnknownIdsAndTagsPlayNothing) {
  Make({Phrase("hello", "greetings", "ab")});
  EXPECT_FALSE(talk->Play("bye"));
  EXPECT_FALSE(talk->PlayRandomByTag("grateful"));
  EXPECT_EQ(talk->GetFromTag("grateful"), nullptr);
  // A second of stepping would bring out a phrase that had started in spite of the false results.
  Run(1.0F);
  EXPECT_TRUE(sfx.played.empty());
  EXPECT_EQ(shown, "");
  EXPECT_EQ(done, 0);
}

TEST_F(TalkingTest, APhraseShowsEachFrameForItsDurationThenEndsOnce) {
  Make({{"hello", "greetings", {{Letter('a'), nuvo::RangeData(0.1F)}, {Letter('b'), nuvo::RangeData(0.2F)},
                                 {Letter('c'), nuvo::RangeData(0.05F)}}}});
  ASSERT_TRUE(talk->Play("hello"));
  EXPECT_EQ(sfx.played, std::vector<std::string>{"hello"});
  EXPECT_EQ(shown, "a") << "the first frame shows at once";
  Run(0.095F);
  EXPECT_EQ(shown, "a");
  // Two more steps carry the clock past the 0.1 s of the first frame.
  Run(0.02F);
  EXPECT_EQ(shown, "ab");
  EXPECT_EQ(talk->CurIdx(), 1);
  Run(0.2F);
  EXPECT_EQ(shown, "abc");
  EXPECT_EQ(done, 0);
  // The durations add up to 0.35 s and about 0.37 s has now been stepped, which leaves room for
  // frames that end a step late.
  Run(0.06F);
  EXPECT_EQ(done, 1) << "after the sum of the durations (give or take a frame each)";
  EXPECT_EQ(talk->CurIdx(), 0);
  EXPECT_EQ(talk->CurPlaying(), nullptr);
  // Another second shows that the phrase neither loops nor reports its end twice.
  Run(1.0F);
  EXPECT_EQ(shown, "abc");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sfx.played.size(), 1U);
}

TEST_F(TalkingTest, DurationsAreDrawnAfreshEachTimeAFrameShows) {
  platform::Random::Seed(4);
  talk = std::make_unique<ToluTalkingController>(
      std::vector<TalkingData>{{"hm", "t", {{Letter('a'), nuvo::RangeData(0.1F, 0.3F)}}}}, &sfx);
  int ended = 0;
  talk->OnDone.AddForever([&] { ++ended; });
  std::vector<int> frames;
  for (int i = 0; i < 20; ++i) {
    talk->Play("hm");
    int n = 0;
    while (ended == i) {
      talk->Update(0.001F);
      ++n;
    }
    EXPECT_GE(n, 100);
    EXPECT_LE(n, 302);
    frames.push_back(n);
  }
  EXPECT_NE(*std::min_element(frames.begin(), frames.end()), *std::max_element(frames.begin(), frames.end()));
}

TEST_F(TalkingTest, ANewPhraseReplacesTheRunningOneAtOnce) {
  Make({Phrase("long", "a", "12345"), Phrase("short", "b", "xy")});
  talk->Play("long");
  // At 0.1 s a frame, the fourth is on show from 0.3 to 0.4 s.
  Run(0.35F);
  EXPECT_EQ(shown, "1234");
  talk->Play("short");
  EXPECT_EQ(shown, "1234x");
  EXPECT_EQ(sfx.played, (std::vector<std::string>{"long", "short"}));
  Run(1.0F);
  EXPECT_EQ(shown, "1234xy") << "the replaced phrase's remaining frames never come";
  EXPECT_EQ(done, 1) << "and neither does its end";
}

TEST_F(TalkingTest, PhrasesByIdAndTag) {
  Make({Phrase("hello", "greetings", "a"), Phrase("hi", "greetings", "b"), Phrase("thanks", "grateful", "c"),
        Phrase("hello", "greetings", "d")});
  ASSERT_NE(talk->GetFromTag("greetings"), nullptr);
  // The tag keeps both phrases called hello, although playing by id reaches just the later one.
  EXPECT_EQ(talk->GetFromTag("greetings")->size(), 3U);
  talk->Play("hello");
  EXPECT_EQ(shown, "d") << "a later phrase with the same id replaces the earlier";

  platform::Random::Seed(8);
  std::map<std::string, int> picks;
  for (int i = 0; i < 900; ++i) {
    ASSERT_TRUE(talk->PlayRandomByTag("greetings"));
    // A phrase's id is also the name of its sound, so the last sound logged tells which phrase was
    // picked.
    ++picks[sfx.played.back()];
  }
  // An even draw gives 900 * 2/3 = 600 with a standard deviation of about 14, so 80 is a wide
  // margin.
  EXPECT_NEAR(picks["hello"], 600, 80) << "two of the three greetings are called hello";
  EXPECT_NEAR(picks["hi"], 300, 80);
  EXPECT_EQ(picks.count("thanks"), 0U);
}

TEST_F(TalkingTest, APhraseWithoutFramesEndsAtOnceAndASilentControllerStillTalks) {
  Make({{"mute", "t", {}}});
  EXPECT_TRUE(talk->Play("mute"));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(shown, "");

  ToluTalkingController silent({Phrase("hello", "greetings", "ab")}, nullptr);
  std::string frames;
  silent.OnChangeSprite.AddForever([&](const platform::SpritePtr& s) { frames += s->Name(); });
  EXPECT_TRUE(silent.PlayRandomByTag("greetings"));
  for (int i = 0; i < 30; ++i) silent.Update(0.01F);
  EXPECT_EQ(frames, "ab");
}

TEST_F(TalkingTest, AHandlerMayStartAnotherPhraseFromTheEnd) {
  Make({Phrase("one", "t", "a"), Phrase("two", "t", "b")});
  talk->OnDone.AddForever([this] {
    if (done == 1) talk->Play("two");
  });
  talk->Play("one");
  Run(0.5F);
  EXPECT_EQ(shown, "ab");
  EXPECT_EQ(done, 2);
}

}  // namespace

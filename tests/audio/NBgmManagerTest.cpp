// The music playlists of the framework's audio system, driven by real scene loads through the
// engine: tracks in turn, the playlist chosen at each scene change, a missing track skipped.

#include "audio/NBgmManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioTestFixture.h"
#include "audio/NAudioSystem.h"
#include "audio/NCoreExtAudio.h"
#include "audio/NSound.h"

namespace {

using nuvo::BgmsData;
using nuvo::NBgmManager;

BgmsData Playlist(std::string scene, std::vector<std::string> tracks, bool isGlobal = false) {
  BgmsData data;
  data.sceneName = std::move(scene);
  data.isGlobal = isGlobal;
  for (std::string& t : tracks) data.bgms.push_back({std::move(t), 0});
  return data;
}

class NBgmManagerTest : public lktest::AudioTest {
 protected:
  NBgmManager& StartBgm(std::vector<BgmsData> playlists) {
    nuvo::NEngine& engine = Start({nuvo::NAudioSystem::Template(std::move(playlists))});
    NBgmManager* bgm = nuvo::NCoreExt::GetBgmManager(engine);
    EXPECT_NE(bgm, nullptr);
    return *bgm;
  }
  // What the music channel sounds: its clip name, "" when silent.
  std::string Music() const { return device->Plays().empty() ? "" : device->Plays().front().clip->name; }
  platform::PlayId MusicId() const { return device->Plays().empty() ? platform::kNoPlay : device->Plays().front().id; }
};

// one (16 frames), two (24), three (32): each ends on its last frame and the next starts one frame
// later, then the playlist starts over.
TEST_F(NBgmManagerTest, APlaylistPlaysItsTracksInTurnAndStartsOver) {
  StartBgm({Playlist("Menu", {"one", "two", "three"})});
  Load("Menu");
  std::vector<std::pair<int, std::string>> starts = {{0, Music()}};
  platform::PlayId last = MusicId();
  for (int frame = 1; frame <= 100; ++frame) {
    Step();
    if (MusicId() != last && MusicId() != platform::kNoPlay) starts.emplace_back(frame, Music());
    last = MusicId();
  }
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "one"}, {17, "two"}, {42, "three"}, {75, "one"}, {92, "two"}};
  EXPECT_EQ(starts, expected);
  ASSERT_EQ(device->Plays().size(), 1U) << "one music channel";
  EXPECT_FALSE(device->Plays().front().loop);
}

// What sounds after each scene load, and whether the load started it anew. Nothing plays before
// the first scene whose playlist matches ("Boot" has none unless a global one exists).
TEST_F(NBgmManagerTest, APlaylistIsChosenOnlyWhenASceneWithItsOwnLoads) {
  const struct {
    const char* label;
    std::vector<BgmsData> playlists;
    std::vector<std::string> loads;
    std::vector<std::string> music;  // after each load
    std::vector<bool> restarted;     // the load started a new play
  } cases[] = {
      {"a scene without a playlist keeps the music", {Playlist("Menu", {"theme"})},
       {"Menu", "Select", "Game"}, {"theme", "theme", "theme"}, {true, false, false}},
      {"reloading the scene keeps the track", {Playlist("Menu", {"theme"})},
       {"Menu", "Menu"}, {"theme", "theme"}, {true, false}},
      {"another scene's playlist replaces it", {Playlist("Menu", {"theme"}), Playlist("Game", {"three"})},
       {"Menu", "Select", "Game"}, {"theme", "theme", "three"}, {true, false, true}},
      {"a global playlist, once playing, is never replaced",
       {Playlist("Menu", {"theme"}), Playlist("", {"three"}, true)},
       {"Menu", "Game"}, {"three", "three"}, {false, false}},
      {"silence until a scene with a playlist", {Playlist("Game", {"theme"})},
       {"Menu", "Game"}, {"", "theme"}, {false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::SceneManager fresh;  // a new run: a new engine and a new silent device
    auto silent = std::make_unique<platform::SilentAudioDevice>();
    device = silent.get();
    platform::AudioDevice::Install(std::move(silent));
    int buildIndex = 1;
    for (const char* name : {"Menu", "Select", "Game"}) fresh.Register(name, buildIndex++, {});
    fresh.Register("Boot", 0, [&c](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          nuvo::NAudioSystem::Template(c.playlists)};
    });
    fresh.LoadSceneNow("Boot");
    for (std::size_t i = 0; i < c.loads.size(); ++i) {
      SCOPED_TRACE("load " + c.loads[i]);
      const platform::PlayId before = MusicId();
      fresh.LoadSceneNow(c.loads[i]);
      EXPECT_EQ(Music(), c.music[i]);
      EXPECT_EQ(MusicId() != before, c.restarted[i]);
      for (int f = 0; f < 4; ++f) {  // a few frames, well inside every track
        device->Update(kDt);
        fresh.Update(kDt);
        fresh.EndFrame();
      }
    }
  }
}

// A track without a clip leaves the channel taken for a frame, is dropped the next, and the one
// after it starts the following track.
TEST_F(NBgmManagerTest, ATrackWithoutAClipIsSkipped) {
  StartBgm({Playlist("Menu", {"one", "nosuch", "two"})});
  Load("Menu");
  Step(16);
  EXPECT_EQ(Music(), "");
  Step(2);
  EXPECT_EQ(Music(), "");
  Step();
  EXPECT_EQ(Music(), "two");
}

TEST_F(NBgmManagerTest, VolumeChangesTheSoundingTrackAtOnce) {
  NBgmManager& bgm = StartBgm({Playlist("Menu", {"one", "two"})});
  Load("Menu");
  bgm.SetVolume(0.25F);
  EXPECT_FLOAT_EQ(device->Plays().front().volume, 0.25F);
  EXPECT_FLOAT_EQ(bgm.Volume(), 0.25F);
  Step(17);
  ASSERT_EQ(Music(), "two");
  EXPECT_FLOAT_EQ(device->Plays().front().volume, 0.25F) << "the next track keeps it";
}

}  // namespace

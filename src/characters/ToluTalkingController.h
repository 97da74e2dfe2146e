#pragma once
// Plays one phrase at a time: its sound, then its mouth frames, each for a freshly drawn duration,
// reporting every frame's sprite (OnChangeSprite) and the end of the phrase (OnDone). A phrase started
// while another plays replaces it at once; the replaced one's frames and OnDone never come. Ids and
// tags are compared exactly. Stepped by its owner with Update(dt).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "characters/TalkingData.h"
#include "core/PeriodicTimer.h"
#include "platform/base/Event.h"

namespace tolu {

class ToluTalkingController {
 public:
  // Raised with each frame's sprite as it is shown.
  platform::Event<const platform::SpritePtr&> OnChangeSprite;
  // Raised once a phrase has shown its last frame (at once for a phrase without frames).
  platform::Event<> OnDone;

  // Phrases by id (a later one with the same id replaces the earlier) and by tag (in given order);
  // sfx plays their sounds and may be nullptr (silent).
  ToluTalkingController(std::vector<TalkingData> allData, ISceneAudioController* sfx);
  ToluTalkingController(const ToluTalkingController&) = delete;
  ToluTalkingController& operator=(const ToluTalkingController&) = delete;

  // Plays the phrase with that id; false (and nothing happens) when there is none.
  bool Play(const std::string& id);
  // Plays a uniformly picked phrase of the tag; false (and nothing happens) when the tag has none.
  bool PlayRandomByTag(const std::string& tag);
  // The tag's phrases, or nullptr when it has none.
  const std::vector<TalkingData*>* GetFromTag(const std::string& tag) const;
  // Advances the running frame by dt seconds; nothing when no phrase runs.
  void Update(float dt);

  // The phrase being played, or nullptr between phrases.
  const TalkingData* CurPlaying() const { return _curPlaying; }
  // Index of the frame shown; 0 between phrases.
  int CurIdx() const { return _curIdx; }

 private:
  void PlayPhrase(TalkingData& phrase);
  void ShowFrame();
  void OnFrameDone();

  std::vector<std::unique_ptr<TalkingData>> _all;  // owned, stable addresses
  std::map<std::string, TalkingData*> _data;
  std::map<std::string, std::vector<TalkingData*>> _tags;
  int _curIdx = 0;
  TalkingData* _curPlaying = nullptr;
  std::unique_ptr<nuvo::PeriodicTimer> _timer;
  ISceneAudioController* _sfx = nullptr;
};

}  // namespace tolu

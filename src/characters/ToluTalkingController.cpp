#include "characters/ToluTalkingController.h"

#include <utility>

#include "core/ListExt.h"

namespace tolu {

ToluTalkingController::ToluTalkingController(std::vector<TalkingData> allData, ISceneAudioController* sfx)
    : _sfx(sfx) {
  for (TalkingData& data : allData) {
    _all.push_back(std::make_unique<TalkingData>(std::move(data)));
    TalkingData* phrase = _all.back().get();
    // A repeated id redirects this entry to the later phrase, but the earlier one stays in its
    // tag's list and can still be picked at random.
    _data[phrase->id] = phrase;
    _tags[phrase->tag].push_back(phrase);
  }
}

bool ToluTalkingController::Play(const std::string& id) {
  const auto found = _data.find(id);
  if (found == _data.end()) return false;
  PlayPhrase(*found->second);
  return true;
}

bool ToluTalkingController::PlayRandomByTag(const std::string& tag) {
  const std::vector<TalkingData*>* phrases = GetFromTag(tag);
  if (phrases == nullptr) return false;
  // GetFromTag returns null for an empty list, so there is something to pick from here.
  PlayPhrase(**nuvo::ListExt::PickRandom(*phrases));
  return true;
}

const std::vector<TalkingData*>* ToluTalkingController::GetFromTag(const std::string& tag) const {
  const auto found = _tags.find(tag);
  return found != _tags.end() && !found->second.empty() ? &found->second : nullptr;
}

void ToluTalkingController::Update(float dt) {
  if (_timer) _timer->Update(dt);
}

void ToluTalkingController::PlayPhrase(TalkingData& phrase) {
  _curPlaying = &phrase;
  _curIdx = 0;
  _timer.reset();
  if (_sfx != nullptr) _sfx->Play(phrase.id);
  ShowFrame();
}

void ToluTalkingController::ShowFrame() {
  if (_curPlaying == nullptr || static_cast<std::size_t>(_curIdx) >= _curPlaying->anims.size()) {
    // The state is cleared before OnDone, so a handler may start the next phrase at once without
    // having it wiped afterwards.
    _curIdx = 0;
    _curPlaying = nullptr;
    _timer.reset();
    OnDone.Invoke();
    return;
  }
  TalkAnimData& frame = _curPlaying->anims[static_cast<std::size_t>(_curIdx)];
  const float duration = frame.duration.GetRand();
  const platform::SpritePtr sprite = frame.sprite;
  // The timer first: a handler that starts another phrase replaces it, and this frame's timer with it.
  _timer = std::make_unique<nuvo::PeriodicTimer>(duration, 1, [this] { OnFrameDone(); });
  OnChangeSprite.Invoke(sprite);
}

void ToluTalkingController::OnFrameDone() {
  _curIdx += 1;
  ShowFrame();
}

}  // namespace tolu

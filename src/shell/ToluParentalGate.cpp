#include "shell/ToluParentalGate.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "audio/IGlobalAudioManager.h"
#include "core/NEngine.h"
#include "platform/app/AppEvents.h"
#include "platform/base/Log.h"
#include "platform/os/LinkOpener.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/NLocaleSystem.h"

namespace tolu {

platform::TemplatePtr ToluParentalGate::Template(std::function<void(ToluParentalGate& gate)> buildView) {
  return platform::Template::Create("ToluParentalGate",
                                    [buildView = std::move(buildView)](platform::SceneObject& root) {
                                      auto& gate = root.AddComponent<ToluParentalGate>();
                                      if (buildView) buildView(gate);
                                    });
}

ToluParentalGate* ToluParentalGate::Instance() {
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  return engine != nullptr ? engine->GetSystem<ToluParentalGate>(false) : nullptr;
}

bool ToluParentalGate::OpenLink(const std::string& url) {
  if (url.empty()) return false;
  if (const std::string why = platform::LinkOpener::RefusalReason(url); !why.empty()) {
    platform::Log::Warn("Link not offered: {}", why);
    return false;
  }
  ToluParentalGate* gate = Instance();
  if (gate == nullptr) {
    platform::Log::Warn("Link not offered: there is no parental gate to ask first");
    return false;
  }
  return gate->Ask([url] { platform::LinkOpener::Open(url); });
}

void ToluParentalGate::InitSystem() {
  if (view != nullptr) view->SetActive(false);
}

void ToluParentalGate::StartSystem(nuvo::NEngine& gameEngine) {
  _locale = gameEngine.GetSystem<nuvo::NLocaleSystem>(false);
  _sfx = gameEngine.GetSystem<IGlobalAudioManager>(false);
  _keys.clear();
  _keys.emplace_back(platform::AppEvents::OnDigitKey.Add([this](int digit) { EnterDigit(digit); }));
  _keys.emplace_back(platform::AppEvents::OnBackKey.Add([this] { Close(); }));
}

bool ToluParentalGate::IsOpen() const { return view != nullptr && view->ActiveSelf(); }

bool ToluParentalGate::Ask(std::function<void()> onPassed) {
  if (view == nullptr || IsOpen()) return false;
  for (int& digit : _code) digit = platform::Random::Range(0, DigitCount);
  std::shuffle(_keypad.begin(), _keypad.end(), platform::Random::Engine());
  _entered = 0;
  _right = true;
  _onPassed = std::move(onPassed);
  view->SetActive(true);
  Render();
  Play(SfxOpen);
  OnShown.Invoke(true);
  return true;
}

int ToluParentalGate::KeyDigit(int keyIndex) const {
  if (keyIndex < 0 || keyIndex >= DigitCount) return -1;
  return _keypad[static_cast<std::size_t>(keyIndex)];
}

int ToluParentalGate::KeyOf(int digit) const {
  const auto it = std::find(_keypad.begin(), _keypad.end(), digit);
  return it != _keypad.end() ? static_cast<int>(it - _keypad.begin()) : -1;
}

void ToluParentalGate::TapKey(int keyIndex) { EnterDigit(KeyDigit(keyIndex)); }

void ToluParentalGate::EnterDigit(int digit) {
  if (!IsOpen() || digit < 0 || digit >= DigitCount) return;
  Play(SfxKey);
  // Every digit is taken before the answer is judged, so the card never tells which one was wrong.
  if (_code[static_cast<std::size_t>(_entered)] != digit) _right = false;
  ++_entered;
  if (_entered < CodeLength) {
    Render();
    return;
  }
  Finish(_right);
}

void ToluParentalGate::Close() {
  if (IsOpen()) Finish(false);
}

void ToluParentalGate::Finish(bool passed) {
  std::function<void()> run = std::exchange(_onPassed, nullptr);
  view->SetActive(false);
  OnShown.Invoke(false);
  if (passed && run) run();
}

std::string ToluParentalGate::Text(const std::string& key, const char* fallback) const {
  return _locale != nullptr ? _locale->GetTextOr(key, fallback) : fallback;
}

std::string ToluParentalGate::ChallengeText() const {
  std::string words;
  for (std::size_t i = 0; i < _code.size(); ++i) {
    if (i > 0) words += ", ";
    const int digit = _code[i];
    words += Text(DigitKeyPrefix + std::to_string(digit), DigitTexts[static_cast<std::size_t>(digit)]);
  }
  return words;
}

void ToluParentalGate::Render() {
  if (txtTitle != nullptr) txtTitle->text = Text(TitleKey, TitleText);
  if (txtPrompt != nullptr) txtPrompt->text = Text(PromptKey, PromptText);
  if (txtChallenge != nullptr) txtChallenge->text = ChallengeText();
  for (std::size_t i = 0; i < keyLabels.size() && i < _keypad.size(); ++i)
    if (keyLabels[i] != nullptr) keyLabels[i]->text = std::to_string(_keypad[i]);
  for (std::size_t i = 0; i < entryMarks.size(); ++i)
    if (entryMarks[i] != nullptr) entryMarks[i]->Owner().SetActive(static_cast<int>(i) < _entered);
}

void ToluParentalGate::Play(const char* sfx) const {
  if (_sfx != nullptr) _sfx->Play(sfx);
}

}  // namespace tolu

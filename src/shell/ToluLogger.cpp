#include "shell/ToluLogger.h"

#include <fmt/core.h>
#include <utility>

#include "platform/base/Log.h"
#include "platform/device/Memory.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace tolu {

void ToluLogger::StartSystem(nuvo::NEngine& gameEngine) {
  (void)gameEngine;
  if (!isEnabled) return;
  if (templateTxt) {
    platform::SceneObject& label = platform::Instantiate(templateTxt, &Owner());
    _txt = label.GetComponentInChildren<platform::TextLabel>(true);
  }
  if (_txt == nullptr) platform::Log::Warn("ToluLogger: the label template has no text label; no overlay");
  // Sampling starts even without a label, so GetLogs still reports the memory.
  _recording = true;
  _systemUsedMemoryRec = platform::Memory::UsedBytes();
  Refresh();
}

void ToluLogger::AddLog(std::string txt) {
  _logs.push_back(std::move(txt));
  Refresh();
}

std::string ToluLogger::GetLogs() const {
  std::string text;
  if (_systemUsedMemoryRec) text += fmt::format("SysMem:{} MB\n", *_systemUsedMemoryRec / 1048576U);
  for (const std::string& line : _logs) text += line + "\n";
  return text;
}

void ToluLogger::Update(float dt) {
  (void)dt;
  if (!isEnabled || !_recording) return;
  _systemUsedMemoryRec = platform::Memory::UsedBytes();
  Refresh();
}

void ToluLogger::Refresh() {
  if (isEnabled && _txt != nullptr) _txt->text = GetLogs();
}

}  // namespace tolu

#pragma once
// An optional on-screen debug overlay: the process's used memory and the lines added with AddLog,
// refreshed every frame. Disabled, it creates no label and does no per-frame work; the lines are
// still kept.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class TextLabel;
}

namespace tolu {

class ToluLogger : public platform::Component, public nuvo::ISystem {
 public:
  // The overlay's label, built as a child of the logger when enabled (editor-set).
  platform::TemplatePtr templateTxt;
  // Whether the overlay shows at all (editor-set); read when the system starts.
  bool isEnabled = false;

  void InitSystem() override {}
  // When enabled: builds the label from templateTxt and starts recording "System Used Memory".
  void StartSystem(nuvo::NEngine& gameEngine) override;
  void UpdateSystem(float dt) override { (void)dt; }

  // Appends a line; an enabled overlay shows it at once.
  void AddLog(std::string txt);
  // "SysMem:<used memory in whole MiB> MB\n" while memory is recorded, then every line followed
  // by "\n", in the order added.
  std::string GetLogs() const;

  // The overlay's label; nullptr when disabled or when the template has none.
  platform::TextLabel* Label() const { return _txt; }

 protected:
  // Runs after every system's update (the logger is a child of the engine object): takes this
  // frame's memory sample and refreshes the label.
  void Update(float dt) override;

 private:
  void Refresh();

  platform::TextLabel* _txt = nullptr;
  bool _recording = false;
  // The last sample of "System Used Memory", bytes (a recorder of capacity 1); none when not
  // recording or where the platform has no counter.
  std::optional<std::uint64_t> _systemUsedMemoryRec;
  std::vector<std::string> _logs;
};

}  // namespace tolu

/*
 * Keeps one table of layer names and values for the whole process, sorted by value. Register
 * refuses a taken name or value and restores the order after adding; Append relies on that order,
 * and the lookups scan the table from the front.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace platform {

namespace {
// Built on first use, so layers can be registered even during static initialisation.
std::vector<std::pair<std::string, int>>& Table() {
  static std::vector<std::pair<std::string, int>> table{{"Default", SortingLayers::kDefault}};
  return table;
}
}  // namespace

bool SortingLayers::Register(std::string name, int value) {
  auto& t = Table();
  for (const auto& [n, v] : t)
    if (n == name || v == value) return false;
  t.emplace_back(std::move(name), value);
  std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return true;
}

int SortingLayers::Append(std::string name) {
  if (auto existing = ValueOf(name)) return *existing;
  // With layers at 0 and 5 the new one gets 6. The table is never empty, as nothing removes
  // "Default".
  const int value = Table().back().second + 1;  // sorted: the back is the highest
  Register(std::move(name), value);
  return value;
}

std::optional<int> SortingLayers::ValueOf(std::string_view name) {
  for (const auto& [n, v] : Table())
    if (n == name) return v;
  return std::nullopt;
}

std::string SortingLayers::NameOf(int value) {
  for (const auto& [n, v] : Table())
    if (v == value) return n;
  return {};
}

std::vector<std::pair<std::string, int>> SortingLayers::All() { return Table(); }

void SortingLayers::Reset() { Table() = {{"Default", kDefault}}; }

}  // namespace platform

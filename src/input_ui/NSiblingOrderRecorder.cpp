/*
 * Takes a snapshot of a tree's child order on construction and restores it on Reset. Collect fills
 * _records, parents before children. Reset uses Gather to index the current tree and checks each
 * recorded pointer against that index before following it. The snapshot is not updated afterwards,
 * so repeated resets aim for the same order.
 */
#include "input_ui/NSiblingOrderRecorder.h"

#include <unordered_map>
#include <utility>

#include "platform/scene/SceneObject.h"

namespace nuvo {

namespace {

using LiveSet = std::unordered_map<const platform::SceneObject*, const std::string*>;

void Gather(platform::SceneObject& node, LiveSet& out) {
  // Stores a pointer to the node's own name, so the set is usable only while the tree lives; Reset
  // builds a new one each time.
  out.emplace(&node, &node.Name());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Gather(*node.GetChild(i), out);
}

}  // namespace

NSiblingOrderRecorder::NSiblingOrderRecorder(platform::SceneObject& root) : _root(&root) { Collect(root); }

void NSiblingOrderRecorder::Collect(platform::SceneObject& node) {
  Record record{{&node, node.Name()}, {}};
  record.children.reserve(node.ChildCount());
  for (std::size_t i = 0; i < node.ChildCount(); ++i)
    record.children.push_back({node.GetChild(i), node.GetChild(i)->Name()});
  _records.push_back(std::move(record));
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.GetChild(i));
}

void NSiblingOrderRecorder::Reset() {
  // Which recorded objects are still in the tree, found without touching any that may be gone.
  LiveSet live;
  Gather(*_root, live);
  const auto present = [&](const Entry& e) {
    const auto it = live.find(e.obj);
    return it != live.end() && *it->second == e.name;
  };
  for (const Record& record : _records) {
    if (!present(record.node)) continue;
    std::size_t position = 0;
    for (const Entry& child : record.children) {
      if (!present(child) || child.obj->Parent() != record.node.obj) continue;
      // The position advances only for children still present, leaving no gaps: if B is gone from
      // A, B, C, then A gets 0 and C gets 1.
      child.obj->SetSiblingIndex(position++);
    }
  }
}

}  // namespace nuvo

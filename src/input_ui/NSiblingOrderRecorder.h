#pragma once
// Remembers the order of the children under every node of a scene-object tree and puts it back.
// Only what is still there is touched: a recorded object that left the tree, or a child that moved
// to another parent, is skipped. An object counts as still there when an object of the tree has its
// address and its name (the address alone could be a new object built where a destroyed one was).
// The root must outlive the recorder.

#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace nuvo {

class NSiblingOrderRecorder {
 public:
  // Records the whole tree under root: root first, then depth first in child order.
  explicit NSiblingOrderRecorder(platform::SceneObject& root);

  // Moves every recorded child back to its recorded position under its parent, records in order.
  void Reset();

 private:
  struct Entry {
    platform::SceneObject* obj = nullptr;  // never followed unless found in the live tree
    std::string name;
  };
  struct Record {
    Entry node;
    std::vector<Entry> children;
  };
  void Collect(platform::SceneObject& node);

  platform::SceneObject* _root;
  std::vector<Record> _records;
};

}  // namespace nuvo

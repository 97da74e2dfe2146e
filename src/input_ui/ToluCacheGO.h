#pragma once
// A cache of UI items copied from one template item: it hands items out (Release) and takes them all
// back at once (Retain), reusing idle items oldest first before it copies the template again. The
// template's object must have been built from a template, since copies are rebuilt from it; the
// copies live under the parent given at construction and belong to the scene.

#include <deque>
#include <functional>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace tolu {

template <class T>
class ToluCacheGO {
 public:
  using ItemAction = std::function<void(T&)>;

  // Fired for every newly created item.
  platform::Event<T&> OnCreate;

  ToluCacheGO(T& templateItem, platform::SceneObject* parent) : _template(&templateItem), _parent(parent) {}

  // Items handed out, in the order they were.
  const std::vector<T*>& ActiveItems() const { return _activeItems; }
  std::size_t IdleCount() const { return _poolItems.size(); }

  // Creates count new copies under the parent and hands each to OnCreate, then to eachItem (if given).
  // The copies are not queued: they belong to the caller.
  void Reserve(int count, const ItemAction& eachItem = {}) {
    for (int i = 0; i < count; ++i) {
      T* item = Create();
      if (item != nullptr && eachItem) eachItem(*item);
    }
  }

  // The oldest idle item, or a new copy (OnCreate fires for it); nullptr when the copy failed.
  T* GetOrCreate() {
    if (!_poolItems.empty()) {
      T* item = _poolItems.front();
      _poolItems.pop_front();
      return item;
    }
    return Create();
  }

  // Hands an item out: GetOrCreate(), listed as active, then passed to theItem (if given).
  T* Release(const ItemAction& theItem = {}) {
    T* item = GetOrCreate();
    if (item == nullptr) return nullptr;
    _activeItems.push_back(item);
    if (theItem) theItem(*item);
    return item;
  }

  // Takes every active item back in order: each is passed to eachItem (if given) and queued as idle.
  void Retain(const ItemAction& eachItem = {}) {
    std::vector<T*> items;
    items.swap(_activeItems);
    for (T* item : items) {
      if (eachItem) eachItem(*item);
      _poolItems.push_back(item);
    }
  }

 private:
  T* Create() {
    platform::SceneObject* copy = platform::Clone(_template->Owner(), _parent);
    T* item = copy != nullptr ? copy->template GetComponent<T>() : nullptr;
    if (item != nullptr) OnCreate.Invoke(*item);
    return item;
  }

  std::vector<T*> _activeItems;
  std::deque<T*> _poolItems;
  T* _template;
  platform::SceneObject* _parent;
};

}  // namespace tolu

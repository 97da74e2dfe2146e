#pragma once
// Idle objects queued per id (first in, first out) and the list of objects handed out (oldest first).
// The pool does not own its objects. Taking and returning move pointers between a queue and the list
// and allocate nothing once the queues have held their most.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "input_ui/IPoolObject.h"
#include "platform/base/Event.h"

namespace nuvo {

class NObjectPool {
 public:
  // Asked when an id's idle queue is empty; returns true after adding objects for that id. Unset, an
  // empty queue hands out nothing.
  std::function<bool(const std::string& id)> OnPoolEmpty;
  // After an object returned to the pool.
  platform::Event<IPoolObject&> OnReleased;

  NObjectPool() = default;
  NObjectPool(const NObjectPool&) = delete;
  NObjectPool& operator=(const NObjectPool&) = delete;

  // Objects handed out, oldest first.
  const std::vector<IPoolObject*>& ActiveObjects() const { return _activeObjects; }

  // obj.InitPoolObject(pool), then queues it as idle under its id.
  void Add(IPoolObject& obj);
  // The oldest idle object of id, activated and listed as active; none for an id never added, and
  // none when its queue is empty and OnPoolEmpty does not refill it.
  IPoolObject* Get(std::string_view id);
  // Returns an active object to its queue (OnReleased on it, then the pool's OnReleased). An object
  // that is not active is left alone, so a second release cannot queue it twice.
  void Release(IPoolObject& obj);
  // Releases the oldest active object whose id matches (trimmed, case ignored); false when none does.
  bool TryRelease(std::string_view id);
  // How many idle objects id has queued.
  std::size_t IdleCount(std::string_view id) const;

 private:
  // A queue over a vector that keeps its storage: taking moves the head, and the taken slots are
  // reused before the vector grows.
  struct IdleQueue {
    std::vector<IPoolObject*> items;
    std::size_t head = 0;

    bool Empty() const { return head == items.size(); }
    std::size_t Size() const { return items.size() - head; }
    void Push(IPoolObject* obj);
    IPoolObject* Pop();
  };

  std::map<std::string, IdleQueue, std::less<>> _poolObjects;
  std::vector<IPoolObject*> _activeObjects;
};

}  // namespace nuvo

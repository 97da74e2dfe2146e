#include "input_ui/NObjectPool.h"

#include <algorithm>

#include "core/StringExt.h"

namespace nuvo {

void NObjectPool::IdleQueue::Push(IPoolObject* obj) {
  // Compacts only when the vector is full: with capacity 4 and head 2, the two waiting items move
  // to the front and the push needs no new storage.
  if (head > 0 && items.size() == items.capacity()) {
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
    head = 0;
  }
  items.push_back(obj);
}

IPoolObject* NObjectPool::IdleQueue::Pop() {
  // The queue must not be empty; Get checks this first.
  IPoolObject* obj = items[head++];
  if (head == items.size()) {
    items.clear();
    head = 0;
  }
  return obj;
}

void NObjectPool::Add(IPoolObject& obj) {
  obj.InitPoolObject(*this);
  auto it = _poolObjects.find(obj.ObjId());
  if (it == _poolObjects.end()) it = _poolObjects.emplace(obj.ObjId(), IdleQueue{}).first;
  it->second.Push(&obj);
}

IPoolObject* NObjectPool::Get(std::string_view id) {
  auto it = _poolObjects.find(id);
  if (it == _poolObjects.end()) return nullptr;
  if (it->second.Empty()) {
    if (!OnPoolEmpty || !OnPoolEmpty(std::string(id))) return nullptr;
    // Looked up again because a true answer alone does not prove that an object was added.
    it = _poolObjects.find(id);
    if (it == _poolObjects.end() || it->second.Empty()) return nullptr;
  }
  IPoolObject* obj = it->second.Pop();
  obj->OnActivated();
  _activeObjects.push_back(obj);
  return obj;
}

void NObjectPool::Release(IPoolObject& obj) {
  if (std::find(_activeObjects.begin(), _activeObjects.end(), &obj) == _activeObjects.end()) return;
  // The object stays active and unqueued during the callbacks, so a Get made inside them cannot
  // hand it out.
  obj.OnReleased();
  OnReleased.Invoke(obj);
  // A handler may have released it already.
  const auto at = std::find(_activeObjects.begin(), _activeObjects.end(), &obj);
  if (at == _activeObjects.end()) return;
  _activeObjects.erase(at);
  auto it = _poolObjects.find(obj.ObjId());
  if (it == _poolObjects.end()) it = _poolObjects.emplace(obj.ObjId(), IdleQueue{}).first;
  it->second.Push(&obj);
}

bool NObjectPool::TryRelease(std::string_view id) {
  for (IPoolObject* obj : _activeObjects) {
    if (StringExt::CompareStandard(obj->ObjId(), id)) {
      // Release changes the list being walked, so the loop must return straight after it.
      Release(*obj);
      return true;
    }
  }
  return false;
}

std::size_t NObjectPool::IdleCount(std::string_view id) const {
  const auto it = _poolObjects.find(id);
  return it == _poolObjects.end() ? 0 : it->second.Size();
}

}  // namespace nuvo

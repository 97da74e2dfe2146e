#pragma once
// Something a pool hands out and takes back: it knows its pool id and hears when it joins the pool,
// is taken from it and returns to it.

#include <string>

namespace nuvo {

class NObjectPool;

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  // The pool id this object belongs to.
  virtual const std::string& ObjId() const = 0;
  // Called once, when the object is added to pool.
  virtual void InitPoolObject(NObjectPool& pool) = 0;
  // Called when the object is taken from the pool.
  virtual void OnActivated() = 0;
  // Called when the object returns to the pool.
  virtual void OnReleased() = 0;

 protected:
  IPoolObject() = default;
  IPoolObject(const IPoolObject&) = default;
  IPoolObject& operator=(const IPoolObject&) = default;
};

}  // namespace nuvo

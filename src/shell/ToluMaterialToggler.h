#pragma once
// Switches a look between two materials (sets of shader values). It keeps its own copies, so the
// originals may change or die; CurMaterial publishes the copy in use to whoever applies it.

#include "core/NObservable.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace tolu {

class ToluMaterialToggler {
 public:
  ToluMaterialToggler(const platform::MaterialPropertyBlock& first, const platform::MaterialPropertyBlock& second)
      : _first(first), _second(second) {}
  // Copies hold pointers into this object (CurMaterial); a copy would publish another's materials.
  ToluMaterialToggler(const ToluMaterialToggler&) = delete;
  ToluMaterialToggler& operator=(const ToluMaterialToggler&) = delete;

  // The material in use: a copy owned by this toggler (valid while it lives); nullptr until the first
  // SetFirst or SetSecond.
  nuvo::NObservable<const platform::MaterialPropertyBlock*> CurMaterial{nullptr};

  // Publishes the copy of the first (second) material.
  void SetFirst() { CurMaterial.Next(&_first); }
  void SetSecond() { CurMaterial.Next(&_second); }

 private:
  platform::MaterialPropertyBlock _first;
  platform::MaterialPropertyBlock _second;
};

}  // namespace tolu

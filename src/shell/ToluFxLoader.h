#pragma once
// A lazily made effect: the effect's object is built from its template under the parent on the first
// call of Fx() and the same object is handed out after, so a scene that may never show an effect
// does not pay for it. Should the effect's object be destroyed (with its parent, or by whoever holds
// it), the next Fx() builds a fresh one instead of handing out a dead object. The parent must outlive
// the loader's use, as everything of one scene does.

#include <memory>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace tolu {

class ToluFxLoader {
 public:
  ToluFxLoader() = default;
  ToluFxLoader(platform::TemplatePtr templ, platform::SceneObject* under)
      : fxTemplate(std::move(templ)), parent(under) {}

  platform::TemplatePtr fxTemplate;
  platform::SceneObject* parent = nullptr;  // null: a root object of the active scene

  // The effect's object, built on first use; null when there is no template.
  platform::SceneObject* Fx();
  // The effect's component of type T (a particle player, say), building the object on first use;
  // null without a template or when the effect has no T.
  template <class T>
  T* Fx() {
    platform::SceneObject* fx = Fx();
    return fx != nullptr ? fx->GetComponent<T>() : nullptr;
  }
  // Whether the effect's object has been built and still lives.
  bool IsCreated() const;

 private:
  platform::SceneObject* _fx = nullptr;
  std::weak_ptr<const char> _life;  // expires when _fx's object is destroyed
};

}  // namespace tolu

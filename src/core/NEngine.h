#pragma once
// The one long-lived root object of the game. It creates the global systems from its list of system
// templates, initialises and starts them in list order, ticks them every frame, survives every scene
// load and reports each scene load. A later scene that carries its own engine object gets the first
// engine: the copy removes itself.

#include <string>
#include <typeinfo>
#include <vector>

#include "core/ChangeSceneEv.h"
#include "core/Expect.h"
#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace nuvo {

class NEngine : public platform::Component {
 public:
  // The run's live engine (held by the current platform::Services), or nullptr before the first
  // engine object exists.
  static NEngine* Instance();

  // One template per global system, in start order; each carries exactly one ISystem component.
  std::vector<platform::TemplatePtr> m_systemTemplates;

  // Raised on every scene load, the first one included. While it runs, CurSceneName still holds the
  // scene that was left; handlers read the new name from the event.
  platform::Event<ChangeSceneEv> OnChangeScene;
  // Raised once, after every system was started.
  platform::Event<> OnStarted;

  const std::string& PrevSceneName() const { return _prevSceneName; }
  const std::string& CurSceneName() const { return _curSceneName; }

  // The first system, in creation order, that is a T (a class or an interface); nullptr when none.
  // assertIfNull states that the caller expects one: a miss is then reported (ReportBrokenExpectation);
  // pass false where the system is optional.
  template <class T>
  T* GetSystem(bool assertIfNull = true) const {
    for (ISystem* s : _systems)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    if (assertIfNull) ReportBrokenExpectation("the engine has no system " + TypeName(typeid(T)));
    return nullptr;
  }
  const std::vector<ISystem*>& Systems() const { return _systems; }

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void InitSystems();
  void OnSceneLoaded(platform::Scene& scene);

  std::vector<ISystem*> _systems;  // not owned: the system objects are this object's children
  std::string _prevSceneName;
  std::string _curSceneName;
  platform::ScopedConnection _sceneLoaded;
};

}  // namespace nuvo

#include "core/SceneStarter.h"

#include <algorithm>

#include "core/NEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

void SceneStarter::Start() {
  if (_started) return;
  _started = true;
  _engine = NEngine::Instance();
  for (platform::SceneObject* obj : m_sceneControllerObjs) {
    ISceneController* controller = obj != nullptr ? obj->GetComponent<ISceneController>() : nullptr;
    if (controller == nullptr) {
      platform::Log::Error("scene controller objects {} is not a scene controller",
                           (obj != nullptr ? obj->Name() : std::string("null")));
      continue;
    }
    if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end())
      _controllers.push_back(controller);
  }
  for (std::size_t i = 0; i < _controllers.size(); ++i) _controllers[i]->InitSceneController(*this);
  _onStartSceneController.Invoke(*this);
}

}  // namespace nuvo

#pragma once
// A live scene for pointer tests: an 800 x 600 screen at 96 dpi, a camera showing 100 pixels per
// world unit with the world origin at the screen's centre (400, 300), a canvas laid out one canvas
// unit per pixel, and the pointer-event system. Recorders write what they receive to one journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace lktest {

using Journal = std::vector<std::string>;

// Takes every pointer event and writes "<object> <event>" to the journal.
class Recorder : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerClickHandler,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
 public:
  Journal* journal = nullptr;
  std::vector<platform::PointerEventData> received;

  void OnPointerDown(const platform::PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(const platform::PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(const platform::PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(const platform::PointerEventData& e) override { Note("begin-drag", e); }
  void OnDrag(const platform::PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const platform::PointerEventData& e) override { Note("end-drag", e); }

 private:
  void Note(const char* what, const platform::PointerEventData& e) {
    received.push_back(e);
    if (journal != nullptr) journal->push_back(Owner().Name() + " " + what);
  }
};

class PointerFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    platform::Screen::Set(800, 600, 96);
    auto& camObj = Make("Camera");
    camObj.GetTransform().SetPosition({0, 0, -10});
    camera = &camObj.AddComponent<platform::Camera>();
    camera->orthographicSize = 3;
    auto& canvasObj = Make("Canvas");
    platform::RectTransform::Of(canvasObj);
    canvas = &canvasObj.AddComponent<platform::Canvas>();
    canvas->renderCamera = camera;
    canvas->referenceResolution = {800, 600};
    canvas->Refresh();
  }

  // A UI element with a white image, centred at screen point (x, y), w x h pixels, under parent
  // (nullptr: the canvas).
  platform::SceneObject& UiBox(const char* name, float x, float y, float w, float h,
                               platform::SceneObject* parent = nullptr) {
    platform::SceneObject& obj = Make(name, parent != nullptr ? parent : &canvas->Owner());
    platform::RectTransform& rt = platform::RectTransform::Of(obj);
    rt.SetSizeDelta({w, h});
    const platform::Vec3 world = camera->ScreenToWorldPoint({x, y, 0});
    obj.GetTransform().SetPosition({world.x, world.y, obj.GetTransform().Position().z});
    obj.AddComponent<platform::Image>();
    return obj;
  }
  // A world sprite of w x h world units centred on world point (x, y).
  platform::SpriteRenderer& WorldSprite(const char* name, float x, float y, float w = 1, float h = 1) {
    platform::SceneObject& obj = Make(name);
    obj.GetTransform().SetPosition({x, y, 0});
    auto& r = obj.AddComponent<platform::SpriteRenderer>();
    r.sprite = platform::Sprite::Create(platform::Texture::Create(static_cast<int>(w * 10), static_cast<int>(h * 10)),
                                        platform::Rect{0, 0, w * 10, h * 10}, {0.5F, 0.5F}, 10.0F);
    return r;
  }
  Recorder& Listen(platform::SceneObject& obj) {
    auto& r = obj.AddComponent<Recorder>();
    r.journal = &journal;
    return r;
  }

  void Down(float x, float y, int id = platform::kMouseLeft) {
    events.Dispatch({platform::PointerPhase::Down, id, {x, y}});
  }
  void Move(float x, float y, int id = platform::kMouseLeft) {
    events.Dispatch({platform::PointerPhase::Move, id, {x, y}});
  }
  void Up(float x, float y, int id = platform::kMouseLeft) {
    events.Dispatch({platform::PointerPhase::Up, id, {x, y}});
  }
  void Tap(float x, float y, int id = platform::kMouseLeft) {
    Down(x, y, id);
    Up(x, y, id);
  }
  // One frame of scene work: updates, then destroyed objects leave.
  void Frame(float dt = 1.0F / 60.0F) {
    manager.Update(dt);
    manager.EndFrame();
    events.AdvanceTime(dt);
  }

  platform::Camera* camera = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::PointerEventSystem events{manager};
  Journal journal;
};

}  // namespace lktest

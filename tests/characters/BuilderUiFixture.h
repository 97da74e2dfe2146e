#pragma once
// A live scene with small builder UI pieces made by the test: part buttons 100 units wide, 10 apart
// (a shift is 105 units), whose colour extensions reach 100 units; a slider 200 units long at the
// world origin, read through no camera (one world unit per screen pixel); and the configuration they
// take their parts from.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/TChBuilderConfig.h"
#include "characters/TChBuilderController.h"
#include "characters/TChBuilderUIPartBtn.h"
#include "characters/TChBuilderUIPartBtnColor.h"
#include "characters/TChBuilderUIPartBtnContainer.h"
#include "platform/render/ImageLoaders.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace lktest {

namespace cb = tolu::charbuilding;

inline cb::TChColorRangeData Range(const char* id, platform::Color bottom, platform::Color top) {
  cb::TChColorRangeData r;
  r.id = id;
  r.bottomLimit = bottom;
  r.topLimit = top;
  return r;
}

class BuilderUiFixture : public ::testing::Test {
 protected:
  static constexpr float kShift = 105.0F;

  void SetUp() override {
    platform::RegisterImageLoaders();
    manager.Register("Empty", 0, [](platform::Scene&) {});
    manager.LoadSceneNow("Empty");
    controllerObj = &Make("Controller");
    controller = &controllerObj->AddComponent<cb::TChBuilderController>();
  }

  platform::SceneObject& Make(const char* name, platform::SceneObject* parent = nullptr) {
    return manager.ActiveScene()->CreateObject(name, parent);
  }
  void Run(float seconds, float dt = 1.0F / 60.0F) {
    for (int i = static_cast<int>(seconds / dt + 0.5F); i > 0; --i) {
      manager.Update(dt);
      manager.EndFrame();
    }
  }

  // A part button: the extension (bar and disc), the base and the icon.
  static platform::TemplatePtr ButtonTemplate() {
    static const platform::TemplatePtr templ = platform::Template::Create("Btn", [](platform::SceneObject& root) {
      platform::RectTransform::Of(root).SetSizeDelta({100.0F, 100.0F});
      auto& button = root.AddComponent<cb::TChBuilderUIPartBtn>();
      platform::SceneObject& ext = root.GetScene().CreateObject("Color", &root);
      platform::RectTransform::Of(ext).SetSizeDelta({0.0F, 0.0F});
      auto& colour = ext.AddComponent<cb::TChBuilderUIPartBtnColor>();
      platform::SceneObject& bar = root.GetScene().CreateObject("Bar", &ext);
      platform::RectTransform::Of(bar).SetSizeDelta({100.0F, 40.0F});
      colour.baseRect = &bar.AddComponent<platform::Image>();
      platform::SceneObject& disc = root.GetScene().CreateObject("Circle", &ext);
      platform::RectTransform::Of(disc).SetAnchoredPosition({100.0F, 0.0F});
      colour.baseCircle = &disc.AddComponent<platform::Image>();
      colour.imgColor = &root.GetScene().CreateObject("Swatch", &disc).AddComponent<platform::Image>();
      button.colorPart = &colour;
      button.imgBase = &root.AddComponent<platform::Image>();
      button.imgIcon = &root.GetScene().CreateObject("Icon", &root).AddComponent<platform::Image>();
    });
    return templ;
  }

  // A configuration entry: a part id with its sprite ids and, when coloured, two ranges.
  static cb::CharPartSelectionModel Part(const char* id, bool coloured, std::vector<std::string> sprites = {"a", "b"}) {
    cb::CharPartSelectionModel m;
    m.id = id;
    m.path = std::move(sprites);
    if (coloured) {
      m.colors = {Range("black", {0.0F, 0.0F, 0.0F, 1.0F}, {0.4F, 0.4F, 0.4F, 1.0F}),
                  Range("gold", {1.0F, 0.9F, 0.5F, 1.0F}, {0.9F, 0.6F, 0.2F, 1.0F})};
    }
    return m;
  }

  // The configuration and a character with one entry per configured part (sprite "a", coloured
  // parts "black" at 0.2).
  void Configure(std::vector<cb::CharPartSelectionModel> parts) {
    auto config = std::make_shared<cb::TChBuilderConfig>();
    config->partIconPath = "icons";  // no such folder: icons load as none
    config->partModels = std::move(parts);
    model = std::make_shared<cb::CharacterModel>();
    for (const cb::CharPartSelectionModel& p : config->partModels) {
      cb::CharacterPartModel entry{p.id, "a", std::nullopt};
      if (!p.colors.empty()) entry.color = cb::ColorModel("black", 0.2F);
      model->AddPart(entry);
    }
    controller->config = config;
  }

  // The row, built for the character.
  cb::TChBuilderUIPartBtnContainer& Row() {
    platform::SceneObject& obj = Make("Row");
    auto& row = obj.AddComponent<cb::TChBuilderUIPartBtnContainer>();
    row.templateItem = ButtonTemplate();
    row.spacing = 10.0F;
    row.Init(*controller, *model);
    return row;
  }

  platform::SceneManager manager;
  platform::SceneObject* controllerObj = nullptr;
  cb::TChBuilderController* controller = nullptr;
  cb::CharacterModelPtr model;
};

}  // namespace lktest

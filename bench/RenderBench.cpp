// The draw path's cost per frame on the software renderer, as the headless backend sets it up: a
// 1280 x 720 screen, 500 sprites (64 px textures drawn at 64 px, eight textures) and 50 text labels on
// a canvas. Each iteration is one frame: Renderer::DrawFrame, then SDL_RenderFlush so that SDL's
// software rasteriser has really drawn it. allocs_per_frame counts heap allocations per frame in
// steady state; it should be 0.
//
// Variants: Plain (white tints, upright), Tinted (coloured, 80 % alpha), Rotated (each sprite turned
// by its own angle, so SDL draws triangles instead of blitting rectangles), Looks (Plain, with the
// material properties on some sprites and 20 filled images under a fading CanvasGroup, to show that
// every kind of picture draws without allocating), Sliced (Plain, with 20 nine-slice panels of
// several sizes under a fading CanvasGroup, some cut by a fill, a gradient or a radial fill).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "platform/device/Screen.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kTextures = 8;
constexpr int kTextureSide = 64;  // pixels; drawn at 64 pixels (100 pixels per unit on both sides)
constexpr int kWarmUpFrames = 3;  // uploads the textures and renders the texts before timing

enum class Variant { Plain, Tinted, Rotated, Looks, Sliced };
constexpr int kLookImages = 20;
constexpr int kPanelSide = 96;  // pixels, with a 32-pixel border on every side

// A panel: a dark rim 32 pixels wide around a light middle, for slicing.
platform::SpritePtr MakePanel() {
  auto tex = platform::Texture::Create(kPanelSide, kPanelSide, {240, 220, 190, 255});
  for (int y = 0; y < kPanelSide; ++y)
    for (int x = 0; x < kPanelSide; ++x)
      if (x < 8 || y < 8 || x >= kPanelSide - 8 || y >= kPanelSide - 8) tex->SetPixel(x, y, {60, 35, 20, 255});
  return platform::Sprite::Create(tex, platform::Rect{0, 0, kPanelSide, kPanelSide}, {0.5F, 0.5F}, 100.0F, "panel",
                                  platform::SpriteBorder{32, 32, 32, 32});
}

// A round, soft-edged blob: opaque inside, transparent corners, as most game art is.
platform::TexturePtr MakeBlob(int index) {
  auto tex = platform::Texture::Create(kTextureSide, kTextureSide);
  const auto shade = static_cast<std::uint8_t>(96 + index * 20);
  const float r = kTextureSide / 2.0F;
  for (int y = 0; y < kTextureSide; ++y)
    for (int x = 0; x < kTextureSide; ++x) {
      const float dx = static_cast<float>(x) + 0.5F - r;
      const float dy = static_cast<float>(y) + 0.5F - r;
      const float edge = r - platform::Vec2{dx, dy}.Length();
      const float a = edge > 1.0F ? 1.0F : (edge < 0.0F ? 0.0F : edge);
      tex->SetPixel(x, y, {shade, static_cast<std::uint8_t>(255 - shade), 200, platform::ToByte(a)});
    }
  return tex;
}

void BuildScene(platform::Scene& scene, Variant variant) {
  auto& cam = scene.CreateObject("Camera").AddComponent<platform::Camera>();
  cam.orthographicSize = kHeight / 200.0F;  // 100 pixels per unit
  cam.GetTransform().SetPosition({0, 0, -10});

  std::vector<platform::SpritePtr> sprites;
  for (int i = 0; i < kTextures; ++i) sprites.push_back(platform::Sprite::Create(MakeBlob(i)));
  for (int i = 0; i < kSprites; ++i) {
    auto& obj = scene.CreateObject("Sprite" + std::to_string(i));
    const float x = static_cast<float>((i * 97) % (kWidth - 64) - (kWidth - 64) / 2) / 100.0F;
    const float y = static_cast<float>((i * 61) % (kHeight - 64) - (kHeight - 64) / 2) / 100.0F;
    obj.GetTransform().SetPosition({x, y, 0});
    auto& sr = obj.AddComponent<platform::SpriteRenderer>();
    sr.sprite = sprites[static_cast<std::size_t>(i % kTextures)];
    sr.sortingOrder = i % 7;
    if (variant == Variant::Tinted) sr.color = {0.9F, 0.6F + static_cast<float>(i % 4) * 0.1F, 0.5F, 0.8F};
    if (variant == Variant::Rotated) obj.GetTransform().SetRotation(static_cast<float>(i * 13 % 360));
    if (variant == Variant::Looks) {
      if (i % 5 == 0) {
        sr.SetColor("_Color", {1, 0.9F, 0.3F, 1});
        sr.SetColor("_Color2", {0.8F, 0.2F, 0.1F, 1});
      }
      if (i % 7 == 0) sr.SetFloat("_Fill", 0.5F);
      if (i % 11 == 0) sr.SetFloat("_Arc2", 200.0F);
    }
  }

  auto& canvasObj = scene.CreateObject("Canvas");
  platform::RectTransform::Of(canvasObj);
  auto& canvas = canvasObj.AddComponent<platform::Canvas>();
  canvas.referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
  for (int i = 0; i < kLabels; ++i) {
    auto& obj = scene.CreateObject("Label" + std::to_string(i), &canvasObj);
    auto& rt = platform::RectTransform::Of(obj);
    rt.SetSizeDelta({220, 40});
    rt.SetAnchoredPosition({static_cast<float>((i % 5) * 240 - 480), static_cast<float>((i / 5) * 64 - 290)});
    auto& label = obj.AddComponent<platform::TextLabel>();
    label.text = "Label " + std::to_string(i) + ": soup";
    label.fontSize = 28;
    label.color = variant == Variant::Tinted ? platform::Color{1, 0.8F, 0.2F, 1} : platform::Color::White();
  }
  if (variant != Variant::Looks && variant != Variant::Sliced) return;
  auto& panel = scene.CreateObject("Panel", &canvasObj);
  platform::RectTransform::Of(panel).SetSizeDelta({1280, 720});
  panel.AddComponent<platform::CanvasGroup>().alpha = 0.7F;
  const platform::SpritePtr panelSprite = variant == Variant::Sliced ? MakePanel() : nullptr;
  for (int i = 0; i < kLookImages; ++i) {
    auto& obj = scene.CreateObject("Image" + std::to_string(i), &panel);
    auto& rt = platform::RectTransform::Of(obj);
    rt.SetSizeDelta({64, 64});
    rt.SetAnchoredPosition({static_cast<float>(i * 60 - 600), 300});
    auto& img = obj.AddComponent<platform::Image>();
    if (variant == Variant::Sliced) {
      rt.SetSizeDelta({static_cast<float>(120 + (i % 4) * 90), static_cast<float>(48 + (i % 3) * 60)});
      rt.SetAnchoredPosition({static_cast<float>((i % 5) * 250 - 500), static_cast<float>((i / 5) * 160 - 240)});
      img.sprite = panelSprite;
      img.type = platform::ImageType::Sliced;
      if (i % 4 == 1) img.SetFillAmount(0.6F);
      if (i % 6 == 2) {
        img.fillMethod = platform::FillMethod::Radial360;
        img.SetFillAmount(0.7F);
      }
      if (i % 5 == 3) img.SetColor("_Color2", {0.8F, 0.6F, 0.4F, 1});
      continue;
    }
    img.sprite = sprites[static_cast<std::size_t>(i % kTextures)];
    img.type = platform::ImageType::Filled;
    img.fillMethod = static_cast<platform::FillMethod>(i % 3);
    img.SetFillAmount(0.3F + static_cast<float>(i % 5) * 0.15F);
  }
}

void RunFrames(benchmark::State& state, Variant variant) {
  const std::uint64_t allocsAtStart = lkbench::AllocationCount();
  platform::HeadlessBackend backend;
  std::string error;
  if (!backend.Open({"bench", kWidth, kHeight, false}, &error) || !backend.EnableDrawing(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::Screen::Set(kWidth, kHeight, platform::HeadlessBackend::kDpi);
  SDL_Renderer* target = backend.Renderer();
  platform::SceneManager manager;
  manager.Register("Bench", 0, [variant](platform::Scene& s) { BuildScene(s, variant); });
  if (!manager.LoadSceneNow("Bench")) {
    state.SkipWithError("the bench scene did not load");
    return;
  }
  if (lkbench::AllocationCount() == allocsAtStart) {
    state.SkipWithError("the counting allocator is not linked in: allocs_per_frame would read 0");
    return;
  }
  {
    platform::Renderer renderer(target);
    auto frame = [&] {
      backend.Clear();
      renderer.DrawFrame(manager, platform::Camera::Main());
      SDL_RenderFlush(target);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const platform::DrawList& drawn = renderer.LastDrawList();
    const bool images = variant == Variant::Looks || variant == Variant::Sliced;
    if (drawn.World().size() != static_cast<std::size_t>(kSprites) ||
        drawn.Ui().size() != static_cast<std::size_t>(kLabels + (images ? kLookImages : 0)) ||
        renderer.Text().CachedCount() != kLabels) {
      state.SkipWithError("the bench scene does not draw what it should");
      return;
    }

    const std::uint64_t allocsBefore = lkbench::AllocationCount();
    for (auto _ : state) frame();
    const std::uint64_t allocs = lkbench::AllocationCount() - allocsBefore;

    const platform::RenderContext::Stats& stats = renderer.Context().FrameStats();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["batches"] = stats.batches;
    state.counters["triangles"] = stats.triangles;
  }
}

void BM_RenderFrame_Plain(benchmark::State& state) { RunFrames(state, Variant::Plain); }
void BM_RenderFrame_Tinted(benchmark::State& state) { RunFrames(state, Variant::Tinted); }
void BM_RenderFrame_Rotated(benchmark::State& state) { RunFrames(state, Variant::Rotated); }
void BM_RenderFrame_Looks(benchmark::State& state) { RunFrames(state, Variant::Looks); }
void BM_RenderFrame_Sliced(benchmark::State& state) { RunFrames(state, Variant::Sliced); }

}  // namespace

BENCHMARK(BM_RenderFrame_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_Tinted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_Rotated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_Looks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_Sliced)->Unit(benchmark::kMillisecond);

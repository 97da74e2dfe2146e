#pragma once
// An image of width x height pixels that the game's renderer draws on through SDL's software renderer,
// for tests that look at or check what a scene draws without a window. Owns the SDL surface, the SDL
// renderer on it and the game's Renderer; Close (or the destructor) frees them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/draw/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneManager.h"

namespace lktest {

class SoftwareScreen {
 public:
  SoftwareScreen() = default;
  ~SoftwareScreen() { Close(); }
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;

  // A fresh image of the size (any earlier one is freed); false, with SDL's reason in error, when SDL
  // could not make it.
  bool Open(int width, int height, std::string* error) {
    Close();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface != nullptr) _target = SDL_CreateSoftwareRenderer(_surface);
    if (_target == nullptr) {
      if (error != nullptr) *error = SDL_GetError();
      Close();
      return false;
    }
    _renderer = std::make_unique<platform::Renderer>(_target);
    return true;
  }
  void Close() {
    _renderer.reset();
    if (_target != nullptr) SDL_DestroyRenderer(_target);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    _target = nullptr;
    _surface = nullptr;
  }

  platform::Renderer& Renderer() { return *_renderer; }
  SDL_Renderer* Target() const { return _target; }

  // Draws a frame of scenes through camera and reads it back; nullptr, with the reason in error, when
  // the frame could not be read.
  platform::TexturePtr Draw(const platform::SceneManager& scenes, const platform::Camera* camera,
                            std::string* error) {
    _renderer->DrawFrame(scenes, camera);
    return platform::Screenshot::Capture(_target, error);
  }
  // Draws a frame and writes it to the PNG file path; a frame that cannot be read or written fails the
  // test.
  void Shoot(const platform::SceneManager& scenes, const platform::Camera* camera, const std::string& path) {
    std::string error;
    const platform::TexturePtr shot = Draw(scenes, camera, &error);
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_TRUE(shot->SaveFile(path, &error)) << error;
  }

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _target = nullptr;
  std::unique_ptr<platform::Renderer> _renderer;
};

}  // namespace lktest

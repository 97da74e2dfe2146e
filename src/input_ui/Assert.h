#pragma once
// Stated expectations. They take no action at run time: a failed expectation is neither logged nor
// fatal; call sites keep them so that what they rely on stays written down.

#include <string_view>

namespace platform {
class SceneObject;
}

namespace nuvo {

struct Assert {
  // value is expected to be present.
  template <class T>
  static void Null(const T& value, std::string_view message = {}) {
    (void)value;
    (void)message;
  }
  // value is expected to be present on sceneObject.
  template <class T>
  static void Null(const T& value, const platform::SceneObject* sceneObject, std::string_view message) {
    (void)value;
    (void)sceneObject;
    (void)message;
  }
  // condition is expected to hold.
  static void If(bool condition, std::string_view message = {}) {
    (void)condition;
    (void)message;
  }
};

}  // namespace nuvo

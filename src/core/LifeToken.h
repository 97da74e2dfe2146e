#pragma once
// Lets an operation that raises callbacks notice that a handler destroyed or overwrote the object
// running it (an owner clearing or replacing its timer from the timer's own callback), so that it
// touches nothing afterwards. Every object has its own token: a copy or a moved-to object gets a
// fresh one, and assigning to an object ends the old token.

#include <memory>

namespace nuvo {

class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken&) {}
  LifeToken(LifeToken&&) noexcept {}
  LifeToken& operator=(const LifeToken&) {
    _alive = std::make_shared<char>();
    return *this;
  }
  LifeToken& operator=(LifeToken&&) noexcept {
    _alive = std::make_shared<char>();
    return *this;
  }
  ~LifeToken() = default;

  // Expires once the object that carries this token is destroyed or assigned to.
  std::weak_ptr<char> Watch() const { return _alive; }

 private:
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace nuvo

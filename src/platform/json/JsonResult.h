#pragma once
// The outcome of reading a record from JSON text: either the record or a one-line reason that names
// the path of the offending field ("modes[2].curLvlProgress: expected integer").

#include <optional>
#include <string>
#include <utility>

namespace platform {

template <class T>
class JsonResult {
 public:
  static JsonResult Success(T value) {
    JsonResult result;
    result._value.emplace(std::move(value));
    return result;
  }
  static JsonResult Failure(std::string error) {
    JsonResult result;
    result._error = std::move(error);
    return result;
  }

  // Whether the text held a fitting record.
  bool Ok() const { return _value.has_value(); }
  explicit operator bool() const { return Ok(); }
  // The record; only when Ok().
  T& Value() & { return *_value; }
  const T& Value() const& { return *_value; }
  T&& Value() && { return std::move(*_value); }
  // The record when Ok(), else fallback.
  T ValueOr(T fallback) const& { return _value ? *_value : std::move(fallback); }
  // Why the text was refused; empty when Ok().
  const std::string& Error() const { return _error; }

 private:
  JsonResult() = default;

  std::optional<T> _value;
  std::string _error;
};

}  // namespace platform

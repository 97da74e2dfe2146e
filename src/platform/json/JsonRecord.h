#pragma once
// The JSON object mapper. A record is a plain struct whose mapping is declared once, beside it, in
// the same namespace:
//
//   struct LevelUp { std::string id; int curLevel = 0; };
//   LK_JSON_RECORD(LevelUp, id, curLevel)
//
//   struct Coins {
//     int c = 10;
//     std::vector<LevelUp> levelUps;
//     // Optional: called after the fields are read; false refuses the document. `why` starts with
//     // the field's name; the mapper puts the record's path in front of it.
//     static bool Validate(const Coins& r, std::string* why) {
//       return platform::JsonCheckRange("c", r.c, 0, 1'000'000'000, why);
//     }
//   };
//   LK_JSON_RECORD(Coins, c, levelUps)
//
//   std::string text = platform::ToJson(Coins{});           // {"c":10,"levelUps":[]}
//   platform::JsonResult<Coins> read = platform::FromJson<Coins>(text);
//   if (!read) platform::Log::Warn(read.Error());          // "levelUps[1].curLevel: expected integer"
//
// Rules, which fix the stored form of every saved document:
// - a record is an object whose keys are the listed field names, in the listed order;
// - nested records are objects, std::vector is an array, std::optional is the value or null,
//   std::string a string, bool true/false, integers and floats numbers, enums their number;
// - output is one line unless pretty printing is asked for;
// - reading starts from the record's defaults (the default-constructed value, or the one passed):
//   a missing key keeps its default, an unknown key is ignored, keys match exactly (case counts),
//   a key repeated inside one object refuses the document, null fits only std::optional;
// - a value of the wrong type, an integer that does not fit its field (or a number with a fraction
//   for an integer field), a number too large for its float field, or a Validate that says no
//   refuses the whole document with the path of the field;
// - nothing throws out of ToJson or FromJson.
//
// FromJsonRecovering reads a document the player's progress depends on field by field instead: a
// field that does not fit keeps its default, an array element that does not fit is left out, and a
// record whose Validate says no goes back to its defaults (or, when the record declares
//   static void Repair(T& r, std::vector<std::string>* problems);
// that mends it instead); each such repair is listed with its path. Only text that is not JSON, or
// whose top value is not the record's kind, is refused whole.

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <fmt/core.h>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/FloatText.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonResult.h"

// Declares the JSON mapping of Type: its fields, by name, in stored order (up to 250 of them). Use
// at namespace scope, in the namespace of Type.
#define LK_JSON_RECORD(Type, ...)                                                     \
  [[maybe_unused]] inline auto LkJsonFields(const Type*) {                             \
    return std::make_tuple(LK_JSON_DETAIL_FIELDS(Type, __VA_ARGS__));                 \
  }

// One field's name and member pointer per listed name, comma-separated.
#define LK_JSON_DETAIL_FIELDS(Type, ...) \
  __VA_OPT__(LK_JSON_DETAIL_EXPAND(LK_JSON_DETAIL_FIELDS_STEP(Type, __VA_ARGS__)))
#define LK_JSON_DETAIL_FIELDS_STEP(Type, field, ...)                                    \
  ::platform::json_detail::Field<Type, decltype(Type::field)>{#field, &Type::field}     \
  __VA_OPT__(, LK_JSON_DETAIL_FIELDS_AGAIN LK_JSON_DETAIL_PARENS(Type, __VA_ARGS__))
#define LK_JSON_DETAIL_FIELDS_AGAIN() LK_JSON_DETAIL_FIELDS_STEP
#define LK_JSON_DETAIL_PARENS ()
#define LK_JSON_DETAIL_EXPAND(...) \
  LK_JSON_DETAIL_EXPAND3(LK_JSON_DETAIL_EXPAND3(LK_JSON_DETAIL_EXPAND3(LK_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define LK_JSON_DETAIL_EXPAND3(...) \
  LK_JSON_DETAIL_EXPAND2(LK_JSON_DETAIL_EXPAND2(LK_JSON_DETAIL_EXPAND2(LK_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define LK_JSON_DETAIL_EXPAND2(...) \
  LK_JSON_DETAIL_EXPAND1(LK_JSON_DETAIL_EXPAND1(LK_JSON_DETAIL_EXPAND1(LK_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define LK_JSON_DETAIL_EXPAND1(...) \
  LK_JSON_DETAIL_EXPAND0(LK_JSON_DETAIL_EXPAND0(LK_JSON_DETAIL_EXPAND0(LK_JSON_DETAIL_EXPAND0(__VA_ARGS__))))
#define LK_JSON_DETAIL_EXPAND0(...) __VA_ARGS__

namespace platform {

// For Validate hooks: true when min <= value <= max; otherwise false with
// "<field>: <value> is outside <min>..<max>" in *why.
template <class N>
bool JsonCheckRange(std::string_view field, N value, std::type_identity_t<N> min, std::type_identity_t<N> max,
                    std::string* why) {
  if (value >= min && value <= max) return true;
  if (why != nullptr) {
    auto text = [](N n) {
      if constexpr (std::is_floating_point_v<N>) {
        return ShortestFloatText(n);
      } else {
        return std::to_string(n);
      }
    };
    *why = std::string(field) + ": " + text(value) + " is outside " + text(min) + ".." + text(max);
  }
  return false;
}

namespace json_detail {

template <class Record, class T>
struct Field {
  const char* name;
  T Record::*member;
};

template <class T>
concept MappedRecord = requires(const T* record) { LkJsonFields(record); };

template <class T>
concept Validated = requires(const T& record, std::string* why) {
  { T::Validate(record, why) } -> std::convertible_to<bool>;
};

template <class T>
concept Repairable = requires(T& record, std::vector<std::string>* problems) { T::Repair(record, problems); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool Unsupported = false;

// A float is stored as its shortest decimal form (0.1f as 0.1, not 0.10000000149011612), which
// reads back to the same float.
template <class F>
double StoredFloat(F value) {
  if constexpr (std::is_same_v<F, float>) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    return ParseFloatText<double>(ShortestFloatText(value)).value_or(static_cast<double>(value));
  } else {
    return static_cast<double>(value);
  }
}

template <class T>
void Write(const T& value, nlohmann::ordered_json& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    out = value;
  } else if constexpr (std::is_floating_point_v<T>) {
    out = StoredFloat(value);  // non-finite values become null
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (IsOptional<T>::value) {
    if (value.has_value()) {
      Write(*value, out);
    } else {
      out = nullptr;
    }
  } else if constexpr (IsVector<T>::value) {
    out = nlohmann::ordered_json::array();
    for (const typename T::value_type& item : value) {
      nlohmann::ordered_json element;
      Write(item, element);
      out.push_back(std::move(element));
    }
  } else if constexpr (MappedRecord<T>) {
    out = nlohmann::ordered_json::object();
    std::apply([&](const auto&... field) { (Write(value.*(field.member), out[field.name]), ...); },
               LkJsonFields(static_cast<const T*>(nullptr)));
  } else {
    static_assert(Unsupported<T>, "no JSON mapping for this type: declare it with LK_JSON_RECORD");
  }
}

// Walks a document and remembers where it is, so a refusal names the field.
class Reader {
 public:
  Reader() = default;
  // A reader that repairs instead of refusing, listing each repair in *repairs.
  explicit Reader(std::vector<std::string>* repairs) : _repairs(repairs) {}

  bool Recovering() const { return _repairs != nullptr; }
  // Lists the refusal just made as a repair (the value keeps its default).
  void Repaired() {
    _repairs->push_back(_error);
    _error.clear();
  }
  std::vector<std::string>* Repairs() { return _repairs; }
  const std::string& Path() const { return _path; }

  bool Fail(std::string_view what) {
    _error = _path.empty() ? std::string(what) : _path + ": " + std::string(what);
    return false;
  }
  // why already starts with a field name of the record at the current path.
  bool FailInside(std::string_view why) {
    _error = _path.empty() ? std::string(why) : _path + "." + std::string(why);
    return false;
  }
  std::size_t EnterKey(const char* name) {
    const std::size_t mark = _path.size();
    if (!_path.empty()) _path.push_back('.');
    _path += name;
    return mark;
  }
  std::size_t EnterIndex(std::size_t index) {
    const std::size_t mark = _path.size();
    fmt::format_to(std::back_inserter(_path), "[{}]", index);
    return mark;
  }
  void Leave(std::size_t mark) { _path.resize(mark); }
  const std::string& Error() const { return _error; }

 private:
  std::string _path;
  std::string _error;
  std::vector<std::string>* _repairs = nullptr;
};

template <class I>
bool ReadInteger(const nlohmann::json& in, I& out, Reader& reader) {
  if (in.is_number_unsigned()) {
    const auto n = in.get<std::uint64_t>();
    if (!std::in_range<I>(n)) return reader.Fail(fmt::format("{} is out of range", n));
    out = static_cast<I>(n);
    return true;
  }
  if (in.is_number_integer()) {
    const auto n = in.get<std::int64_t>();
    if (!std::in_range<I>(n)) return reader.Fail(fmt::format("{} is out of range", n));
    out = static_cast<I>(n);
    return true;
  }
  if (in.is_number_float()) {
    // 10.0 is accepted as 10; a fraction, an infinity or a value too large to be exact is not.
    const double d = in.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return reader.Fail("expected integer");
    if (std::fabs(d) >= 9007199254740992.0) return reader.Fail("number is out of range");
    const auto n = static_cast<std::int64_t>(d);
    if (!std::in_range<I>(n)) return reader.Fail(fmt::format("{} is out of range", n));
    out = static_cast<I>(n);
    return true;
  }
  return reader.Fail("expected integer");
}

template <class F>
bool ReadFloat(const nlohmann::json& in, F& out, Reader& reader) {
  if (!in.is_number()) return reader.Fail("expected number");
  const double d = in.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max()))
    return reader.Fail("number is out of range");
  out = static_cast<F>(d);
  return true;
}

template <class T>
bool Read(const nlohmann::json& in, T& out, Reader& reader) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return reader.Fail("expected true or false");
    out = in.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> n{};
    if (!ReadInteger(in, n, reader)) return false;
    out = static_cast<T>(n);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(in, out, reader);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadFloat(in, out, reader);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) return reader.Fail("expected string");
    out = in.get_ref<const std::string&>();
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
      return true;
    }
    if (!out.has_value()) out.emplace();
    return Read(in, *out, reader);
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) return reader.Fail("expected array");
    using Item = typename T::value_type;
    T items;
    items.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      const std::size_t mark = reader.EnterIndex(i);
      Item item{};
      if (Read(in[i], item, reader)) {
        items.push_back(std::move(item));
      } else if (reader.Recovering()) {
        reader.Repaired();  // the element is left out
      } else {
        return false;
      }
      reader.Leave(mark);
    }
    out = std::move(items);
    return true;
  } else if constexpr (MappedRecord<T>) {
    if (!in.is_object()) return reader.Fail("expected object");
    // Fields change in place, so a record that its Validate refuses while repairing goes back to this.
    std::optional<T> before;
    if constexpr (Validated<T> && !Repairable<T>) {
      if (reader.Recovering()) before.emplace(out);
    }
    const bool fieldsOk = std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            const auto found = in.find(f.name);
            if (found == in.end()) return true;
            const std::size_t mark = reader.EnterKey(f.name);
            if (!Read(*found, out.*(f.member), reader)) {
              if (!reader.Recovering()) return false;
              reader.Repaired();  // a failed read leaves the field as it was
            }
            reader.Leave(mark);
            return true;
          };
          return (one(field) && ...);
        },
        LkJsonFields(static_cast<const T*>(nullptr)));
    if (!fieldsOk) return false;
    if constexpr (Repairable<T>) {
      if (reader.Recovering()) {
        std::vector<std::string> problems;
        T::Repair(out, &problems);
        for (const std::string& why : problems) {
          reader.FailInside(why);
          reader.Repaired();
        }
        return true;
      }
    }
    if constexpr (Validated<T>) {
      std::string why;
      if (!T::Validate(out, &why)) {
        reader.FailInside(why.empty() ? std::string("invalid value") : why);
        if (!reader.Recovering()) return false;
        reader.Repaired();
        if (before) out = std::move(*before);
      }
    }
    return true;
  } else {
    static_assert(Unsupported<T>, "no JSON mapping for this type: declare it with LK_JSON_RECORD");
  }
}

}  // namespace json_detail

// The record as a JSON value (keys in declared order).
template <class T>
nlohmann::ordered_json ToJsonValue(const T& record) {
  nlohmann::ordered_json out;
  json_detail::Write(record, out);
  return out;
}

// The record as JSON text: one line, or indented when pretty.
template <class T>
std::string ToJson(const T& record, bool pretty = false) {
  return JsonDocument::Write(ToJsonValue(record), pretty);
}

// The record held by a parsed JSON value, starting from defaults; or the path and reason of the
// first field that does not fit.
template <class T>
JsonResult<T> FromJsonValue(const nlohmann::json& value, T defaults = T{}) {
  try {
    json_detail::Reader reader;
    if (!json_detail::Read(value, defaults, reader)) return JsonResult<T>::Failure(reader.Error());
    return JsonResult<T>::Success(std::move(defaults));
  } catch (const std::exception& e) {
    return JsonResult<T>::Failure(std::string("cannot be read: ") + e.what());
  }
}

// The record held by JSON text, starting from defaults; or why the text was refused: not JSON,
// nested too deep, a repeated key, or a field that does not fit (named by its path).
template <class T>
JsonResult<T> FromJson(std::string_view text, T defaults = T{}) {
  nlohmann::json value;
  std::string error;
  if (!JsonDocument::Parse(text, &value, &error)) return JsonResult<T>::Failure(std::move(error));
  return FromJsonValue<T>(value, std::move(defaults));
}

// The record held by JSON text with every unfit part repaired (see the rules at the top), each
// repair listed in *repairs with its path; refused only when the text is not JSON or its top value
// is not the record's kind. *repairs is cleared first.
template <class T>
JsonResult<T> FromJsonRecovering(std::string_view text, std::vector<std::string>* repairs, T defaults = T{}) {
  repairs->clear();
  nlohmann::json value;
  std::string error;
  if (!JsonDocument::Parse(text, &value, &error)) return JsonResult<T>::Failure(std::move(error));
  try {
    json_detail::Reader reader(repairs);
    if (!json_detail::Read(value, defaults, reader)) return JsonResult<T>::Failure(reader.Error());
    return JsonResult<T>::Success(std::move(defaults));
  } catch (const std::exception& e) {
    return JsonResult<T>::Failure(std::string("cannot be read: ") + e.what());
  }
}

}  // namespace platform

#include "platform/json/JsonDocument.h"

#include <exception>
#include <fmt/core.h>
#include <set>
#include <vector>

namespace platform {
namespace {

struct TooDeep {};
struct RepeatedKey {
  std::string key;
};

// nlohmann's messages start with "[json.exception.parse_error.101] " and may quote raw input bytes;
// keep the readable part and printable ASCII only, so the reason can go to any log.
std::string Readable(std::string_view message) {
  if (message.starts_with("[json.exception.")) {
    const auto end = message.find("] ");
    if (end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  std::string text;
  text.reserve(message.size());
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    text.push_back(byte >= 0x20 && byte < 0x7F ? c : '?');
  }
  return text;
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

}  // namespace

bool JsonDocument::Parse(std::string_view text, nlohmann::json* out, std::string* error) {
  // The callback sees each container as it opens, with the number of containers around it, so a
  // document of a million '[' is refused after MaxDepth of them.
  // It also keeps the keys seen in each open object, so a key given twice (which would silently
  // hide one of its values) refuses the document.
  std::vector<std::set<std::string, std::less<>>> openObjects;
  const nlohmann::json::parser_callback_t limitDepth = [&openObjects](int depth, nlohmann::json::parse_event_t event,
                                                                       nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if ((event == Event::object_start || event == Event::array_start) && depth >= MaxDepth) throw TooDeep{};
    if (event == Event::object_start) {
      openObjects.emplace_back();
    } else if (event == Event::object_end) {
      if (!openObjects.empty()) openObjects.pop_back();
    } else if (event == Event::key && !openObjects.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      if (!openObjects.back().insert(key).second) throw RepeatedKey{key};
    }
    return true;
  };
  try {
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/true,
                                                 /*ignore_comments=*/false);
    if (out != nullptr) *out = std::move(value);
  } catch (const TooDeep&) {
    return Fail(error, fmt::format("nested deeper than {} levels", MaxDepth));
  } catch (const RepeatedKey& repeated) {
    return Fail(error, fmt::format("the key \"{}\" appears twice in one object", Readable(repeated.key)));
  } catch (const nlohmann::json::exception& e) {
    return Fail(error, Readable(e.what()));
  } catch (const std::exception& e) {
    return Fail(error, fmt::format("cannot be read: {}", Readable(e.what())));
  }
  if (error != nullptr) error->clear();
  return true;
}

std::string JsonDocument::Write(const nlohmann::ordered_json& value, bool pretty) {
  return value.dump(pretty ? 4 : -1, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform

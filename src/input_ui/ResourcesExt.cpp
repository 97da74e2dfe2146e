#include "input_ui/ResourcesExt.h"

#include "platform/base/Log.h"

namespace nuvo {

void ResourcesExt::ReportMissingResource(std::string_view path) {
  platform::Log::Diagnostic("Can't load Resources from path = " + std::string(path), "red");
}

void ResourcesExt::ReportMissingJson(std::string_view path) {
  platform::Log::Diagnostic("Can't load JSON from path = " + std::string(path), "red");
}

void ResourcesExt::ReportUnfitJson(std::string_view path, std::string_view reason) {
  platform::Log::Error("JSON resource {} does not fit the record: {}", path, reason);
}

}  // namespace nuvo

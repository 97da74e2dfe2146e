/*
 * Forwards each line to the platform's diagnostic log; the four levels differ only in the colour
 * name sent with the text.
 */
#include "input_ui/Print.h"

#include "platform/base/Log.h"

namespace nuvo {

void Print::Log(std::string_view text) { platform::Log::Diagnostic(text, "white"); }
void Print::Info(std::string_view text) { platform::Log::Diagnostic(text, "cyan"); }
void Print::Warn(std::string_view text) { platform::Log::Diagnostic(text, "yellow"); }
void Print::Error(std::string_view text) { platform::Log::Diagnostic(text, "red"); }

}  // namespace nuvo

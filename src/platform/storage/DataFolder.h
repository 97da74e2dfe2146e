#pragma once
// The persistent data folder, where saves and preferences live. It is chosen, in this order, by the
// command line (--data-dir), by the environment variable LITTLE_KITCHEN_DATA, or by the platform's
// per-user application data folder. Asking for the path never creates anything, so the app can
// check its command line and exit without writing; Prepare makes the folder usable.

#include <filesystem>
#include <string>

namespace platform {

class DataFolder {
 public:
  // The folder's absolute path, per the order above; empty when none can be found (no home folder).
  static std::filesystem::path Path();
  // The command line's choice; an empty path removes it.
  static void SetOverride(const std::filesystem::path& path);
  // Creates the folder when missing and proves it writable with a probe file that is removed again.
  // False with a one-line message naming the folder and the reason.
  static bool Prepare(std::string* error);
  // The platform's own folder (the last choice), without creating it; empty when there is none.
  static std::filesystem::path PlatformPath();
};

}  // namespace platform

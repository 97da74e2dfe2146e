#pragma once
// The persistent data folder, where saves and preferences live. It is chosen, in this order, by the
// command line (--data-dir), by the environment variable LITTLE_KITCHEN_DATA, or by the platform's
// per-user application data folder. Asking for the path never creates anything, so the app can
// check its command line and exit without writing; Prepare makes the folder usable and claims it.
//
// One game per data folder: Prepare takes an advisory lock (flock on ".lock" in the folder) that is
// held until the process ends, so a second copy started on the same folder (a double-click is
// enough) is told so before it reads or writes anything, instead of the two overwriting each
// other's progress. The system drops the lock with the process, so a killed game never blocks the
// next start. The lock is the one process-wide state of this class besides the override.

#include <filesystem>
#include <string>

namespace platform {

enum class DataFolderState {
  Ready,    // the folder is usable and this process owns it
  InUse,    // another running game holds the folder; nothing in it was touched
  Refused,  // there is no folder, or it cannot be made or written to
};

class DataFolder {
 public:
  // The folder's absolute path, per the order above; empty when none can be found (no home folder).
  static std::filesystem::path Path();
  // The command line's choice; an empty path removes it.
  static void SetOverride(const std::filesystem::path& path);
  // Creates the folder when missing, claims it (the lock above) and proves it writable with a probe
  // file that is removed again (probes a killed start left behind are cleared). A full disk is no
  // refusal: the saves can still be read, so the game plays and reports each save that fails
  // (*warning says so). Anything but Ready comes with a one-line message naming the folder and the
  // reason in *error. Asking again for the folder already claimed is Ready.
  static DataFolderState Prepare(std::string* error, std::string* warning = nullptr);
  // Gives the claim up (for tests that start several games in one process).
  static void Release();
  // The platform's own folder (the last choice), without creating it; empty when there is none.
  static std::filesystem::path PlatformPath();
};

}  // namespace platform

#pragma once
// Picks where the game keeps its documents on the running platform.

#include <memory>

#include "core/IDataSerializer.h"

namespace nuvo {

class CrossPlatformSerializer {
 public:
  // Logs the platform's name (info level); a PrefsSerializer on a web-browser build, a
  // PersistentSerializer on the data folder everywhere else.
  static std::unique_ptr<IDataSerializer> Create();
};

}  // namespace nuvo

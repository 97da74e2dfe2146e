/*
 * Maps errno values that file operations commonly meet to plain words followed by the system's
 * text; a value without words of its own gets the system's text alone.
 */
#include "platform/storage/IoError.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string IoErrorText(int err) {
  const char* words = nullptr;
  switch (err) {
    case ENOSPC: words = "the disk is full"; break;
#ifdef EDQUOT
    // Guarded because not every platform defines this quota error.
    case EDQUOT: words = "the disk quota is used up"; break;
#endif
    case EFBIG: words = "the file is larger than allowed"; break;
    case EROFS: words = "the storage is read-only"; break;
    case EACCES:
    case EPERM: words = "permission denied"; break;
    // Worded for writing, where a missing path means a missing folder; AtomicFile::Read gives no
    // message for a missing file.
    case ENOENT: words = "the folder does not exist"; break;
    case ENOTDIR: words = "a part of the path is not a folder"; break;
    case EISDIR: words = "it is a folder"; break;
    case ENOTEMPTY:
    case EEXIST: words = "the name is taken"; break;
    case EIO: words = "the storage device reported an error"; break;
    case ENAMETOOLONG: words = "the name is too long"; break;
    default: break;
  }
  const std::string system = std::strerror(err);
  return words != nullptr ? std::string(words) + " (" + system + ")" : system;
}

}  // namespace platform

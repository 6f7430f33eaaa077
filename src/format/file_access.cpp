// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/file_access.h"

#include <cerrno>
#include <cstring>

namespace oskelin {

FileAccessError FileAccessError::FromErrno(int error) {
    // Any other error, such as ENOENT or EIO, gives false, so it does not count as a write
    // refusal.
    const bool deniesWriting = error == EACCES || error == EPERM || error == EROFS;
    return FileAccessError(std::strerror(error), deniesWriting);
}

}  // namespace oskelin

// SPDX-License-Identifier: MIT
#include "install/error_codes.h"

#include <cerrno>

namespace varno::install {

namespace {

// What both the search and the creation say for the same cause.
int commonCode(int error) {
    switch (error) {
    case 0:
        return Found;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorAccessDenied;
    case EBADF:
        return ErrorInvalidHandle;
    case ENOMEM:
        return ErrorNotEnoughMemory;
    case EINVAL:
        return ErrorInvalidFormat;
    default:
        return ErrorUnknown;
    }
}

} // namespace

int searchErrorCode(int error) {
    return commonCode(error);
}

int creationErrorCode(int error) {
    // A name already taken by something that is no folder: the old system refused to make
    // a directory over a file as access denied too.
    if (error == EEXIST)
        return ErrorAccessDenied;
    return commonCode(error);
}

} // namespace varno::install

// SPDX-License-Identifier: MIT
#include "install/install_texts.h"

#include "install/error_codes.h"

namespace varno::install {

std::string directorySearchErrorText(int code) {
    switch (code) {
    case ErrorFileNotFound:
        return "File not found";
    case ErrorAccessDenied:
        return "Access denied";
    case ErrorInvalidHandle:
        return "Invalid handle";
    case ErrorNotEnoughMemory:
        return "Not Enough memory";
    case ErrorInvalidEnvironment:
        return "Invalid environment";
    case ErrorInvalidFormat:
        return "Invalid format";
    // ErrorPathNotFound and ErrorNoMoreFiles have no case here, unlike in the creation table, so 3
    // and 18 give this text. Found (0) does too, so success must be ruled out before asking for a
    // text.
    default:
        return "Unknown Error";
    }
}

std::string directoryCreationErrorText(int code) {
    switch (code) {
    case ErrorFileNotFound:
        return "File not found, aborting...";
    case ErrorPathNotFound:
        return "Path not found, aborting...";
    case ErrorAccessDenied:
        return "Access denied, aborting...";
    case ErrorInvalidHandle:
        return "Invalid handle, aborting...";
    case ErrorNotEnoughMemory:
        return "Not Enough memory, aborting...";
    case ErrorInvalidEnvironment:
        return "Invalid environment, aborting...";
    case ErrorInvalidFormat:
        return "Invalid format, aborting...";
    case ErrorNoMoreFiles:
        return "No more files, which make no sense!";
    // ErrorUnknown and Found both end here, without the "aborting..." ending.
    default:
        return "Unknown Error";
    }
}

} // namespace varno::install

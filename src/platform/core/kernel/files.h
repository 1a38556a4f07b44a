#pragma once
// Shared by the file functions: opening a regular file into the table of open files, and the
// mapping of system errors to the classic error codes.
#include "core/kernel.h"

#include <string>

namespace platform {

enum class FileAccess { Read, Write, ReadWrite };

struct OpenResult {
    HFILE file = HFILE_ERROR;
    UINT errorCode = 0; // OF_ERR_* when file is HFILE_ERROR
};

// Opens an existing regular file; with `create`, creates or truncates it first (mode 0444 when
// readOnly, else 0666, both less the umask).
OpenResult openRegularFile(const std::string& path, FileAccess access, bool create, bool readOnly = false);

// The classic error code for an errno value.
UINT classicFileError(int systemError);

} // namespace platform

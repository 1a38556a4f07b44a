// OpenFile: the search of a plain name, the full path it found, and the test, delete and parse
// styles.
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Failure {
    UINT errorCode;
};

std::optional<std::string> currentDirectory()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        return std::nullopt;
    }
    return directory.string();
}

// The absolute form of `name` against `folder`, tidied of "." and ".." parts.
std::string absoluteIn(const std::string& folder, const std::string& name)
{
    const std::filesystem::path path(name);
    const std::filesystem::path full = path.is_absolute() ? path : std::filesystem::path(folder) / path;
    return full.lexically_normal().string();
}

bool hasFolder(const std::string& name)
{
    return name.find('/') != std::string::npos;
}

// The full paths to try, in order: a name with a folder is taken as it stands; a plain name is
// looked for in the current directory and then beside the program, unless it is being created.
std::vector<std::string> candidatePaths(const std::string& name, UINT style, const std::string& currentDir)
{
    std::vector<std::string> paths{absoluteIn(currentDir, name)};
    if (!hasFolder(name) && !(style & (OF_CREATE | OF_PARSE))) {
        const std::string besideProgram = absoluteIn(platform::programFolder(), name);
        if (besideProgram != paths.front()) {
            paths.push_back(besideProgram);
        }
    }
    return paths;
}

platform::FileAccess accessOf(UINT style)
{
    switch (style & 0x3) {
    case OF_WRITE:
        return platform::FileAccess::Write;
    case OF_READWRITE:
        return platform::FileAccess::ReadWrite;
    default:
        return platform::FileAccess::Read;
    }
}

bool fits(const std::string& path)
{
    return path.size() < static_cast<std::size_t>(OFS_MAXPATHNAME);
}

HFILE fail(OFSTRUCT* info, UINT errorCode)
{
    info->nErrCode = errorCode;
    return HFILE_ERROR;
}

void succeed(OFSTRUCT* info, const std::string& fullPath)
{
    info->nErrCode = 0;
    std::memcpy(info->szPathName, fullPath.c_str(), fullPath.size() + 1);
}

// Tries the candidates in order. A missing file moves on to the next; any other failure (no
// permission, not a regular file) ends the search, as the file was found but cannot be used.
HFILE openFirst(const std::vector<std::string>& candidates, OFSTRUCT* info, UINT style)
{
    UINT lastError = OF_ERR_FILE_NOT_FOUND;
    for (const std::string& path : candidates) {
        if (!fits(path)) {
            lastError = OF_ERR_PATH_NOT_FOUND;
            continue;
        }
        const platform::OpenResult result =
            platform::openRegularFile(path, accessOf(style), (style & OF_CREATE) != 0);
        if (result.file != HFILE_ERROR) {
            succeed(info, path);
            if (style & OF_EXIST) {
                _lclose(result.file);
                return 0;
            }
            return result.file;
        }
        lastError = result.errorCode;
        if (lastError != OF_ERR_FILE_NOT_FOUND) {
            break;
        }
    }
    return fail(info, lastError);
}

HFILE deleteFirst(const std::vector<std::string>& candidates, OFSTRUCT* info)
{
    for (const std::string& path : candidates) {
        if (!fits(path)) {
            continue;
        }
        std::error_code error;
        const auto status = std::filesystem::symlink_status(path, error);
        if (error || !std::filesystem::exists(status)) {
            continue;
        }
        if (std::filesystem::is_directory(status)) {
            return fail(info, OF_ERR_ACCESS_DENIED);
        }
        if (::unlink(path.c_str()) != 0) {
            return fail(info, platform::classicFileError(errno));
        }
        succeed(info, path);
        return 0;
    }
    return fail(info, OF_ERR_FILE_NOT_FOUND);
}

} // namespace

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT style)
{
    if (!info) {
        return HFILE_ERROR;
    }
    info->cBytes = static_cast<BYTE>(std::min<std::size_t>(sizeof(OFSTRUCT), 0xFF));
    info->fFixedDisk = 1;
    // OF_REOPEN opens again the path an earlier call left in the record.
    const char* nameSource = (style & OF_REOPEN) ? info->szPathName : fileName;
    if (!nameSource) {
        return fail(info, OF_ERR_FILE_NOT_FOUND);
    }
    const std::size_t nameLength = ::strnlen(nameSource, OFS_MAXPATHNAME);
    if (nameLength == 0) {
        return fail(info, OF_ERR_FILE_NOT_FOUND);
    }
    if (nameLength >= static_cast<std::size_t>(OFS_MAXPATHNAME)) {
        return fail(info, OF_ERR_PATH_NOT_FOUND);
    }
    const std::string name(nameSource, nameLength);
    const std::optional<std::string> currentDir = currentDirectory();
    if (!currentDir) {
        return fail(info, OF_ERR_PATH_NOT_FOUND);
    }
    const std::vector<std::string> candidates = candidatePaths(name, style, *currentDir);

    if (style & OF_PARSE) {
        if (!fits(candidates.front())) {
            return fail(info, OF_ERR_PATH_NOT_FOUND);
        }
        succeed(info, candidates.front());
        return 0;
    }
    if (style & OF_DELETE) {
        return deleteFirst(candidates, info);
    }
    return openFirst(candidates, info, style);
}

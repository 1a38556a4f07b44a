#include "settings_load.h"

#include "app/objects/object_buttons.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/regular_file.h"
#include "engine/files/settings_file.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

namespace {

// A settings file names at most a few object files; anything much longer is not one.
constexpr std::size_t kLargestSettingsFile = 1 << 20;

int reportCannotOpen(HWND hWnd, LPCSTR lpzFileName)
{
    const std::string text = std::string("Can't open initialization file: ") + lpzFileName;
    MessageBox(hWnd, text.c_str(), "Initialization Error", MB_OK | MB_ICONSTOP);
    return 1;
}

// A name relative to the directory the program starts in is kept as the full path, so the button
// still finds its file after the file dialogs have moved the current directory.
std::string fullPath(const std::string& name)
{
    std::error_code error;
    const std::string full = std::filesystem::absolute(name, error).lexically_normal().string();
    return !error && full.size() < kFileNameLength ? full : name;
}

} // namespace

int LoadInit(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName)
{
    OFSTRUCT found;
    if (OpenFile(lpzFileName, &found, OF_EXIST) == HFILE_ERROR || std::strlen(found.szPathName) >= kFileNameLength) {
        return reportCannotOpen(hWnd, lpzFileName);
    }
    std::strcpy(lpzFileName, found.szPathName);
    std::vector<BYTE> bytes;
    if (ReadRegularFile(lpzFileName, kLargestSettingsFile, bytes) != WholeFileRead::Read) {
        return reportCannotOpen(hWnd, lpzFileName);
    }
    for (const std::string& listed : SettingsFileNames(bytes)) {
        const std::string name = fullPath(listed);
        const int loaded = DoLoad(hWnd, DrawState, name.c_str(), 1);
        if (loaded < 0) {
            return 0;
        }
        const int added = loaded == 1 ? ADDOBJECT(hWnd, DrawState, name.c_str()) : 1;
        DrawState.CopyPaste.ObjectData.DeallocMatrix();
        if (!added) {
            return 0;
        }
    }
    return 1;
}

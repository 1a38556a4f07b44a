#include "user_preferences.h"

#include "core/kernel/file_saver.h"
#include "engine/files/preferences_file.h"
#include "engine/files/regular_file.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// No preferences file of this program comes near this size; a larger one is not read.
constexpr std::size_t kLargestPreferencesFile = 64 * 1024;

std::string configFolder()
{
    return ConfigFolderFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// The preferences the file holds now; none when it is missing or unreadable.
Preferences readPreferences(const std::string& folder)
{
    std::vector<BYTE> bytes;
    if (folder.empty() || ReadRegularFile(folder + "/" + kPreferencesFileName, kLargestPreferencesFile,
                                          bytes) != WholeFileRead::Read) {
        return {};
    }
    return Preferences::Parse(bytes);
}

} // namespace

bool LoadGuideDotsPreference()
{
    return readPreferences(configFolder()).isOn(kGuideDotsPreference);
}

int SaveGuideDotsPreference(HWND hWnd, bool on)
{
    const std::string folder = configFolder();
    if (folder.empty()) {
        MessageBox(hWnd,
                   "Can't keep the choice for the next run:\nneither XDG_CONFIG_HOME nor HOME is a full path",
                   "File Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    Preferences preferences = readPreferences(folder);
    preferences.setOn(kGuideDotsPreference, on);
    // A folder that cannot be made shows up as the file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return WriteWholeFile(hWnd, preferences.Bytes(), (folder + "/" + kPreferencesFileName).c_str());
}

/*
 * Gathers the names of the filled object buttons and writes them out as one settings file.
 */
#include "settings_save.h"

#include "core/kernel/file_saver.h"
#include "engine/files/settings_file.h"

#include <string>
#include <vector>

int SaveInit(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName)
{
    const COPY_PASTE& paste = DrawState.CopyPaste;
    std::vector<std::string> names;
    for (int i = 0; i < kObjectButtons; ++i) {
        // The bitmap decides whether a button is filled; a name without one is not saved.
        if (paste.hObjectBitmap[i]) {
            names.emplace_back(paste.lpzObjectName[i]);
        }
    }
    return WriteWholeFile(hWnd, SettingsFileBytes(names), lpzFileName);
}

// LoadFile, Save, Save As and the unsaved-changes question.
#include "design_files.h"

#include "app/files/file_dialog.h"
#include "app/files/stereogram_bitmap.h"
#include "app/common/screen_protocol.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// One character of the buffer is kept for the terminating zero.
constexpr std::size_t kLongestPath = kFileNameLength - 1;

void showName(const DRAW_STATE& DrawState, LPCSTR lpzFileName)
{
    if (DrawState.hScreen) {
        SetWindowText(DrawState.hScreen, lpzFileName);
    }
}

// A name typed without any extension gets the one of the files the dialog listed.
std::string withExtension(const std::string& path, const char* extension)
{
    // Only the part after the last "/" is examined, so a dot in a directory does not count:
    // "/work.d/dome" becomes "/work.d/dome.rdd", while "dome.v1" stays as typed. A path ending in
    // "/" has no name to extend and is returned unchanged.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::string name = path.substr(nameStart);
    if (name.empty() || name.find('.') != std::string::npos) {
        return path;
    }
    return path + extension;
}

// Whether the file may be written: not a directory, and an existing file only when the user
// agrees to replace it.
bool mayWrite(HWND hWnd, const std::string& path)
{
    // The error_code overloads report trouble without throwing. If the path cannot be examined
    // both tests give false, the answer is yes, and the attempt to write decides.
    std::error_code error;
    if (fs::is_directory(path, error)) {
        const std::string text = "Can't open write file: " + path;
        MessageBox(hWnd, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    if (!fs::exists(path, error)) {
        return true;
    }
    const std::string question = path + " already exists.\nDo you want to replace it?";
    return MessageBox(hWnd, question.c_str(), "Save File", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int saveStereogram(HWND hWnd, const DRAW_STATE& DrawState, const std::string& path)
{
    const int savedCursor = SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    SaveStereogramBitmap(hWnd, DrawState, path.c_str());
    SetScreenCursorCode(DrawState.hScreen, savedCursor);
    // 0 even when the bitmap was written, because the design itself is still unsaved: its name and
    // bModified stay, and a command waiting on the save does not go on to discard it.
    return 0;
}

int saveDesignTo(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, const std::string& path)
{
    // A failed write leaves the name, the title and bModified alone, so the changes still count as
    // unsaved.
    if (!SaveDesignFile(hWnd, DrawState, path.c_str())) {
        return 0;
    }
    // The size plus 1 includes the terminating zero. The path must fit the buffer: SaveDesignAs
    // has it checked by CheckedSavePath, and SaveDesign passes the current name. That name becomes
    // a separate string on the way in, so source and target do not overlap.
    std::memcpy(lpzFileName, path.c_str(), path.size() + 1);
    showName(DrawState, lpzFileName);
    DrawState.bModified = 0;
    return 1;
}

} // namespace

int LoadFile(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance, BOOL bIsObject)
{
    char chosen[kFileNameLength];
    // The dialog works on a copy that starts with the current name. The whole buffer is copied, so
    // lpzFileName must really have kFileNameLength characters; the zero in the last place ends the
    // copy whatever it held.
    std::memcpy(chosen, lpzFileName, kFileNameLength);
    chosen[kFileNameLength - 1] = '\0';
    BOOL unusedSaveBitmap = 0;
    const int named = GetFileName(hWnd, chosen, hInstance, bIsObject ? "OPENOBJECTFILE" : "OPENFILENAME",
                                  bIsObject ? FT_OBJECT : FT_DATA, unusedSaveBitmap);
    if (named != 1) {
        return named;
    }
    SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    const int loaded = DoLoad(hWnd, DrawState, chosen, bIsObject);
    // The name follows the design only after a complete load; otherwise the caller's name stays.
    if (loaded == 1) {
        std::memcpy(lpzFileName, chosen, kFileNameLength);
    }
    return loaded;
}

bool IsDefaultDesignName(LPCSTR lpzFileName)
{
    // Compares the whole string, so "/work/noname.rdd", a name the user has picked with its
    // directory, is not a default and is saved without asking.
    return std::strcmp(lpzFileName, "noname.rdd") == 0 || std::strcmp(lpzFileName, "noname.dat") == 0;
}

int SaveDesign(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance, bool bNameOnlyOffered)
{
    if (bNameOnlyOffered || IsDefaultDesignName(lpzFileName)) {
        return SaveDesignAs(hWnd, DrawState, lpzFileName, hInstance);
    }
    // No question about replacing here: the name is the design's own, already opened or confirmed.
    return saveDesignTo(hWnd, DrawState, lpzFileName, lpzFileName);
}

int SaveDesignAs(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance)
{
    char chosen[kFileNameLength];
    std::memcpy(chosen, lpzFileName, kFileNameLength);
    chosen[kFileNameLength - 1] = '\0';
    BOOL bSaveBitmap = 0;
    const int named = GetFileName(hWnd, chosen, hInstance, "SAVEFILENAME", FT_DATA, bSaveBitmap);
    if (named != 1) {
        return named;
    }
    // The choice made in the dialog decides both the extension and, below, what is written.
    const std::string path = CheckedSavePath(hWnd, chosen, bSaveBitmap ? ".bmp" : ".rdd");
    // Empty means refused, and the user has already seen why or answered No, so nothing more is
    // shown.
    if (path.empty()) {
        return 0;
    }
    if (bSaveBitmap) {
        return saveStereogram(hWnd, DrawState, path);
    }
    return saveDesignTo(hWnd, DrawState, lpzFileName, path);
}

std::string CheckedSavePath(HWND hWnd, const std::string& chosen, const char* extension)
{
    // The extension comes first, since the later checks must see the final path: four more
    // characters can make it too long, and "dome" may be free while "dome.rdd" exists.
    const std::string path = withExtension(chosen, extension);
    if (path.size() > kLongestPath) {
        const std::string text = "The file name is too long:\n" + path +
                                 "\nA directory and file name have at most " + std::to_string(kLongestPath) +
                                 " characters.";
        MessageBox(hWnd, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return {};
    }
    if (!mayWrite(hWnd, path)) {
        return {};
    }
    return path;
}

int AskToSaveChanges(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance,
                     bool bNameOnlyOffered)
{
    if (!DrawState.bModified) {
        return 1;
    }
    const std::string question =
        std::string("\nThe design ") + lpzFileName + " has changed.\nSave the changes?";
    switch (MessageBox(hWnd, question.c_str(), "Design Changed", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Only a saved design gives 1 and lets the caller go on; 0 keeps the design open and a
        // negative value stays fatal.
        return SaveDesign(hWnd, DrawState, lpzFileName, hInstance, bNameOnlyOffered);
    case IDNO:
        return 1;
    // Any answer other than Yes or No counts as Cancel, so the design is not given up without a
    // clear choice.
    default:
        return 0;
    }
}

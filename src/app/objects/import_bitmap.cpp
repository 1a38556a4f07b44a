/*
 * Turns a picture file the user picks into a strip object in CopyPaste.ObjectData, which the
 * calling command then pastes and releases. The view, the file dialog, the file's existence and
 * the picture reader are checked in turn, and each can end the import early. CopyPaste is touched
 * only after all of them pass.
 */
#include "import_bitmap.h"

#include "app/common/screen_protocol.h"
#include "app/files/file_dialog.h"
#include "engine/render/strip_import.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

void report(HWND hWnd, const std::string& text, LPCSTR caption, UINT icon)
{
    MessageBox(hWnd, text.c_str(), caption, MB_OK | icon);
}

} // namespace

int ImportBitmap(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    if (DrawState.Display != STRIP_BM) {
        report(hWnd, "Bitmaps can only be imported into the strip", "Import BitmapError", MB_ICONSTOP);
        return 0;
    }
    char fileName[kFileNameLength] = {};
    BOOL unusedSaveBitmap = 0;
    const int named = GetFileName(hWnd, fileName, hInstance, "IMPORTBITMAP", FT_PICTURE, unusedSaveBitmap);
    // A negative result goes back unchanged, so a fatal dialog failure stays fatal for the caller.
    if (named != 1) {
        return named;
    }
    std::error_code error;
    if (!std::filesystem::exists(fileName, error)) {
        report(hWnd, std::string("Can't open bitmap file ") + fileName + ".", "File Error", MB_ICONSTOP);
        return 0;
    }
    if (DrawState.hScreen) {
        SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    }
    StripPicture picture;
    if (const auto refused = ReadStripPicture(fileName, picture)) {
        report(hWnd, refused->text, refused->caption.c_str(), MB_ICONSTOP);
        return 0;
    }
    // With the limits of 400 x 800, a 1000 x 600 picture becomes 400 x 600; the width differs, so
    // the message appears.
    const UINT width = ImportWidth(picture.width());
    const UINT height = ImportHeight(picture.height());
    if (width != static_cast<UINT>(picture.width()) || height != static_cast<UINT>(picture.height())) {
        report(hWnd, "  The specified bit map is very large.\nOnly the top left portion will be imported.",
               "Import Bitmap Message", MB_ICONINFORMATION);
    }
    COPY_PASTE& paste = DrawState.CopyPaste;
    // ObjectFitsView reads this flag before the paste.
    paste.bStripObject = 1;
    if (!paste.ObjectData.AllocMatrix(hWnd, width, height)) {
        return -1;
    }
    ConvertToStripColors(picture.view(), DrawState.nNumColors, paste.ObjectData);
    return 1;
}

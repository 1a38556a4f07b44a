// Import Depth Picture: the picture read through the engine's picture reader and mapped onto depth
// as relivo-cli's import maps it.
#include "depth_picture_import.h"

#include "app/common/screen_protocol.h"
#include "app/files/depth_picture_dialog.h"
#include "app/files/file_dialog.h"
#include "engine/files/depth_picture.h"
#include "engine/files/design_file_format.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The picture chosen in the file dialog, read; false when cancelled or not read (reported).
int choosePicture(HWND hWnd, const DRAW_STATE& DrawState, HINSTANCE hInstance, std::string& path,
                  DecodedPicture& picture)
{
    char chosen[kFileNameLength] = "";
    BOOL unusedSaveBitmap = 0;
    const int named =
        GetFileName(hWnd, chosen, hInstance, "IMPORTDEPTHPICTURE", FT_DEPTH_PICTURE, unusedSaveBitmap);
    // Anything but 1 is handed on unchanged, because the caller tells 0 (nothing chosen) from a
    // negative value (fatal).
    if (named != 1) {
        return named;
    }
    path = chosen;
    const int savedCursor = SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    // Whether to keep or fit the size is asked only after reading, when the size is known. The
    // reading limit is therefore the one for a fitted import; the limit for keeping the size could
    // turn away pictures that fitting can still take.
    DepthImport largest;
    largest.fitInto = PictureSize{design_file::kLargestSide, design_file::kLargestSide};
    const auto error = ReadPictureFile(path, LargestPictureSideFor(largest), picture);
    // Restored before the error is looked at, so the message box does not appear under the
    // hourglass.
    SetScreenCursorCode(DrawState.hScreen, savedCursor);
    if (error) {
        MessageBox(hWnd, error->c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    return 1;
}

// The design takes the depth map's size (UndoData as large as it and the strip) and its heights.
bool replaceDepthMap(HWND hWnd, DRAW_STATE& DrawState, const DepthPicture& depth)
{
    DATA_MATRIX& design = *DrawState.RelivoData;
    const UINT width = static_cast<UINT>(depth.width);
    const UINT height = static_cast<UINT>(depth.height);
    // A design that already has the right size keeps its matrix and is simply overwritten below.
    if ((design.uWidth != width || design.uHeight != height) && !design.AllocMatrix(hWnd, width, height)) {
        return false;
    }
    const DATA_MATRIX& strip = *DrawState.RandomDots;
    // Undo exchanges whole contents with either the depth map or the strip, so each side is the
    // larger of the two. A depth map of 300 x 200 with a strip of 64 x 400 needs 300 x 400.
    const UINT undoWidth = std::max(width, strip.uWidth);
    const UINT undoHeight = std::max(height, strip.uHeight);
    DATA_MATRIX& undo = *DrawState.UndoData;
    if ((undo.uWidth != undoWidth || undo.uHeight != undoHeight) &&
        !undo.ResizeMatrix(hWnd, undoWidth, undoHeight)) {
        // The design may already have its new size here, so there is no going back to the old one;
        // the caller answers -1 and the command ends as Fatal.
        return false;
    }
    CopyDepthIntoMatrix(depth, design);
    return true;
}

} // namespace

std::string DesignNameOfPicture(const std::string& picturePath)
{
    // Without a "/" find_last_of gives npos, and adding 1 wraps it to 0, the start of the string.
    const std::size_t nameStart = picturePath.find_last_of('/') + 1;
    const std::size_t dot = picturePath.find_last_of('.');
    // A dot counts only inside the file name and not as its first character. "/pics.v2/dome"
    // becomes "/pics.v2/dome.rdd", and "/pics/.png" becomes "/pics/.png.rdd".
    const std::string stem =
        dot != std::string::npos && dot > nameStart ? picturePath.substr(0, dot) : picturePath;
    const std::string name = stem + ".rdd";
    // Strictly less, because the buffer also has to hold the terminating zero.
    return name.size() < static_cast<std::size_t>(kFileNameLength) ? name : std::string();
}

int ImportDepthPictureFile(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance)
{
    std::string path;
    DecodedPicture picture;
    const int chosen = choosePicture(hWnd, DrawState, hInstance, path, picture);
    if (chosen != 1) {
        return chosen;
    }
    const int side = design_file::kLargestSide;
    const PictureSize fitted = FittedPictureSize(picture.width, picture.height, PictureSize{side, side});
    DEPTHPICTUREATTR choices{};
    choices.nPictureWidth = picture.width;
    choices.nPictureHeight = picture.height;
    choices.nFittedWidth = fitted.width;
    choices.nFittedHeight = fitted.height;
    // Matches the rule the dialog enforces: one side above the limit is enough to force fitting.
    // Smaller pictures start with their own size kept.
    choices.bFit = picture.width > side || picture.height > side ? 1 : 0;
    choices.nLow = 0;
    choices.nHigh = 255;
    const int confirmed = RunDepthPictureDialog(hWnd, hInstance, choices);
    // Up to this point only local objects have changed, so cancelling leaves the design and its
    // name as they were.
    if (confirmed != 1) {
        return confirmed;
    }
    DepthImport import;
    import.mapping =
        DepthMapping{choices.bBlackNear ? NearEnd::Black : NearEnd::White, choices.nLow, choices.nHigh};
    if (choices.bFit) {
        import.fitInto = PictureSize{side, side};
    }
    const int savedCursor = SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    const DepthPicture depth = ImportDepthPicture(picture, import);
    // The decoded picture is no longer needed once the depth map exists; dropping it here means it
    // is not held while the matrices are allocated.
    picture = DecodedPicture{};
    const bool replaced = replaceDepthMap(hWnd, DrawState, depth);
    SetScreenCursorCode(DrawState.hScreen, savedCursor);
    if (!replaced) {
        return -1;
    }
    // A path too long to take ".rdd" leaves the design a default name, so Save asks for one.
    const std::string name = DesignNameOfPicture(path);
    // The name changes only after the design has been replaced. The copy fits because
    // DesignNameOfPicture returns nothing longer than the buffer takes.
    std::strcpy(lpzFileName, name.empty() ? "noname.rdd" : name.c_str());
    return 1;
}

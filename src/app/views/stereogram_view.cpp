// The stereogram view and the choice of how it fills the gaps one eye cannot see.
#include "engine/render/guide_dots.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "view_menu.h"
#include "view_steps.h"
#include "views.h"

#include <algorithm>

int MakeDesignStereogram(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap)
{
    const DATA_MATRIX& design = *DrawState.RelivoData;
    if (!bitmap.AllocBM(hWnd, design.uWidth, design.uHeight, 4)) {
        return 0;
    }
    RECT whole;
    whole.right = static_cast<std::int16_t>(design.uWidth - 1);
    whole.bottom = static_cast<std::int16_t>(design.uHeight - 1);
    // No dialog or design file sets fewer than one strip; a record that says 0 repeats it once
    // rather than dividing by zero.
    const unsigned strips = DrawState.nNumStrips < 1 ? 1u : static_cast<unsigned>(DrawState.nNumStrips);
    const auto stripWidth = static_cast<std::int16_t>(design.uWidth / strips);
    if (!MakeThreeDim(hWnd, bitmap, DrawState, whole, stripWidth, 1)) {
        bitmap.DeallocBM();
        return 0;
    }
    if (DrawState.bGuideDots) {
        const int width = static_cast<int>(design.uWidth);
        const int height = static_cast<int>(design.uHeight);
        DrawGuideDots(PlaceGuideDots(width, std::max<int>(stripWidth, 1), 1.0),
                      PictureRows(bitmap.lpBitdata, 4, dibRowBytes(design.uWidth, 4), true, width, height, 0, height));
    }
    return 1;
}

int DrawThreeDim(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!view_steps::dropSelectedArea(hWnd, DrawState)) {
        return 0;
    }
    DrawState.Display = RELIVO_BM;
    if (!MakeDesignStereogram(hWnd, DrawState, DrawState.BitMap)) {
        return 0;
    }
    if (!view_steps::showAtNormalSize(hWnd, DrawState)) {
        return 0;
    }
    view_menu::setThreeDimMenu(DrawState);
    return 1;
}

int SetAlgorithm(HWND hWnd, DRAW_STATE& DrawState, ALGORITHM Algorithm)
{
    if (DrawState.Algorithm == Algorithm) {
        return 1;
    }
    DrawState.Algorithm = Algorithm;
    view_menu::checkAlgorithm(DrawState.hMenu, Algorithm);
    if (DrawState.Display != RELIVO_BM) {
        return 1;
    }
    if (!DrawUpdate(hWnd, DrawState)) {
        return 0;
    }
    // The redrawn stereogram is a new picture of the same design: nothing is left to undo.
    EnableMenuItem(DrawState.hMenu, command::kUndo, MF_BYCOMMAND | MF_GRAYED);
    return 1;
}

/*
 * Copies the floating area's cells into the copy buffer, and builds a new floating area from that
 * buffer or from the loaded object. A flag kept with each source tells whether its bytes are strip
 * colours or depths: copying sets it from the current view, and pasting reads it to decide how the
 * bytes are translated. FillAreaFromSource does not test the view itself, so PasteSourceFitsView
 * has to be asked first.
 */
#include "area.h"
#include "core/message_box.h"

#include <algorithm>
#include <cstring>

int CopyAreaToBuffer(HWND hWnd, DRAW_STATE& DrawState)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    area.bStripCopy = DrawState.Display != TWOD_BM ? 1 : 0;
    if (!area.CopyData.AllocMatrix(hWnd, area.AreaData.uWidth, area.AreaData.uHeight)) {
        area.bCopyArea = 0;
        return 0;
    }
    // A single block copy is enough because cells() is one contiguous run of uWidth x uHeight
    // bytes.
    std::memcpy(area.CopyData.cells(), area.AreaData.cells(),
                static_cast<std::size_t>(area.AreaData.uWidth) * area.AreaData.uHeight);
    area.bCopyArea = 1;
    return 1;
}

bool PasteSourceFitsView(const DRAW_STATE& DrawState, BOOL bIsObject)
{
    const COPY_PASTE& area = DrawState.CopyPaste;
    const BOOL stripSource = bIsObject ? area.bStripObject : area.bStripCopy;
    return !(stripSource && DrawState.Display == TWOD_BM);
}

int FillAreaFromSource(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, BOOL bIsObject)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    const DATA_MATRIX& source = bIsObject ? area.ObjectData : area.CopyData;
    const BOOL stripSource = bIsObject ? area.bStripObject : area.bStripCopy;
    if (!source.bAllocated) {
        MessageBox(hWnd, "There is nothing to paste.", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (!area.AreaData.AllocMatrix(hWnd, source.uWidth, source.uHeight)) {
        return 0;
    }
    // ResampleArea and TransformArea reuse an OriginalData that exists, so one left from an
    // earlier area would replace these cells at the first resize or flip.
    area.OriginalData.DeallocMatrix();
    int low = 255;
    int high = 0;
    const bool depthView = DrawState.Display == TWOD_BM;
    const BYTE brushColour = static_cast<BYTE>(DrawState.nBrushHeight);
    const std::size_t count = static_cast<std::size_t>(source.uWidth) * source.uHeight;
    const BYTE* from = source.cells();
    BYTE* to = area.AreaData.cells();
    for (std::size_t k = 0; k < count; ++k) {
        const BYTE s = from[k];
        if (depthView) {
            to[k] = s;
            if (s != 0) {
                low = std::min<int>(low, s);
                high = std::max<int>(high, s);
            }
        } else if (stripSource) {
            to[k] = s;
        } else {
            // A depth copy shows in the strip as its shape in the brush colour; 255 is transparent.
            to[k] = s != 0 ? brushColour : 255;
        }
    }
    // In the strip view, or when every depth is 0, these stay at the starting values 255 and 0.
    area.nAreaLowHeight = static_cast<std::int16_t>(low);
    area.nAreaHighHeight = static_cast<std::int16_t>(high);
    area.nAreaX = static_cast<std::int16_t>(nXLoc);
    area.nAreaY = static_cast<std::int16_t>(nYLoc);
    area.nAreaWidth = static_cast<std::int16_t>(source.uWidth);
    area.nAreaHeight = static_cast<std::int16_t>(source.uHeight);
    return 1;
}

#include "fill_tool.h"

#include "app/common/screen_protocol.h"
#include "app/editor/screen_pointer.h"
#include "app/views/views.h"
#include "engine/editor/fill.h"

namespace {

// Escape is asked after every 16th run. Each asynchronous key poll lets the window system run and
// rests a moment; asking after every run would make a fill of a large design spend most of its
// time polling, while 16 runs are done long before a hand lets go of the key.
constexpr int kRunsPerEscapeCheck = 16;

// The interpolation's remembered neighbours live as long as the program.
FillNeighbourMemory& fillMemory()
{
    static FillNeighbourMemory memory;
    return memory;
}

}  // namespace

int DrawFill(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc)
{
    const DATA_MATRIX& data = DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
    ScreenView view;
    if (!ReadScreenView(DrawState, view)) {
        return 0;
    }
    const Cell cell = CellAt(view, POINT{static_cast<std::int16_t>(nXLoc), static_cast<std::int16_t>(nYLoc)});
    if (cell.x < 0 || cell.y < 0 || static_cast<UINT>(cell.x) >= data.uWidth || static_cast<UINT>(cell.y) >= data.uHeight) {
        return 1;
    }
    SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    int runs = 0;
    DoFill(hWnd, DrawState, cell.x, cell.y, fillMemory(), FillMethod::NearestTables, [&runs] {
        return ++runs % kRunsPerEscapeCheck == 0 && (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
    });
    return DrawUpdate(hWnd, DrawState);
}

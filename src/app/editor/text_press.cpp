// A press on the design with a text tool: the state before it becomes the undo step, then the
// text entry opens at the pointer.
#include "app/editor/text_tool.h"
#include "engine/editor/undo.h"
#include "app/common/screen_protocol.h"
#include "app/common/command_ids.h"

int TextToolPress(HWND hWnd, DRAW_STATE& DrawState, WPARAM button, LPARAM position)
{
    const bool textTool = DrawState.Tool == TEXTBRUSH || DrawState.Tool == TEXTKNIFE;
    const bool editedView = DrawState.Display == TWOD_BM || DrawState.Display == STRIP_BM;
    if (button != kPressLeft || !textTool || !editedView) {
        return 1;
    }
    if (!BACKUPDATA(hWnd, DrawState, 0)) {
        return 0;
    }
    EnableMenuItem(DrawState.hMenu, command::kUndo, MF_ENABLED);
    DrawState.bModified = 1;
    const int x = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(position)));
    const int y = static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(position)));
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    if (x < client.left || y < client.top || x >= client.right || y >= client.bottom) {
        return 1;
    }
    return StartText(hWnd, DrawState, x, y);
}

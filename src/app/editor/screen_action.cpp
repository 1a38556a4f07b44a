/*
 * Starts the interaction of the current tool when the left button goes down on an editable view.
 * Each tool except the arrow first gets an undo backup, so the matrix is saved before a stroke,
 * line, fill or text can change it. Control then stays in the chosen tool's call: the freehand
 * stroke polls the pointer here until the button is released, while the other tools are handed to
 * their own functions. A result of 0 from one of these is passed straight up as a failure.
 */
#include "screen_action.h"

#include "app/common/command_ids.h"
#include "app/editor/area.h"
#include "app/editor/fill_tool.h"
#include "app/editor/line_tool.h"
#include "app/editor/screen_pointer.h"
#include "app/editor/text_tool.h"
#include "app/editor/view_redraw.h"
#include "engine/editor/undo.h"

namespace {

constexpr WPARAM kLeftButton = 1;
// Freehand strokes redraw every 6 dabs.
constexpr int kFreehandStrokes = 6;

// The only two displays in which a press does anything; in others it is ignored with a result of
// 1.
bool editableView(const DRAW_STATE& DrawState)
{
    return DrawState.Display == TWOD_BM || DrawState.Display == STRIP_BM;
}

// The high bit tells whether the button is down at this moment, whatever messages are still
// queued.
bool leftButtonDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

// The brush or knife held down: a dab at every sampled pointer position inside the window, a
// scroll step toward the pointer outside it, until the button is released.
int freehandStroke(HWND hWnd, DRAW_STATE& DrawState)
{
    ScreenView view;
    if (!ReadScreenView(DrawState, view)) {
        return 0;
    }
    const bool zoomed = DrawState.DisplaySize == ZOOM_IN;
    // The test comes last, so a quick click whose button is already up still leaves one dab.
    do {
        const POINT pointer = ScreenPointer(DrawState);
        if (InsideClient(view.client, pointer)) {
            const Cell cell = CellAt(view, pointer);
            // The zoomed call takes no stroke count; at normal size the count lets several dabs
            // share one redraw.
            const int done = zoomed ? DRAWZOOMTOSCREEN(hWnd, DrawState, cell.x, cell.y)
                                    : DRAWTOSCREEN(hWnd, DrawState, cell.x, cell.y, view.nStartX, view.nStartY,
                                                   kFreehandStrokes);
            if (!done) {
                return 0;
            }
            continue;
        }
        // The pending dabs are drawn before the view moves under them.
        if (!zoomed && !DRAWTOSCREEN(hWnd, DrawState, 0, 0, view.nStartX, view.nStartY, 0)) {
            return 0;
        }
        ScrollToward(DrawState, view.client, pointer);
        // The scroll has moved the origin, and CellAt would map the next dabs to the wrong cells
        // with the old one.
        if (!ReadScreenView(DrawState, view)) {
            return 0;
        }
    } while (leftButtonDown());
    // Draws what is left since the last redraw: 14 dabs at one redraw per 6 leave 2 pending.
    return zoomed ? 1 : DRAWTOSCREEN(hWnd, DrawState, 0, 0, view.nStartX, view.nStartY, 0);
}

// The arrow tool's press: a new selection, or a drag or resize of the floating area.
int arrowPress(HWND hWnd, DRAW_STATE& DrawState, POINT pointer)
{
    return DOARROW(hWnd, DrawState, pointer.x, pointer.y);
}


void chooseArrowTool(HWND hPanel)
{
    // Without a panel the tool stays as it is.
    if (hPanel) {
        SendMessage(hPanel, WM_COMMAND, command::kPanelArrowTool, 0);
    }
}

}  // namespace

int PROCESSSCREENACTION(HWND hWnd, WPARAM wParam, LPARAM /*lParam*/, DRAW_STATE& DrawState, HWND hPanel)
{
    if (wParam != kLeftButton || !editableView(DrawState)) {
        return 1;
    }
    if (DrawState.Tool != ARROW) {
        if (!BACKUPDATA(hWnd, DrawState, 0)) {
            return 0;
        }
        EnableMenuItem(DrawState.hMenu, command::kUndo, MF_ENABLED);
        DrawState.bModified = 1;
    }
    switch (DrawState.Tool) {
    case BRUSH:
    case KNIFE:
        return freehandStroke(hWnd, DrawState);
    case LINEBRUSH:
    case LINEKNIFE:
        if (!DrawLine(hWnd, DrawState, hPanel)) {
            return 0;
        }
        chooseArrowTool(hPanel);
        return 1;
    case FILL: {
        RECT client;
        GetClientRect(DrawState.hScreen, &client);
        const POINT pointer = ScreenPointer(DrawState);
        // A pointer outside the window fills nothing, but the arrow tool is still chosen
        // afterwards.
        if (InsideClient(client, pointer) && !DrawFill(hWnd, DrawState, pointer.x, pointer.y)) {
            return 0;
        }
        chooseArrowTool(hPanel);
        return 1;
    }
    case TEXTBRUSH:
    case TEXTKNIFE: {
        RECT client;
        GetClientRect(DrawState.hScreen, &client);
        const POINT pointer = ScreenPointer(DrawState);
        return InsideClient(client, pointer) ? StartText(hWnd, DrawState, pointer.x, pointer.y) : 1;
    }
    case ARROW: {
        RECT client;
        GetClientRect(DrawState.hScreen, &client);
        const POINT pointer = ScreenPointer(DrawState);
        // The condition groups as inside and failed, so a press outside the client area gives 1.
        return InsideClient(client, pointer) && !arrowPress(hWnd, DrawState, pointer) ? 0 : 1;
    }
    }
    return 1;
}

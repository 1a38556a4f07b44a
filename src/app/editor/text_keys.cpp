// The keys of an open text entry: printable characters, Backspace/Delete and Enter, with the view
// scrolled to keep the caret in sight and the changed part of the view drawn again.
#include "app/editor/text_tool.h"
#include "app/editor/view_redraw.h"
#include "app/views/views.h"
#include "app/common/screen_protocol.h"
#include "engine/editor/edit_target.h"
#include "engine/editor/text_relief.h"

#include <algorithm>

namespace {

constexpr int kZoomDivider = 8;
// A text entry holds at most this many characters; further keys wait for a new click.
constexpr int kMaxCharacters = kMaxTextChars - 1;
// Backspace scrolls back when the caret comes this close to the view's left edge.
constexpr int kLeftMargin = 30;
// The caret's bar is kept this far inside the view's right edge, so that it stays in sight when
// typing or Backspace has scrolled the view along.
constexpr int kRightMargin = 2;

bool isZoomed(const DRAW_STATE& DrawState) { return DrawState.DisplaySize == ZOOM_IN; }

// The part of the matrix the screen window shows: (sx, sy) inclusive to (ex, ey).
struct VisibleCells {
    int sx = 0;
    int sy = 0;
    int ex = 0;
    int ey = 0;
};

bool visibleCells(const DRAW_STATE& DrawState, VisibleCells* cells)
{
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    if (isZoomed(DrawState)) {
        cells->sx = DrawState.nZoomStartX;
        cells->sy = DrawState.nZoomStartY;
        cells->ex = cells->sx + client.right / kZoomDivider;
        cells->ey = cells->sy + client.bottom / kZoomDivider;
        return true;
    }
    const SCREENATTR* attributes = LockScreenAttr(DrawState.hScreen);
    if (!attributes) {
        return false;
    }
    cells->sx = attributes->nStartX;
    cells->sy = attributes->nStartY;
    UnLockScreenAttr(DrawState.hScreen);
    cells->ex = cells->sx + client.right;
    cells->ey = cells->sy + client.bottom;
    return true;
}

// Scrolls the screen window as a released thumb would; the window clamps the position and moves
// the caret with the view.
void scrollTo(const DRAW_STATE& DrawState, UINT message, int position)
{
    SendMessage(DrawState.hScreen, message, SB_THUMBPOSITION, MAKELONG(static_cast<WORD>(std::max(position, 0)), 0));
}

// Keeps the caret's line in sight below: at normal size the next line's bottom, zoomed the
// middle of the font's height.
void followCaretDown(const DRAW_STATE& DrawState, const VisibleCells& view)
{
    const TEXT_ATTR& text = DrawState.TextAttr;
    if (text.nCurYLoc + text.nFontSize > view.ey) {
        scrollTo(DrawState, WM_VSCROLL,
                 isZoomed(DrawState) ? text.nCurYLoc + (text.nFontSize + view.sy - view.ey) / 2
                                     : view.sy + text.nCurYLoc + text.nFontSize - view.ey);
    }
}

// Shows the changed rectangle of the matrix again: zoomed the whole magnified view, at normal
// size the rectangle, then the whole window (so the caret's old place is clean too).
int redraw(HWND hWnd, DRAW_STATE& DrawState, const RECT& changed)
{
    if (isZoomed(DrawState)) {
        return DrawZoomIn(hWnd, DrawState, DrawState.nZoomStartX, DrawState.nZoomStartY);
    }
    int x = changed.left;
    int y = changed.top;
    int width = changed.right - changed.left;
    int height = changed.bottom - changed.top;
    if (!UPDATEBITMAP(hWnd, DrawState, x, y, width, height)) {
        return 0;
    }
    SendMessage(DrawState.hScreen, kScreenRepaint, 0, 0);
    return 1;
}

int removeLastCharacter(HWND hWnd, DRAW_STATE& DrawState, const VisibleCells& view)
{
    TEXT_ATTR& text = DrawState.TextAttr;
    if (text.nLength == 0) {
        return 1;
    }
    --text.nLength;
    const RECT removed = text.rStart[text.nLength];
    RestoreFromUndo(DrawState, removed);
    if (text.nLength > 0) {
        text.nCurXLoc = text.rStart[text.nLength - 1].right;
        text.nCurYLoc = text.rStart[text.nLength - 1].top;
    } else {
        text.nCurXLoc = removed.left;
        text.nCurYLoc = removed.top;
    }
    if (text.nCurXLoc - kLeftMargin < view.sx) {
        scrollTo(DrawState, WM_HSCROLL, text.nCurXLoc < kLeftMargin ? 0 : text.nCurXLoc - kLeftMargin);
    } else if (text.nCurXLoc + kRightMargin > view.ex) {
        scrollTo(DrawState, WM_HSCROLL, view.sx + text.nCurXLoc + kRightMargin - view.ex);
    }
    if (text.nCurYLoc < view.sy) {
        scrollTo(DrawState, WM_VSCROLL,
                 isZoomed(DrawState) ? text.nCurYLoc + (text.nFontSize + view.sy - view.ey) / 2 : text.nCurYLoc);
    }
    if (!UpdateCaret(hWnd, DrawState)) {
        return 0;
    }
    return redraw(hWnd, DrawState, removed);
}

int newLine(HWND hWnd, DRAW_STATE& DrawState, const VisibleCells& view)
{
    TEXT_ATTR& text = DrawState.TextAttr;
    if (text.nLength > 0) {
        // Every line starts below the first character of the entry, under the last one written.
        text.nCurXLoc = text.rStart[0].left;
        text.nCurYLoc = text.rStart[text.nLength - 1].bottom;
    }
    text.nCurYLoc = static_cast<std::int16_t>(std::min<long>(text.nCurYLoc, EditedMatrix(DrawState).uHeight));
    if (text.nCurXLoc < view.sx) {
        scrollTo(DrawState, WM_HSCROLL, text.nCurXLoc);
    }
    if (isZoomed(DrawState)) {
        if (text.nCurYLoc > view.sy) {
            scrollTo(DrawState, WM_VSCROLL, text.nCurYLoc);
        }
    } else {
        followCaretDown(DrawState, view);
    }
    return UpdateCaret(hWnd, DrawState);
}

// The printable character a key gives with the keyboard state now, or 0.
char printableCharacter(WPARAM key, UINT nScanCode)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    DWORD translated = 0;
    if (ToAscii(key, nScanCode, keys, &translated, 0) != 1) {
        return 0;
    }
    const BYTE c = static_cast<BYTE>(translated & 0xFF);
    return c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : 0;
}

int writeCharacter(HWND hWnd, DRAW_STATE& DrawState, char c, const VisibleCells& view)
{
    DATA_MATRIX character;
    if (!SetCharacterMatrix(hWnd, DrawState, c, character)) {
        return 0;
    }
    TEXT_ATTR& text = DrawState.TextAttr;
    const int x = text.nCurXLoc;
    const int y = text.nCurYLoc;
    if (!CharacterFits(DrawState, x, y, character.uWidth, character.uHeight)) {
        return 1;  // a character that does not fit entirely is dropped; the caret stays
    }
    MergeCharacter(DrawState, character, x, y);
    const RECT written{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                       static_cast<std::int16_t>(x + static_cast<int>(character.uWidth)),
                       static_cast<std::int16_t>(y + static_cast<int>(character.uHeight))};
    text.rStart[text.nLength] = written;
    text.nCurXLoc = written.right;
    ++text.nLength;
    if (text.nCurXLoc + kRightMargin > view.ex) {
        scrollTo(DrawState, WM_HSCROLL, view.sx + text.nCurXLoc + kRightMargin - view.ex);
    }
    followCaretDown(DrawState, view);
    if (!UpdateCaret(hWnd, DrawState)) {
        return 0;
    }
    return redraw(hWnd, DrawState, written);
}

}  // namespace

int WriteText(HWND hWnd, DRAW_STATE& DrawState, WPARAM key, UINT nScanCode)
{
    if (!DrawState.bTextOn) {
        return 1;
    }
    VisibleCells view;
    if (!visibleCells(DrawState, &view)) {
        return 0;
    }
    if (key == VK_BACK || key == VK_DELETE) {
        return removeLastCharacter(hWnd, DrawState, view);
    }
    if (key == VK_RETURN) {
        return newLine(hWnd, DrawState, view);
    }
    if (DrawState.TextAttr.nLength >= kMaxCharacters) {
        return 1;
    }
    const char c = printableCharacter(key, nScanCode);
    return c ? writeCharacter(hWnd, DrawState, c, view) : 1;
}

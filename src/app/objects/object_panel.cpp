// The object panel's dialog procedure and its layout: nine tapnub buttons, 22 dialog units square,
// in three rows of three, each showing a 42 x 42 picture.
#include "object_panel.h"

#include "app/common/attribute_block.h"
#include "tapnub/tapnub.h"

#include <array>

namespace {

using namespace object_panel;
using platform::DialogItemTemplate;

constexpr std::int16_t kPictureSide = 42;

constexpr DialogItemTemplate button(WORD id, int column, int row)
{
    return {TAPNUB_CLASS_NAME, "", id, 0, static_cast<std::int16_t>(21 * column), static_cast<std::int16_t>(21 * row),
            22, 22};
}

const DialogItemTemplate kItems[] = {
    button(100, 0, 0), button(101, 1, 0), button(102, 2, 0), button(103, 0, 1), button(104, 1, 1),
    button(105, 2, 1), button(106, 0, 2), button(107, 1, 2), button(108, 2, 2),
};

const platform::DialogTemplate kTemplate{
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION, 230, 110, 64, 64, "OBJECTS", kItems};

// One panel exists at a time: its button blocks, the empty picture and the selected button.
struct PanelState {
    std::array<HGLOBAL, kButtons> hButtonAttrs{};
    HBITMAP hEmptyBitmap;
    int nLastSelected = -1;
};
PanelState panel;

bool isButton(WPARAM id)
{
    return id >= kFirstButton && id < kFirstButton + kButtons;
}

// Puts the picture into a button's block and hands the block to the button, which repaints.
int SetTapnubAttr2(HWND hDlg, HGLOBAL hAttr, HBITMAP hBitmap)
{
    auto* attributes = GlobalSize(hAttr) >= sizeof(TAPNUBATTR) ? static_cast<TAPNUBATTR*>(GlobalLock(hAttr)) : nullptr;
    if (!attributes) {
        ReportStop(hDlg, "Can't lock memory for push button attributes", "Memory Error");
        return 0;
    }
    attributes->nWidth = kPictureSide;
    attributes->nHeight = kPictureSide;
    attributes->nBMWidth = kPictureSide;
    attributes->nBMHeight = kPictureSide;
    attributes->hBitmap = hBitmap;
    GlobalUnlock(hAttr);
    return 1;
}

BOOL showOnButton(HWND hDlg, WPARAM index, HBITMAP picture)
{
    if (index >= static_cast<WPARAM>(kButtons)) {
        return 1;
    }
    const HGLOBAL block = panel.hButtonAttrs[index];
    if (!SetTapnubAttr2(hDlg, block, picture)) {
        DestroyWindow(hDlg);
        return 1;
    }
    SendDlgItemMessage(hDlg, static_cast<int>(kFirstButton + index), WM_USER,
                       static_cast<WPARAM>(static_cast<WORD>(block)), 0);
    return 1;
}

void deselectOther(HWND hDlg, WPARAM id)
{
    if (panel.nLastSelected != -1 && static_cast<WPARAM>(panel.nLastSelected) != id) {
        SendDlgItemMessage(hDlg, panel.nLastSelected, WM_ENABLE, 0, 0);
    }
}

// A panel whose blocks cannot be made says so and goes away; the program goes on without it.
void create(HWND hDlg)
{
    panel = PanelState{};
    panel.hEmptyBitmap = LoadBitmap(HINSTANCE(GetWindowWord(hDlg, GWW_HINSTANCE)), "emptyo");
    for (int i = 0; i < kButtons; ++i) {
        panel.hButtonAttrs[i] = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TAPNUBATTR));
        if (!panel.hButtonAttrs[i]) {
            ReportStop(hDlg, "Can't allocate memory for object buttons", "Memory Error");
            DestroyWindow(hDlg);
            return;
        }
        if (!showOnButton(hDlg, static_cast<WPARAM>(i), panel.hEmptyBitmap) || !IsWindow(hDlg)) {
            return;
        }
    }
}

void destroy()
{
    for (HGLOBAL& block : panel.hButtonAttrs) {
        if (block) {
            GlobalFree(block);
            block = HGLOBAL{};
        }
    }
    if (panel.hEmptyBitmap) {
        DeleteObject(panel.hEmptyBitmap);
    }
    panel = PanelState{};
}

} // namespace

void RegisterObjectPanelDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "OBJECTS", kTemplate);
}

BOOL OBJECTWNDFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        create(hDlg);
        return 1;
    case WM_DESTROY:
        destroy();
        return 1;
    case WM_COMMAND:
        // Enter and Escape arrive as IDOK and IDCANCEL: no button was clicked.
        if (!isButton(wParam)) {
            return 1;
        }
        deselectOther(hDlg, wParam);
        panel.nLastSelected = static_cast<int>(wParam);
        // Posted, not sent: the object then follows the mouse once the button has finished with
        // the click and let the mouse go, so the click that drops the object reaches the program.
        PostMessage(GetParent(hDlg), kObjectButtonClicked, wParam - kFirstButton, 0);
        return 1;
    case kObjectsShowThumbnail:
        return showOnButton(hDlg, wParam, HBITMAP(LOWORD(static_cast<DWORD>(lParam))));
    case kObjectsShowEmpty:
        return showOnButton(hDlg, wParam, panel.hEmptyBitmap);
    case kObjectsDeselect:
        deselectOther(hDlg, wParam);
        panel.nLastSelected = -1;
        return 1;
    default:
        return 0;
    }
}

// The pull-down control's pop-up ("PDPopUp"): one picture button ("Tapnub") per item on a
// 36-pixel grid, OK and Cancel. It is system-modal, and its state lives in this file, so at most
// one pop-up is open at a time. Clicking items selects the last one clicked; OK, Enter or a double
// click on an item applies it when it differs from the value the pop-up opened with; Cancel
// closes it without a change.
//
// What it does not do: Escape does nothing; there is no keyboard navigation between the items.
#include "dropix_library.h"
#include "tapnub/tapnub.h"

#include <algorithm>
#include <cstring>

namespace dropix {
namespace {

constexpr UINT kPopUpClassStyle = CS_VREDRAW | CS_HREDRAW;
constexpr DWORD kPopUpStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION;
constexpr int kCommandButtonWidth = 72;
constexpr int kCommandButtonHeight = 28;
// An item button's 26 x 26 field inside a one-pixel border, on a 36-pixel grid.
constexpr int kItemFieldSize = 26;
constexpr int kItemWindowSize = 28;
constexpr int kItemPitch = 36;
constexpr int kItemColumnSlack = 16;
constexpr std::int16_t kNoChoice = -1;

// The open pop-up and the control it belongs to.
HWND ghPopUp;
HWND GHPARENT;
// The value when the pop-up opened, and the item chosen in it so far (kNoChoice: none).
std::int16_t nOldValue = kNoChoice;
std::int16_t nNewValue = kNoChoice;
// The item button that sent the last command.
int nItemSel = kNoChoice;
// The item buttons and their attribute blocks; nItems of them were made.
int nItems = 0;
HGLOBAL hTapnubAttr[DROPIX_MAX_ITEMS];
HWND hTapnubHandle[DROPIX_MAX_ITEMS];
char pzPopUpName[sizeof(DROPIXATTR::pzPopUpName) + 1];

void freeItemBlocks()
{
    for (HGLOBAL& block : hTapnubAttr) {
        if (block) {
            GlobalFree(block);
            block = HGLOBAL{};
        }
    }
    std::fill(std::begin(hTapnubHandle), std::end(hTapnubHandle), HWND{});
    nItems = 0;
}

HWND createCommandButton(HWND popup, LPCSTR text, DWORD style, POINT at, int id)
{
    const HWND button =
        CreateWindow("BUTTON", text, WS_CHILD | WS_VISIBLE | style, at.x, at.y, kCommandButtonWidth,
                     kCommandButtonHeight, popup, HMENU(static_cast<WORD>(id)), GHDROPIXINSTANCE, nullptr);
    ShowWindow(button, SW_SHOW);
    return button;
}

// Fills item i's attribute block and makes its button.
BOOL addItemButton(HWND popup, int item, HBITMAP picture, const RECT& itemsArea)
{
    auto* attributes = static_cast<TAPNUBATTR*>(GlobalLock(hTapnubAttr[item]));
    if (!attributes) {
        reportFailure(popup, "Can't lock push button attribute memory.", "Memory Error");
        return FALSE;
    }
    *attributes = TAPNUBATTR{kItemFieldSize, kItemFieldSize, picture, DROPIX_ITEM_PICTURE_SIZE,
                             DROPIX_ITEM_PICTURE_SIZE};
    GlobalUnlock(hTapnubAttr[item]);
    const POINT at = GETDLGITEMLOC(item, itemsArea);
    const HWND button = CreateWindow(
        TAPNUB_CLASS_NAME, TAPNUB_CLASS_NAME, WS_CHILD | WS_BORDER, at.x, at.y, kItemWindowSize,
        kItemWindowSize, popup, HMENU(static_cast<WORD>(kFirstItemId + item)), GHDROPIXINSTANCE, nullptr);
    hTapnubHandle[item] = button;
    SendMessage(button, WM_USER, static_cast<WPARAM>(hTapnubAttr[item]), 0);
    ShowWindow(button, SW_SHOW);
    return TRUE;
}

BOOL ADDPOPUPCTLS(HWND popup)
{
    const DROPIXATTR* attributes = LOCKDROPIXATTR(GHPARENT);
    if (!attributes) {
        return FALSE;
    }
    createCommandButton(popup, "OK", BS_DEFPUSHBUTTON, attributes->pPopUpOKLoc, kOkId);
    createCommandButton(popup, "Cancel", 0, attributes->pPopUpCancelLoc, kCancelId);
    for (int item = 0; item < nItems; ++item) {
        if (!addItemButton(popup, item, attributes->hBitmaps[item], attributes->rPopUpItemsLoc)) {
            UNLOCKDROPIXATTR(GHPARENT);
            return FALSE;
        }
    }
    UNLOCKDROPIXATTR(GHPARENT);
    return TRUE;
}

// Sets the pop-up up while it is created; on a failure (already reported) it destroys itself.
LRESULT onCreate(HWND popup)
{
    const DROPIXATTR* attributes = LOCKDROPIXATTR(GHPARENT);
    if (!attributes) {
        DestroyWindow(popup);
        return 0;
    }
    // No item button starts selected, whatever the current value.
    nNewValue = kNoChoice;
    nOldValue = attributes->nValue;
    nItemSel = kNoChoice;
    const int count = std::clamp<int>(attributes->nNumItems, 0, DROPIX_MAX_ITEMS);
    UNLOCKDROPIXATTR(GHPARENT);
    for (nItems = 0; nItems < count; ++nItems) {
        hTapnubAttr[nItems] = GlobalAlloc(GMEM_MOVEABLE, sizeof(TAPNUBATTR));
        if (!hTapnubAttr[nItems]) {
            reportFailure(popup, "Can't allocate memory for TAPNUBATTR", "Memory Error");
            freeItemBlocks();
            DestroyWindow(popup);
            return 0;
        }
    }
    if (!ADDPOPUPCTLS(popup)) {
        DestroyWindow(popup);
    }
    return 0;
}

void onOk(HWND popup)
{
    if (nNewValue != kNoChoice && nNewValue != nOldValue) {
        // Stored before the control hears of it, so the control and its owner read the new value.
        if (DROPIXATTR* attributes = LOCKDROPIXATTR(GHPARENT)) {
            attributes->nValue = nNewValue;
            UNLOCKDROPIXATTR(GHPARENT);
            PostMessage(GHPARENT, WM_COMMAND, kPopUpChoiceCommand, dropixChoice(nNewValue));
        }
    }
    DestroyWindow(popup);
}

// The clicked item button has already selected itself; the one chosen before is deselected.
void onItem(int item)
{
    if (item >= nItems) {
        return;
    }
    nItemSel = item;
    if (item != nNewValue) {
        if (nNewValue != kNoChoice) {
            SendMessage(hTapnubHandle[nNewValue], WM_ENABLE, 0, 0);
        }
        nNewValue = static_cast<std::int16_t>(item);
    }
}

LRESULT onCommand(HWND popup, WPARAM id)
{
    if (id == kOkId) {
        onOk(popup);
    } else if (id == kCancelId) {
        DestroyWindow(popup);
    } else if (id >= kFirstItemId && id < kFirstItemId + DROPIX_MAX_ITEMS) {
        onItem(id - kFirstItemId);
    }
    return 0;
}

} // namespace

LRESULT DROPIXPOPUPFN(HWND popup, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return onCreate(popup);
    case WM_DESTROY:
        // The item buttons go with the pop-up as its children; their blocks are ours to free.
        freeItemBlocks();
        if (ghPopUp == popup) {
            ghPopUp = HWND{};
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            PostMessage(popup, WM_COMMAND, kOkId, 0);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        // Posted by an item button after a double click on it: that item is chosen, apply it.
        PostMessage(popup, WM_COMMAND, kOkId, 0);
        return 0;
    case WM_COMMAND:
        return onCommand(popup, wParam);
    default:
        return DefWindowProc(popup, message, wParam, lParam);
    }
}

BOOL STARTPOPUP(HWND control)
{
    if (IsWindow(ghPopUp)) {
        return TRUE; // one pop-up at a time; the open one is system-modal anyway
    }
    const DROPIXATTR* attributes = LOCKDROPIXATTR(control);
    if (!attributes) {
        return FALSE;
    }
    const RECT where = attributes->rPopUpLoc;
    // A caption that lacks its terminating zero is cut at the end of its field.
    std::memcpy(pzPopUpName, attributes->pzPopUpName, sizeof attributes->pzPopUpName);
    pzPopUpName[sizeof pzPopUpName - 1] = '\0';
    UNLOCKDROPIXATTR(control);

    GHPARENT = control;
    const HWND popup = CreateWindowEx(WS_EX_DLGMODALFRAME, kPopUpClassName, pzPopUpName, kPopUpStyle,
                                      where.left, where.top, where.right - where.left,
                                      where.bottom - where.top, control, HMENU{}, GHDROPIXINSTANCE, nullptr);
    if (!popup) {
        // Set-up failures were reported where they happened; the control stays as it was.
        return TRUE;
    }
    ghPopUp = popup;
    // No other window takes input until the pop-up is gone; keys (Enter) come to it.
    SetSysModalWindow(popup);
    ShowWindow(popup, SW_SHOW);
    SetFocus(popup);
    return TRUE;
}

void closePopUpOf(HWND control)
{
    if (GHPARENT == control && IsWindow(ghPopUp)) {
        DestroyWindow(ghPopUp);
    }
}

POINT GETDLGITEMLOC(int item, const RECT& items)
{
    // 16-bit arithmetic as the layout was made for; the division truncates toward zero.
    const std::int16_t width = static_cast<std::int16_t>(items.right - items.left);
    const int columns = std::max((width - kItemColumnSlack) / kItemPitch + 1, 1);
    POINT at;
    at.x = static_cast<std::int16_t>(items.left + (item % columns) * kItemPitch);
    at.y = static_cast<std::int16_t>(items.top + (item / columns) * kItemPitch);
    return at;
}

BOOL REGISTERPOPUPCLASS(HINSTANCE instance)
{
    WNDCLASS windowClass;
    windowClass.style = kPopUpClassStyle;
    windowClass.lpfnWndProc = DROPIXPOPUPFN;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kPopUpClassName;
    return RegisterClass(&windowClass);
}

} // namespace dropix

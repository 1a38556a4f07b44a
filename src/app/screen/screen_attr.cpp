/*
 * Reaches the screen window's attribute block through the handle in its window word. Each
 * successful lock needs one unlock on the same window, after which the pointer must not be used.
 */
#include "app/screen/screen_attr.h"

SCREENATTR* LockScreenAttr(HWND hWnd)
{
    const HGLOBAL block(GetWindowWord(hWnd, kScreenWordAttr));
    if (!block) {
        MessageBox(hWnd, "Invalid screen attribute handle during Lock.", "Program Error",
                   MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    auto* attributes = static_cast<SCREENATTR*>(GlobalLock(block));
    if (!attributes) {
        MessageBox(hWnd, "Can't lock screen attribute memory.", "Memory Error", MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    return attributes;
}

int UnLockScreenAttr(HWND hWnd)
{
    const HGLOBAL block(GetWindowWord(hWnd, kScreenWordAttr));
    if (!block) {
        MessageBox(hWnd, "Invalid screen attribute handle during Unlock.", "Program Error",
                   MB_OK | MB_ICONSTOP);
        return 0;
    }
    // The result is ignored because GlobalUnlock also returns zero when the last lock is released.
    GlobalUnlock(block);
    return 1;
}

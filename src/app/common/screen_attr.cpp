/*
 * Locks and unlocks the record whose block handle sits in the screen window's word 0; each
 * successful lock needs its own unlock.
 */
#include "app/common/screen_attr.h"

#include "app/common/attribute_block.h"

SCREENATTR* LockScreenAttr(HWND hWnd)
{
    return LockAttributeBlock<SCREENATTR>(hWnd, HGLOBAL(GetWindowWord(hWnd, kScreenWordAttr)),
                                          "Invalid screen attribute handle during Lock.",
                                          "Can't lock screen attribute memory.");
}

int UnLockScreenAttr(HWND hWnd)
{
    const HGLOBAL block(GetWindowWord(hWnd, kScreenWordAttr));
    if (!block) {
        MessageBox(hWnd, "Invalid screen attribute handle during Unlock.", "Program Error",
                   MB_OK | MB_ICONSTOP);
        return 0;
    }
    // The result is not checked: GlobalUnlock also returns zero when the last lock is released
    // normally.
    GlobalUnlock(block);
    return 1;
}

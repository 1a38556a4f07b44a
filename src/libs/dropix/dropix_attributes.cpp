// Access to a pull-down control's attribute block, and the library's failure reports.
#include "dropix_library.h"

namespace dropix {

void reportFailure(HWND owner, LPCSTR text, LPCSTR caption)
{
    MessageBox(owner, text, caption, MB_OK | MB_ICONSTOP);
}

DROPIXATTR* LOCKDROPIXATTR(HWND control)
{
    const HGLOBAL block(GetWindowWord(control, DROPIX_WORD_ATTR));
    // A block too small for the record is no attribute block: reading it would run past its end.
    if (!block || GlobalSize(block) < sizeof(DROPIXATTR)) {
        reportFailure(control, "Invalid pull down attribute handle during Lock.", "Program Error");
        return nullptr;
    }
    auto* attributes = static_cast<DROPIXATTR*>(GlobalLock(block));
    if (!attributes) {
        reportFailure(control, "Can't lock pull down attribute memory.", "Memory Error");
        return nullptr;
    }
    return attributes;
}

BOOL UNLOCKDROPIXATTR(HWND control)
{
    const HGLOBAL block(GetWindowWord(control, DROPIX_WORD_ATTR));
    if (!block) {
        reportFailure(control, "Invalid pull down attribute handle during Unlock.", "Program Error");
        return FALSE;
    }
    GlobalUnlock(block);
    return TRUE;
}

} // namespace dropix

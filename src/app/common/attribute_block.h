#pragma once
// Attribute records travel between the program's windows and dialogs as movable blocks: the owner
// allocates and fills one, the receiver locks it only while it reads it. Every lock reports its two
// failures the same way, once, where they happen.
#include "win16.h"

// Shows a failure in a stop box owned by hWnd.
inline void ReportStop(HWND hWnd, LPCSTR text, LPCSTR caption)
{
    MessageBox(hWnd, text, caption, MB_OK | MB_ICONSTOP);
}

// Locks a block that holds one Record. A zero handle is reported with zeroHandleText as a
// "Program Error"; a block that cannot be locked, or is too small for the record, with
// lockFailedText as a "Memory Error". The caller unlocks the block when it has read it.
template <class Record>
Record* LockAttributeBlock(HWND hWnd, HGLOBAL hMem, LPCSTR zeroHandleText, LPCSTR lockFailedText)
{
    if (!hMem) {
        ReportStop(hWnd, zeroHandleText, "Program Error");
        return nullptr;
    }
    void* bytes = GlobalSize(hMem) >= sizeof(Record) ? GlobalLock(hMem) : nullptr;
    if (!bytes) {
        ReportStop(hWnd, lockFailedText, "Memory Error");
        return nullptr;
    }
    return static_cast<Record*>(bytes);
}

#pragma once
// The caller's side of a modal dialog that takes a record in, and hands it back, through a movable
// attribute block: allocate the block, fill it, run the dialog with the block's handle as its
// parameter, read the block back and free it, whichever way any step ends.
#include "attribute_block.h"

// What the caller reports when the block cannot be allocated (a "Memory Error") or the dialog
// cannot be opened (a "Program Error").
struct ModalDialogTexts {
    LPCSTR allocationFailed;
    LPCSTR openFailed;
};

struct ModalDialogOutcome {
    enum class Failure { None, Allocation, Lock };
    Failure failure = Failure::None;
    int ended = 0; // the dialog's end code; -1 when it could not be opened (already reported)
    bool ran() const { return failure == Failure::None; }
};

// Runs the dialog `templateName` over a block holding `record`; afterwards `record` holds what the
// dialog left in the block. `lock` locks the block as the dialog itself does and reports its own
// failures. The block is freed on every path.
template <class Record>
ModalDialogOutcome RunModalDialog(HWND owner, HINSTANCE instance, LPCSTR templateName, DLGPROC procedure,
                                  Record& record, Record* (*lock)(HWND, HGLOBAL),
                                  const ModalDialogTexts& texts)
{
    using Failure = ModalDialogOutcome::Failure;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(Record));
    if (!block) {
        ReportStop(owner, texts.allocationFailed, "Memory Error");
        return {Failure::Allocation};
    }
    struct FreedOnExit {
        HGLOBAL block;
        ~FreedOnExit() { GlobalFree(block); }
    } freed{block};
    Record* stored = lock(owner, block);
    if (!stored) {
        return {Failure::Lock};
    }
    *stored = record;
    GlobalUnlock(block);

    const int ended = DialogBoxParam(instance, templateName, owner, procedure,
                                     static_cast<LPARAM>(static_cast<WORD>(block)));
    if (ended == -1) {
        ReportStop(owner, texts.openFailed, "Program Error");
    }
    stored = lock(owner, block);
    if (!stored) {
        return {Failure::Lock, ended};
    }
    record = *stored;
    GlobalUnlock(block);
    return {Failure::None, ended};
}

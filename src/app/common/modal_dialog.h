#pragma once
// A modal dialog that takes a record in, and hands it back, through a movable attribute block. The
// caller's side (RunModalDialog): allocate the block, fill it, run the dialog with the block's
// handle as its parameter, read the block back and free it, whichever way any step ends. The
// dialog's side (DialogRecord): read the record when the dialog opens, work on the copy, write it
// back before the dialog ends.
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

// The dialog's side of RunModalDialog: the block the dialog was given and its working copy of the
// record. `Lock` is the same lock RunModalDialog was given; it reports its own failures.
template <class Record, Record* (*Lock)(HWND, HGLOBAL)>
class DialogRecord {
  public:
    // At WM_INITDIALOG: keeps the block the dialog's parameter names and copies its record into
    // `record`. False when the block cannot be locked.
    bool read(HWND hDlg, LPARAM parameter)
    {
        block_ = HGLOBAL(static_cast<WORD>(parameter));
        const Record* stored = Lock(hDlg, block_);
        if (!stored) {
            return false;
        }
        record = *stored;
        GlobalUnlock(block_);
        return true;
    }

    // Hands `record` back to the caller. False when the block cannot be locked.
    bool write(HWND hDlg) const
    {
        Record* stored = Lock(hDlg, block_);
        if (!stored) {
            return false;
        }
        *stored = record;
        GlobalUnlock(block_);
        return true;
    }

    Record record{};

  private:
    HGLOBAL block_{};
};

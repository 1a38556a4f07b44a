#pragma once
// Filling the attribute block a dialog hands to each of its spin controls.
#include "win16.h"

// Locks hAttr (a movable block of at least sizeof(SPIN_ATTR) bytes), writes the label (at most 9
// letters are kept) and the numbers, and unlocks it. 1 on success; 0 after "Can't lock memory for
// control attribute (1)" on hDlg.
int SetSpinAttr2(HWND hDlg, HGLOBAL hAttr, LPCSTR szName, std::int16_t nValue, std::int16_t nMinValue,
                 std::int16_t nMaxValue, std::int16_t nSpinStep, BOOL bSpinWrap);

// Fills hAttr as SetSpinAttr2 does and hands it to the spin control nId of hDlg. A value outside
// the limits comes back from the spin as the nearest limit, so the dialog works with what the
// user sees. 1 on success; 0 after SetSpinAttr2's report.
int ConfigureSpin(HWND hDlg, WORD nId, HGLOBAL hAttr, LPCSTR szName, std::int16_t nValue,
                  std::int16_t nMinValue, std::int16_t nMaxValue, std::int16_t nSpinStep, BOOL bSpinWrap);

// Frees a dialog's spin attribute block, if it has one, and forgets it. (A SpinBlock does this by
// itself.)
void FreeSpinBlock(HGLOBAL& hAttr);

// A spin control's attribute block, owned: freed when the owner resets or replaces it, or is
// destroyed, whichever way the dialog ends. Reset it when the dialog is destroyed, while its spin
// may still read the block and before the memory functions go away.
class SpinBlock {
  public:
    SpinBlock() = default;
    ~SpinBlock() { reset(); }
    SpinBlock(SpinBlock&& other) noexcept : block_(other.block_) { other.block_ = HGLOBAL{}; }
    SpinBlock& operator=(SpinBlock&& other) noexcept
    {
        if (this != &other) {
            reset();
            block_ = other.block_;
            other.block_ = HGLOBAL{};
        }
        return *this;
    }
    SpinBlock(const SpinBlock&) = delete;
    SpinBlock& operator=(const SpinBlock&) = delete;

    // Allocates the block (any earlier one is freed first); false when memory is short.
    bool allocate();
    // Allocates the block unless it has one, then fills it and hands it to the spin nId of hDlg as
    // ConfigureSpin does. False after a report on hDlg: "Can't allocate memory for spin
    // attributes" when memory is short, or ConfigureSpin's.
    bool configure(HWND hDlg, WORD nId, LPCSTR szName, std::int16_t nValue, std::int16_t nMinValue,
                   std::int16_t nMaxValue, std::int16_t nSpinStep, BOOL bSpinWrap);
    void reset() { FreeSpinBlock(block_); }
    HGLOBAL handle() const { return block_; }

  private:
    HGLOBAL block_{};
};

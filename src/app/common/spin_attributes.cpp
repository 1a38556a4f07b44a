/*
 * Fills the attribute blocks of spin controls and hands them over. ConfigureSpin writes the block
 * before it sends the handle to the control. SpinBlock adds ownership: it allocates at the first
 * configure and refills the same block at later ones.
 */
#include "spin_attributes.h"

#include "spin/spin.h"

#include <cstring>

int SetSpinAttr2(HWND hDlg, HGLOBAL hAttr, LPCSTR szName, std::int16_t nValue, std::int16_t nMinValue,
                 std::int16_t nMaxValue, std::int16_t nSpinStep, BOOL bSpinWrap)
{
    // A block smaller than SPIN_ATTR is treated like a failed lock, so nothing is written past its
    // end.
    auto* attributes =
        GlobalSize(hAttr) >= sizeof(SPIN_ATTR) ? static_cast<SPIN_ATTR*>(GlobalLock(hAttr)) : nullptr;
    if (!attributes) {
        MessageBox(hDlg, "Can't lock memory for control attribute (1)", "Memory Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    std::memset(attributes->pzName, 0, sizeof attributes->pzName);
    // Copying at most one byte less than the cleared field leaves a final zero, so an overlong
    // name is cut short but still terminated.
    std::strncpy(attributes->pzName, szName, sizeof attributes->pzName - 1);
    attributes->nValue = nValue;
    attributes->nMaxValue = nMaxValue;
    attributes->nMinValue = nMinValue;
    attributes->nSpinStep = nSpinStep;
    attributes->bSpinWrap = bSpinWrap;
    GlobalUnlock(hAttr);
    return 1;
}

int ConfigureSpin(HWND hDlg, WORD nId, HGLOBAL hAttr, LPCSTR szName, std::int16_t nValue,
                  std::int16_t nMinValue, std::int16_t nMaxValue, std::int16_t nSpinStep, BOOL bSpinWrap)
{
    if (!SetSpinAttr2(hDlg, hAttr, szName, nValue, nMinValue, nMaxValue, nSpinStep, bSpinWrap)) {
        return 0;
    }
    // The control receives the handle itself, so the block must stay allocated while the control
    // may read it.
    SendDlgItemMessage(hDlg, nId, SPIN_SETATTR, static_cast<WPARAM>(hAttr), 0);
    return 1;
}

void FreeSpinBlock(HGLOBAL& hAttr)
{
    if (hAttr) {
        GlobalFree(hAttr);
        // Zeroing the caller's handle makes a second call do nothing instead of freeing the block
        // twice.
        hAttr = HGLOBAL{};
    }
}

bool SpinBlock::allocate()
{
    // Has to come first, since the next line overwrites the old handle.
    reset();
    block_ = GlobalAlloc(GMEM_MOVEABLE, sizeof(SPIN_ATTR));
    return block_ != HGLOBAL{};
}

bool SpinBlock::configure(HWND hDlg, WORD nId, LPCSTR szName, std::int16_t nValue, std::int16_t nMinValue,
                          std::int16_t nMaxValue, std::int16_t nSpinStep, BOOL bSpinWrap)
{
    if (!block_ && !allocate()) {
        MessageBox(hDlg, "Can't allocate memory for spin attributes", "Memory Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    return ConfigureSpin(hDlg, nId, block_, szName, nValue, nMinValue, nMaxValue, nSpinStep, bSpinWrap) != 0;
}

#pragma once
// The attribute blocks of the tool panel's controls. The panel owns every block and every bitmap in
// them: it allocates and fills them when it is made, hands each to its control, and deletes the
// bitmaps and frees the blocks when it is destroyed (the controls free nothing).
#include "win16.h"

// The eleven blocks, in this order: the height spin (SPIN_ATTR), the six tool buttons
// (TAPNUBATTR each) and the four picker definitions (DROPIXATTR each). Only one of the height and
// colour definitions is shown on control 114 at a time.
struct PANELATTR {
    HGLOBAL hSpinHeight;
    HGLOBAL hTapnubArrow;
    HGLOBAL hTapnubBrush;
    HGLOBAL hTapnubKnife;
    HGLOBAL hTapnubLine;
    HGLOBAL hTapnubFill;
    HGLOBAL hTapnubText;
    HGLOBAL hDropixShape;
    HGLOBAL hDropixSize;
    HGLOBAL hDropixHeight;
    HGLOBAL hDropixColor;
};
static_assert(sizeof(PANELATTR) == 22, "PANELATTR is eleven 16-bit handles");

// Allocates and fills the eleven blocks, hands each shown one to its control and selects the arrow
// button. 1, or 0 after a message on hDlg (what was made stays in PanelAttr for DestroyPanel).
int CreatePanel(HWND hDlg, PANELATTR& PanelAttr);
// Deletes the bitmaps (stopping at the first block that cannot be read, with a message), then
// frees every block and clears PanelAttr. 1, or 0 when a bitmap block could not be read.
int DestroyPanel(HWND hDlg, PANELATTR& PanelAttr);

// Fills a button block and loads its picture from the program's resources. 1, or 0 after a message.
int SetTapnubAttr(HWND hDlg, HGLOBAL hAttr, std::int16_t nWidth, std::int16_t nHeight, std::int16_t nBMWidth,
                  std::int16_t nBMHeight, LPCSTR szBMName);
// Fills a picker block and loads the pictures pzBMNamePrefix + 1 .. + nNumItems. 1, or 0 after a
// message.
int SetDropixAttr(HWND hDlg, HGLOBAL hAttr, LPCSTR pzName, std::int16_t nValue, std::int16_t nNumItems,
                  LPCSTR pzPopUpName, RECT rPopUpLoc, POINT pPopUpOKLoc, POINT pPopUpCancelLoc,
                  RECT rPopUpItemsLoc, LPCSTR pzBMNamePrefix);
// Delete the pictures of a button or picker block. 1, or 0 after a message.
int FreeTapnubBM(HWND hDlg, HGLOBAL hAttr);
int FreeDropixBM(HWND hDlg, HGLOBAL hAttr);

// Sets a picker block's chosen item. 1, or 0 after "Can't lock memory for pull down attributes".
int SetDropixValue(HWND hDlg, HGLOBAL hAttr, std::int16_t nValue);

/*
 * Creates, fills and frees the memory blocks that describe the tool panel's controls: the height
 * spin, six tool buttons and four pickers. PANELATTR holds only the block handles, and the
 * functions here lock a block, work on its record and unlock it again. CreatePanel allocates all
 * blocks, fills them from the tables below and only then hands them to the controls by message.
 * DestroyPanel goes the other way, deleting the pictures before the blocks that hold their
 * handles. Setters and free functions return 1, or 0 after a message.
 */
#include "app/common/attribute_block.h"
#include "panel_attributes.h"

#include "app/common/spin_attributes.h"
#include "dropix/dropix.h"
#include "spin/spin.h"
#include "tapnub/tapnub.h"
#include "tool_panel.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace tool_panel;

constexpr std::int16_t kStartHeight = 50;
constexpr std::int16_t kLowestHeight = 0;
constexpr std::int16_t kHighestHeight = 255;
constexpr std::int16_t kButtonField = 42; // the white field and the picture are both 42 x 42

// The block is named by a pointer to member, so the same table drives allocating, filling, handing
// over and freeing for whichever PANELATTR is passed in. A new button needs a row in kToolButtons
// and its handle in kAllBlocks.
struct ToolButton {
    HGLOBAL PANELATTR::*block;
    WORD id;
    const char* picture;
};

const ToolButton kToolButtons[] = {
    {&PANELATTR::hTapnubArrow, kArrowButton, "pbarrow"}, {&PANELATTR::hTapnubBrush, kBrushButton, "pbbrush"},
    {&PANELATTR::hTapnubKnife, kKnifeButton, "pbknife"}, {&PANELATTR::hTapnubLine, kLineButton, "pbline"},
    {&PANELATTR::hTapnubFill, kFillButton, "pbfill"},    {&PANELATTR::hTapnubText, kTextButton, "pbtext"},
};

// A picker's definition; the pop-up rectangle is on the screen, OK, Cancel and the items rectangle
// in the pop-up's client area.
struct Picker {
    HGLOBAL PANELATTR::*block;
    WORD id; // 0: not shown at first
    const char* name;
    // Also the number of pictures to load: 2 items with the prefix "pdshp" need the bitmaps
    // "pdshp1" and "pdshp2".
    std::int16_t items;
    const char* popUpName;
    // Given as left, top, right and bottom, so {150, 150, 450, 300} is 300 wide and 150 high.
    RECT popUp;
    POINT ok;
    POINT cancel;
    RECT itemsArea;
    const char* picturePrefix;
};

const Picker kPickers[] = {
    {&PANELATTR::hDropixShape,
     kShapePicker,
     "SHP",
     2,
     "Shape Selection Window",
     {150, 150, 450, 300},
     {200, 25},
     {200, 75},
     {50, 50, 200, 150},
     "pdshp"},
    {&PANELATTR::hDropixSize,
     kSizePicker,
     "SZ",
     8,
     "Size Selection Window",
     {150, 150, 450, 300},
     {200, 25},
     {200, 75},
     {25, 30, 175, 150},
     "pdsz"},
    {&PANELATTR::hDropixHeight,
     kHeightPicker,
     "HGT",
     13,
     "Height Selection Window",
     {150, 150, 475, 335},
     {225, 42},
     {225, 92},
     {25, 30, 200, 200},
     "pdhgt"},
    {&PANELATTR::hDropixColor,
     0,
     "CLR",
     16,
     "Color Selection Window",
     {150, 150, 475, 370},
     {220, 60},
     {220, 110},
     {25, 30, 175, 200},
     "pdclr"},
};

// DestroyPanel frees exactly the blocks listed here, so the list must match what allocateBlocks
// makes: 1 spin, 6 buttons and 4 pickers, 11 in all.
HGLOBAL PANELATTR::*const kAllBlocks[] = {
    &PANELATTR::hSpinHeight, &PANELATTR::hTapnubArrow,  &PANELATTR::hTapnubBrush, &PANELATTR::hTapnubKnife,
    &PANELATTR::hTapnubLine, &PANELATTR::hTapnubFill,   &PANELATTR::hTapnubText,  &PANELATTR::hDropixShape,
    &PANELATTR::hDropixSize, &PANELATTR::hDropixHeight, &PANELATTR::hDropixColor,
};


// The record in a block, locked, or null when the block cannot be locked or is too small for it.
template <class Record> Record* lockRecord(HGLOBAL hAttr)
{
    // The size check keeps a caller from writing past the end of a block made for a smaller
    // record. After a non-null result the caller must call GlobalUnlock.
    if (!hAttr || GlobalSize(hAttr) < sizeof(Record)) {
        return nullptr;
    }
    return static_cast<Record*>(GlobalLock(hAttr));
}

TAPNUBATTR* lockTapnubAttr(HWND hDlg, HGLOBAL hAttr)
{
    auto* attributes = lockRecord<TAPNUBATTR>(hAttr);
    if (!attributes) {
        // The failure is reported here, so callers just return 0 without a message of their own.
        ReportStop(hDlg, "Can't lock memory for push button attributes", "Memory Error");
    }
    return attributes;
}

DROPIXATTR* lockDropixAttr(HWND hDlg, HGLOBAL hAttr)
{
    auto* attributes = lockRecord<DROPIXATTR>(hAttr);
    if (!attributes) {
        ReportStop(hDlg, "Can't lock memory for pull down attributes", "Memory Error");
    }
    return attributes;
}

HINSTANCE instanceOf(HWND hDlg)
{
    // Pictures are loaded from the instance the dialog belongs to, which saves passing the
    // instance through every setter.
    return HINSTANCE(GetWindowWord(hDlg, GWW_HINSTANCE));
}

void copyName(char* target, std::size_t size, const char* name)
{
    // The field is cleared first and at most size - 1 characters are copied, so the last byte
    // stays zero and a name that is too long is cut but still terminated.
    std::memset(target, 0, size);
    std::strncpy(target, name, size - 1);
}

// Zeroed blocks, so that a panel whose creation stopped half-way holds no stray bitmap handles.
bool allocateBlocks(PANELATTR& PanelAttr)
{
    // A failed allocation does not stop the sequence. Every handle in PanelAttr is assigned,
    // either to a block or to null, so DestroyPanel never meets a leftover value.
    bool allAllocated = true;
    PanelAttr.hSpinHeight = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(SPIN_ATTR));
    allAllocated = allAllocated && PanelAttr.hSpinHeight;
    for (const ToolButton& button : kToolButtons) {
        PanelAttr.*button.block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TAPNUBATTR));
        allAllocated = allAllocated && PanelAttr.*button.block;
    }
    for (const Picker& picker : kPickers) {
        PanelAttr.*picker.block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPIXATTR));
        allAllocated = allAllocated && PanelAttr.*picker.block;
    }
    return allAllocated;
}

bool fillBlocks(HWND hDlg, PANELATTR& PanelAttr)
{
    // Filling stops at the first failure. Blocks not yet reached are still zeroed, which
    // DestroyPanel reads as holding no pictures.
    if (!SetSpinAttr2(hDlg, PanelAttr.hSpinHeight, "HEIGHT", kStartHeight, kLowestHeight, kHighestHeight, 1,
                      0)) {
        return false;
    }
    for (const ToolButton& button : kToolButtons) {
        if (!SetTapnubAttr(hDlg, PanelAttr.*button.block, kButtonField, kButtonField, kButtonField,
                           kButtonField, button.picture)) {
            return false;
        }
    }
    for (const Picker& picker : kPickers) {
        if (!SetDropixAttr(hDlg, PanelAttr.*picker.block, picker.name, 0, picker.items, picker.popUpName,
                           picker.popUp, picker.ok, picker.cancel, picker.itemsArea, picker.picturePrefix)) {
            return false;
        }
    }
    return true;
}

void handOver(HWND hDlg, WORD id, HGLOBAL block)
{
    // The control receives the block's handle, not a pointer, as a 16-bit value in wParam.
    SendDlgItemMessage(hDlg, id, WM_USER, static_cast<WPARAM>(static_cast<WORD>(block)), 0);
}

} // namespace

int CreatePanel(HWND hDlg, PANELATTR& PanelAttr)
{
    // On failure the blocks made so far stay in PanelAttr; freeing them is left to DestroyPanel.
    if (!allocateBlocks(PanelAttr)) {
        ReportStop(hDlg, "Can't allocate memory for child control attributes", "Memory Error");
        return 0;
    }
    if (!fillBlocks(hDlg, PanelAttr)) {
        return 0;
    }
    // The handover waits until every block is filled, so no control is given a half-made record.
    handOver(hDlg, kHeightSpin, PanelAttr.hSpinHeight);
    for (const ToolButton& button : kToolButtons) {
        handOver(hDlg, button.id, PanelAttr.*button.block);
    }
    for (const Picker& picker : kPickers) {
        // The colour picker has id 0: its block is ready with its pictures, but no control gets it
        // here.
        if (picker.id) {
            handOver(hDlg, picker.id, PanelAttr.*picker.block);
        }
    }
    // The panel starts with the arrow tool selected; WM_ENABLE carries 1 to select a button, and
    // the object panel sends 0 to deselect one.
    SendDlgItemMessage(hDlg, kArrowButton, WM_ENABLE, 1, 0);
    return 1;
}

int DestroyPanel(HWND hDlg, PANELATTR& PanelAttr)
{
    // A block that was never allocated holds no bitmap; it is passed over.
    bool freed = true;
    for (const ToolButton& button : kToolButtons) {
        if (freed && PanelAttr.*button.block) {
            freed = FreeTapnubBM(hDlg, PanelAttr.*button.block) != 0;
        }
    }
    for (const Picker& picker : kPickers) {
        if (freed && PanelAttr.*picker.block) {
            freed = FreeDropixBM(hDlg, PanelAttr.*picker.block) != 0;
        }
    }
    if (!freed) {
        ReportStop(hDlg, "Failed to free panel bit map memory.", "Program Error");
    }
    // The blocks go last because the bitmap handles live inside them. Each handle is cleared after
    // it is freed, so a second call finds nothing to do.
    for (HGLOBAL PANELATTR::*block : kAllBlocks) {
        if (PanelAttr.*block) {
            GlobalFree(PanelAttr.*block);
            PanelAttr.*block = HGLOBAL{};
        }
    }
    return freed ? 1 : 0;
}

int SetTapnubAttr(HWND hDlg, HGLOBAL hAttr, std::int16_t nWidth, std::int16_t nHeight, std::int16_t nBMWidth,
                  std::int16_t nBMHeight, LPCSTR szBMName)
{
    TAPNUBATTR* attributes = lockTapnubAttr(hDlg, hAttr);
    if (!attributes) {
        return 0;
    }
    attributes->nWidth = nWidth;
    attributes->nHeight = nHeight;
    attributes->nBMWidth = nBMWidth;
    attributes->nBMHeight = nBMHeight;
    // The handle already in the record is overwritten, not deleted, so a block that holds a
    // picture must go through FreeTapnubBM before it is filled again.
    attributes->hBitmap = LoadBitmap(instanceOf(hDlg), szBMName);
    // The result is noted while the block is still locked, since the record must not be read after
    // GlobalUnlock.
    const bool loaded = attributes->hBitmap != HBITMAP{};
    GlobalUnlock(hAttr);
    if (!loaded) {
        ReportStop(hDlg, "Can't load push button bit map", "Program Error");
        return 0;
    }
    return 1;
}

int SetDropixAttr(HWND hDlg, HGLOBAL hAttr, LPCSTR pzName, std::int16_t nValue, std::int16_t nNumItems,
                  LPCSTR pzPopUpName, RECT rPopUpLoc, POINT pPopUpOKLoc, POINT pPopUpCancelLoc,
                  RECT rPopUpItemsLoc, LPCSTR pzBMNamePrefix)
{
    DROPIXATTR* attributes = lockDropixAttr(hDlg, hAttr);
    if (!attributes) {
        return 0;
    }
    copyName(attributes->pzName, sizeof attributes->pzName, pzName);
    copyName(attributes->pzPopUpName, sizeof attributes->pzPopUpName, pzPopUpName);
    attributes->nValue = nValue;
    attributes->rPopUpLoc = rPopUpLoc;
    attributes->pPopUpOKLoc = pPopUpOKLoc;
    attributes->pPopUpCancelLoc = pPopUpCancelLoc;
    attributes->rPopUpItemsLoc = rPopUpItemsLoc;
    // The record has room for DROPIX_MAX_ITEMS pictures; a longer list is refused like a missing picture.
    bool loaded = nNumItems >= 0 && nNumItems <= DROPIX_MAX_ITEMS;
    // A refused list is stored with a count of 0, so the record never claims more items than it
    // has room for.
    attributes->nNumItems = loaded ? nNumItems : 0;
    char pzTempStr[10];
    // Loading stops at the first missing picture. The handles loaded before it stay in the record
    // for FreeDropixBM to delete.
    for (int i = 0; loaded && i < attributes->nNumItems; ++i) {
        // Names count from 1 and slots from 0: for "pdhgt" with 13 items, slot 12 gets "pdhgt13".
        // That name takes 8 of the 10 bytes with its terminator; one longer than 9 characters
        // would be cut.
        std::snprintf(pzTempStr, sizeof pzTempStr, "%s%d", pzBMNamePrefix, i + 1);
        attributes->hBitmaps[i] = LoadBitmap(instanceOf(hDlg), pzTempStr);
        loaded = attributes->hBitmaps[i] != HBITMAP{};
    }
    GlobalUnlock(hAttr);
    if (!loaded) {
        ReportStop(hDlg, "Can't load pull down bit maps", "Program Error");
        return 0;
    }
    return 1;
}

int FreeTapnubBM(HWND hDlg, HGLOBAL hAttr)
{
    TAPNUBATTR* attributes = lockTapnubAttr(hDlg, hAttr);
    if (!attributes) {
        return 0;
    }
    if (attributes->hBitmap) {
        DeleteObject(attributes->hBitmap);
        // Clearing the handle makes a repeated call harmless and keeps the record from naming a
        // deleted bitmap.
        attributes->hBitmap = HBITMAP{};
    }
    GlobalUnlock(hAttr);
    return 1;
}

int FreeDropixBM(HWND hDlg, HGLOBAL hAttr)
{
    DROPIXATTR* attributes = lockDropixAttr(hDlg, hAttr);
    if (!attributes) {
        return 0;
    }
    // The whole array is walked instead of the first nNumItems entries, so pictures are found
    // whatever the count says; unused slots are zero and are skipped.
    for (HBITMAP& picture : attributes->hBitmaps) {
        if (picture) {
            DeleteObject(picture);
            picture = HBITMAP{};
        }
    }
    GlobalUnlock(hAttr);
    return 1;
}

int SetDropixValue(HWND hDlg, HGLOBAL hAttr, std::int16_t nValue)
{
    DROPIXATTR* attributes = lockDropixAttr(hDlg, hAttr);
    if (!attributes) {
        return 0;
    }
    // Only the record changes: the value is stored as given, without a comparison with nNumItems,
    // and no message goes to the control.
    attributes->nValue = nValue;
    GlobalUnlock(hAttr);
    return 1;
}

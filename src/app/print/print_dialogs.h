#pragma once
// The two windows of printing: the Print Selection dialog "PRINTATTR" (the printed size, Print
// or Quick Print) and the modeless "Printing" window "PRINTDLG" with its status line and Cancel.
#include "win16.h"

#include <cstdint>

// The Print Selection dialog's record, handed over in a movable block.
struct PRINT_ATTR {
    std::int16_t nXPixels;           // printable page size in printer pixels
    std::int16_t nYPixels;
    std::int16_t nXPixelsPerInch;
    std::int16_t nYPixelsPerInch;
    std::int16_t nXData;             // design size in cells
    std::int16_t nYData;
    BOOL bQuickPrint;
    DWORD dwWidth;                   // printed size in printer pixels
    DWORD dwHeight;
    BOOL bCancel;
    BOOL bError;
};

namespace print_dialog {
constexpr WORD kSizeText = 1;
constexpr WORD kFullSheet = 2;
constexpr WORD kNoExpansion = 3;
constexpr WORD kSizeSpin = 4;
constexpr WORD kPrint = 5;
constexpr WORD kQuickPrint = 6;
constexpr WORD kCancel = 7;
constexpr std::int16_t kSmallestSize = 10;
constexpr std::int16_t kLargestSize = 2000;
constexpr std::int16_t kSizeStep = 10;

constexpr WORD kStatus = 1;
constexpr WORD kCancelJob = 100;
constexpr WORD kPageDone = 0;       // Printing window commands from the print loop
constexpr WORD kDocumentDone = 1;
} // namespace print_dialog

// Registers "PRINTATTR" and "PRINTDLG" for the program's instance; called once at start-up.
void RegisterPrintDialogs(HINSTANCE hInstance);

// Runs "PRINTATTR" for a page of nXPixels x nYPixels pixels and nXSize x nYSize millimetres and a
// design of nXData x nYData cells. 1 with the outputs set, 0 when cancelled, -1 when the dialog
// failed (its failure reported).
int GETPRINTATTR(HWND hWnd, HINSTANCE hInstance, BOOL& bQuickPrint, DWORD& dwWidth, DWORD& dwHeight,
                 std::int16_t nXPixels, std::int16_t nYPixels, std::int16_t nXSize, std::int16_t nYSize,
                 std::int16_t nXData, std::int16_t nYData);
BOOL PRINTATTRDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked PRINT_ATTR of hMem, or null after a message on hWnd.
PRINT_ATTR* LockPrintAttr(HWND hWnd, HGLOBAL hMem);

// The Printing window and the abort procedure share the cancel flag.
extern BOOL gbPrintAbort;
extern HWND ghPrintDlg;
BOOL PRINTDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PRINTABORTFN(HDC hPrinterDC, int nCode);

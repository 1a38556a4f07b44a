#pragma once
// Printing a design to a PDF file through the built-in PDF printer, without a display: what
// relivo-cli print runs. The steps are the program's: the printer's page, the size chosen as in
// the Print Selection dialog, the size limit, then the shared printing loop.
#include "engine/data/draw_state.h"

#include <optional>
#include <string>

struct PdfPrintSettings {
    std::string output;
    std::int16_t nPaperCode = 9;       // a DMPAPER_ value; 0 for the custom size below
    std::int16_t nPaperWidthTenthsMm = 0;
    std::int16_t nPaperLengthTenthsMm = 0;
    int nDpi = 300;
    bool bBlackAndWhite = false;       // a black-and-white printer: 1-bit bands
    bool bQuickPrint = false;
    enum class Size { FullSheet, NoExpansion, Percent } size = Size::FullSheet;
    std::int16_t nSize = 100;          // with Size::Percent
};

enum class PdfPrintResult {
    Printed,
    PageUnusable,    // the page in pixels does not fit the print code (message shown)
    SizeTooBig,      // over 30000 printer pixels (message shown)
    Refused,         // the generator refused a band (its message shown)
    OutputFailed,    // the PDF could not be started or written (message shown)
};

// Prints the whole design; every failure is reported once through MessageBox on hWnd.
PdfPrintResult PrintDesignToPdf(HWND hWnd, const DRAW_STATE& DrawState, const PdfPrintSettings& settings);

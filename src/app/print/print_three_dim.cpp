// PrintThreeDim: the printer's page, the Print Selection dialog, then the Printing window while
// the shared print loop sends every sheet to the printer.
#include "print_dialogs.h"
#include "print_job.h"

#include "app/common/attribute_block.h"
#include "engine/print/print_job.h"

#include <string>

namespace {

// The page size is stored in 16-bit signed fields of the request, and this is the largest value
// they hold.
constexpr int kLargestPagePixels = 32767;

// The printer a DEVNAMES block names, and a DC for it.
struct PrinterDC {
    // Null when the driver gave no DC. Otherwise PrintThreeDim owns it and has to delete it on
    // every way out.
    HDC dc;
    std::string device;
};

// False means only that one of the two blocks could not be locked, which has then been reported. A
// refused DC still returns true with a null dc, so that the caller can end normally instead of
// signalling a memory failure.
bool createPrinterDC(HWND hWnd, HGLOBAL hDevNames, HGLOBAL hDevMode, PrinterDC& printer)
{
    const auto* mode = static_cast<const DEVMODE*>(hDevMode ? GlobalLock(hDevMode) : nullptr);
    if (!mode) {
        ReportStop(hWnd, "Can't lock memory for Printer Device Mode", "Memory Error");
        return false;
    }
    const auto* names = static_cast<const char*>(hDevNames ? GlobalLock(hDevNames) : nullptr);
    if (!names) {
        // The device mode is already locked at this point, so this exit has to release it.
        GlobalUnlock(hDevMode);
        ReportStop(hWnd, "Can't lock memory for Printer Device Names", "Memory Error");
        return false;
    }
    // The offsets in DEVNAMES count characters from the start of the block, so they are added to
    // the char pointer and not to the header.
    const auto* header = reinterpret_cast<const DEVNAMES*>(names);
    // The name is copied because later messages need it after the block has been unlocked.
    printer.device = names + header->wDeviceOffset;
    printer.dc = CreateDC(names + header->wDriverOffset, printer.device.c_str(), names + header->wOutputOffset, mode);
    // Unlocking waits until CreateDC has returned, since the driver, output and mode arguments
    // point into the blocks.
    GlobalUnlock(hDevNames);
    GlobalUnlock(hDevMode);
    return true;
}

void cantStart(HWND hWnd, const std::string& device)
{
    ReportStop(hWnd, ("Can't start the print job on " + device).c_str(), "Print problem");
}

// The file a printer that writes files suggests: the design's name with ".pdf".
std::string suggestedOutput(LPCSTR lpzFileName)
{
    std::string name = lpzFileName;
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash: "/my.designs/rose" has
    // its dot at 3 and its slash at 11, so it keeps its whole name and becomes
    // "/my.designs/rose.pdf".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        name.erase(dot);
    }
    return name + ".pdf";
}

// Ends the job's windows: the Printing window goes, the main window comes back with the focus and
// without the clicks that waited while it was disabled.
void endPrintingWindow(HWND hWnd)
{
    DestroyWindow(ghPrintDlg);
    // With the handle cleared, the message loops no longer offer messages to a destroyed window.
    ghPrintDlg = HWND{};
    EnableWindow(hWnd, TRUE);
    SetFocus(hWnd);
    MSG message;
    while (PeekMessage(&message, hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
}

// Lets the Printing window take at most one message between bands.
void takeOneMessage()
{
    MSG message;
    // The null window takes messages for every window of this thread, which is how a click on
    // Cancel gets through while the sheets are being made.
    if (PeekMessage(&message, HWND{}, 0, 0, PM_REMOVE)) {
        // IsDialogMessage dispatches what it accepts, so only messages it declines are translated
        // and dispatched here.
        if (!ghPrintDlg || !IsDialogMessage(ghPrintDlg, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
}

} // namespace

// Runs the job in stages, each exit releasing what has been acquired so far: first the DC alone,
// then the DC and the Printing window with the disabled main window. The result goes to
// fatalUnless in the menu command, so 0 is kept for failed locks, a failed size dialog and
// OutOfMemory.
int PrintThreeDim(HWND hWnd, DRAW_STATE& DrawState, HGLOBAL hDevNames, HGLOBAL hDevMode, HINSTANCE hInstance,
                  LPCSTR lpzFileName)
{
    PrinterDC printer;
    if (!createPrinterDC(hWnd, hDevNames, hDevMode, printer)) {
        return 0;
    }
    if (!printer.dc) {
        cantStart(hWnd, printer.device);
        return 1;
    }
    PrintRequest request;
    const int xPixels = GetDeviceCaps(printer.dc, HORZRES);
    const int yPixels = GetDeviceCaps(printer.dc, VERTRES);
    const int xSize = GetDeviceCaps(printer.dc, HORZSIZE);
    const int ySize = GetDeviceCaps(printer.dc, VERTSIZE);
    const int colors = GetDeviceCaps(printer.dc, NUMCOLORS);
    // This test comes before the casts below, so the page's pixel counts cannot be cut off when
    // they go into 16 bits.
    if (xPixels < 1 || yPixels < 1 || xSize < 1 || ySize < 1 || colors < 2 || xPixels > kLargestPagePixels ||
        yPixels > kLargestPagePixels) {
        ReportStop(hWnd, "Unexpected printer atttributes.\nCheck the printer setup.", "Printer attributes Error");
        DeleteDC(printer.dc);
        return 1;
    }
    request.nXPixels = static_cast<std::int16_t>(xPixels);
    request.nYPixels = static_cast<std::int16_t>(yPixels);
    request.uDesignWidth = DrawState.RelivoData->uWidth;
    request.uDesignHeight = DrawState.RelivoData->uHeight;
    request.nNumStrips = DrawState.nNumStrips;
    const int chosen = GETPRINTATTR(hWnd, hInstance, request.bQuickPrint, request.dwWidth, request.dwHeight,
                                    request.nXPixels, request.nYPixels, static_cast<std::int16_t>(xSize),
                                    static_cast<std::int16_t>(ySize), static_cast<std::int16_t>(request.uDesignWidth),
                                    static_cast<std::int16_t>(request.uDesignHeight));
    // A cancelled dialog (0) is a normal end and returns 1; a failed one (-1) returns 0.
    if (chosen != 1) {
        DeleteDC(printer.dc);
        return chosen == 0 ? 1 : 0;
    }
    if (request.dwWidth > kMaxPrintPixels || request.dwHeight > kMaxPrintPixels) {
        ReportStop(hWnd, "The stereogram size specified is\ntoo big to print. Try a smaller size.", "Print Size Error");
        DeleteDC(printer.dc);
        return 1;
    }
    request.nColors = PrintColors(DrawState.nNumColors, colors);

    // Creating the window runs WM_INITDIALOG, which clears gbPrintAbort. A cancel left from an
    // earlier job would otherwise stop this one at once.
    ghPrintDlg = CreateDialog(hInstance, "PRINTDLG", hWnd, PRINTDLGFN);
    // A modeless dialog does not block its owner. Disabling the main window keeps the user from
    // changing the design or starting another print while messages are dispatched during the job.
    EnableWindow(hWnd, FALSE);
    // SETABORTPROC takes the address of a procedure pointer, hence the variable.
    const ABORTPROC abortProcedure = PRINTABORTFN;
    Escape(printer.dc, SETABORTPROC, 0, &abortProcedure, nullptr);
    const std::string output = suggestedOutput(lpzFileName);
    const DOCINFO info{sizeof(DOCINFO), lpzFileName, output.c_str()};
    const int started = StartDoc(printer.dc, &info);
    if (started < 0) {
        // The main window is enabled again before the message below uses it as owner. SP_USERABORT
        // gets no message, because the user ended the job.
        endPrintingWindow(hWnd);
        DeleteDC(printer.dc);
        if (started != SP_USERABORT) {
            cantStart(hWnd, printer.device);
        }
        return 1;
    }
    PrintJobHooks hooks;
    hooks.cancelled = [] { return gbPrintAbort != 0; };
    hooks.afterBand = takeOneMessage;
    // SendMessage returns only after PRINTDLGFN has changed the status line, so the text is set
    // before the print loop goes on.
    hooks.pageDone = [](bool last) {
        SendMessage(ghPrintDlg, WM_COMMAND, last ? print_dialog::kDocumentDone : print_dialog::kPageDone, 0);
    };
    const PrintOutcome outcome = PrintSheets(hWnd, printer.dc, DrawState, request, hooks);
    int result = 1;
    if (outcome == PrintOutcome::Printed || outcome == PrintOutcome::Cancelled) {
        // A cancelled job is also closed with ENDDOC, but a failure to close is reported only for
        // a job that printed to its end.
        if (Escape(printer.dc, ENDDOC, 0, nullptr, nullptr) < 0 && outcome == PrintOutcome::Printed) {
            ReportStop(hWnd, ("Can't finish the print job on " + printer.device).c_str(), "Print problem");
        }
    } else {
        // Nothing of a job that failed reaches the printer, so no half-written file is left.
        Escape(printer.dc, ABORTDOC, 0, nullptr, nullptr);
        if (outcome == PrintOutcome::PrinterFailed) {
            ReportStop(hWnd, ("Can't finish the print job on " + printer.device).c_str(), "Print problem");
        }
        result = outcome == PrintOutcome::OutOfMemory ? 0 : 1;
    }
    DeleteDC(printer.dc);
    endPrintingWindow(hWnd);
    return result;
}

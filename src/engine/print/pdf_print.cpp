/*
 * Prints a design to the PDF printer from start to finish. It builds the printer settings, checks
 * the page, fills in a PrintRequest, checks the printed size, and then runs PrintSheets between
 * StartDoc and ENDDOC. Both checks come before StartDoc, so a refused page or size starts no
 * document. Once the DC exists, each way out deletes it.
 */
#include "pdf_print.h"

#include "print_job.h"
#include "print_size.h"

#include "core/message_box.h"
#include "core/print.h"

namespace {

// The page's pixel counts are stored as 16-bit signed values in the request, and this is the
// largest they can hold.
constexpr int kMaxPagePixels = 32767;

DEVMODE pdfSettings(const PdfPrintSettings& settings)
{
    // Starts as the custom paper and is replaced when a standard paper has the same code.
    // DMPAPER_USER is left out of the search so that the custom measurements stand.
    platform::PaperSize paper{"Custom", settings.nPaperCode, settings.nPaperWidthTenthsMm,
                              settings.nPaperLengthTenthsMm};
    for (const platform::PaperSize& known : platform::standardPapers()) {
        if (settings.nPaperCode != DMPAPER_USER && known.code == settings.nPaperCode) {
            paper = known;
        }
    }
    return platform::makeDevMode(platform::kPdfPrinterName, paper, false, settings.nDpi, !settings.bBlackAndWhite);
}

}  // namespace

PdfPrintResult PrintDesignToPdf(HWND hWnd, const DRAW_STATE& DrawState, const PdfPrintSettings& settings)
{
    const DEVMODE mode = pdfSettings(settings);
    const platform::DeviceDescription page =
        platform::findPrinter(platform::kPdfPrinterName)->describe(mode);
    // The lower bounds matter as well: the sheet counts are found by dividing by the page's
    // pixels, so a zero would break them.
    if (page.horzRes < 1 || page.vertRes < 1 || page.horzRes > kMaxPagePixels || page.vertRes > kMaxPagePixels ||
        page.horzSizeMm < 1 || page.vertSizeMm < 1) {
        MessageBox(hWnd, "The page is too small or too large in pixels at this resolution.",
                   "Printer attributes Error", MB_OK | MB_ICONSTOP);
        return PdfPrintResult::PageUnusable;
    }
    const HDC dc = CreateDC("relivo", platform::kPdfPrinterName, nullptr, &mode);
    PrintRequest request;
    request.nXPixels = static_cast<std::int16_t>(GetDeviceCaps(dc, HORZRES));
    request.nYPixels = static_cast<std::int16_t>(GetDeviceCaps(dc, VERTRES));
    request.uDesignWidth = DrawState.RelivoData->uWidth;
    request.uDesignHeight = DrawState.RelivoData->uHeight;
    request.nNumStrips = DrawState.nNumStrips;
    request.bQuickPrint = settings.bQuickPrint ? 1 : 0;
    request.nColors = PrintColors(DrawState.nNumColors, GetDeviceCaps(dc, NUMCOLORS));
    // Stays as given for Size::Percent; the other two choices replace it.
    std::int16_t nSize = settings.nSize;
    if (settings.size == PdfPrintSettings::Size::FullSheet) {
        nSize = FullSheetSize(request.nXPixels, request.nYPixels, request.uDesignWidth, request.uDesignHeight);
    } else if (settings.size == PdfPrintSettings::Size::NoExpansion) {
        nSize = 100;
    }
    request.dwWidth = PrintedPixels(request.uDesignWidth, nSize);
    request.dwHeight = PrintedPixels(request.uDesignHeight, nSize);
    // A zero width would also make the resize factor zero, and the layout divides by that factor.
    if (request.dwWidth > kMaxPrintPixels || request.dwHeight > kMaxPrintPixels || request.dwWidth == 0 ||
        request.dwHeight == 0) {
        MessageBox(hWnd, "The stereogram size specified is\ntoo big to print. Try a smaller size.", "Print Size Error",
                   MB_OK | MB_ICONSTOP);
        DeleteDC(dc);
        return PdfPrintResult::SizeTooBig;
    }
    const DOCINFO info{sizeof(DOCINFO), "Relivo stereogram", settings.output.c_str()};
    if (StartDoc(dc, &info) < 0) {
        const std::string text = "Can't start the print job on " + std::string(platform::kPdfPrinterName) + " (" +
                                 settings.output + ")";
        MessageBox(hWnd, text.c_str(), "Print problem", MB_OK | MB_ICONSTOP);
        DeleteDC(dc);
        return PdfPrintResult::OutputFailed;
    }
    // The hooks are empty, so nothing can cancel this job.
    const PrintOutcome outcome = PrintSheets(hWnd, dc, DrawState, request, {});
    if (outcome != PrintOutcome::Printed) {
        // The document has been started by now, so it is aborted before its DC goes.
        Escape(dc, ABORTDOC, 0, nullptr, nullptr);
        DeleteDC(dc);
        // These outcomes have already shown their message, and a second one would report the same
        // failure twice.
        if (outcome == PrintOutcome::Refused || outcome == PrintOutcome::OutOfMemory) {
            return PdfPrintResult::Refused;
        }
        MessageBox(hWnd, ("Can't write " + settings.output).c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return PdfPrintResult::OutputFailed;
    }
    // Ending the document can still fail after every page has been taken, so its result decides
    // between success and failure.
    const int ended = Escape(dc, ENDDOC, 0, nullptr, nullptr);
    DeleteDC(dc);
    if (ended < 0) {
        MessageBox(hWnd, ("Can't write " + settings.output).c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return PdfPrintResult::OutputFailed;
    }
    return PdfPrintResult::Printed;
}

// The printer list (the backend's printers, then the built-in PDF printer), DEVMODE helpers and
// the PDF printer itself.
#include "../print.h"
#include "pdf_document.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr int kPdfDefaultDpi = 300;
constexpr double kMmPerInch = 25.4;

// One shared state for the whole process: setSystemPrinters replaces system and defaultName,
// setPrintFileChooser swaps chooser, and pdf stays empty until availablePrinters first needs it.
struct PrinterList {
    std::vector<std::shared_ptr<Printer>> system;
    std::string defaultName;
    std::shared_ptr<Printer> pdf;
    PrintFileChooser chooser;
};

PrinterList& printerList()
{
    static PrinterList list;
    return list;
}

double pointsOf(std::int16_t tenthsMm) { return tenthsMm / 10.0 / kMmPerInch * 72.0; }

// Writes pages as PDF: the whole paper is the page, colour or black and white as the settings say.
class PdfOutput : public PrintOutput {
public:
    PdfOutput(const DEVMODE& settings, const PaperSize& paper) : settings_(settings), paper_(paper) {}

    // Returns 1 once the file is open, 0 when the chooser gives no path, and -1 when the path is
    // empty or cannot be opened. A chooser's answer replaces output; without a chooser, output
    // itself is the path.
    int startDocument(HWND owner, const std::string& title, const std::string& output) override
    {
        std::optional<std::string> path = output;
        if (printerList().chooser) {
            path = printerList().chooser(owner, output);
        }
        if (!path) {
            return 0;
        }
        if (path->empty() || !document_.open(*path, title)) {
            return -1;
        }
        // The first page is begun here and each later one in endPage, so placePicture has a page
        // to draw on without the caller starting one.
        beginPage();
        return 1;
    }
    bool placePicture(int x, int y, const Surface& picture) override { return document_.addImage(x, y, picture); }
    bool endPage() override
    {
        if (!document_.endPage()) {
            return false;
        }
        beginPage();
        return true;
    }
    bool endDocument() override
    {
        return document_.finish();
    }
    void abortDocument() override { document_.abandon(); }

private:
    void beginPage()
    {
        // The paper is described upright, so landscape swaps the sides: A4 becomes about 841.9 x
        // 595.3 points.
        const bool landscape = settings_.dmOrientation == DMORIENT_LANDSCAPE;
        const double width = pointsOf(paper_.widthTenthsMm);
        const double length = pointsOf(paper_.lengthTenthsMm);
        document_.beginPage(landscape ? length : width, landscape ? width : length, settings_.dmPrintQuality);
    }

    DEVMODE settings_;
    PaperSize paper_;
    PdfDocument document_;
};

class PdfPrinter : public Printer {
public:
    std::string name() const override { return kPdfPrinterName; }
    std::string port() const override { return "FILE:"; }
    std::vector<PaperSize> papers() const override { return standardPapers(); }
    std::vector<int> resolutions() const override { return {150, 300, 600, 1200}; }
    DEVMODE defaults() const override
    {
        return makeDevMode(name(), standardPapers().front(), false, kPdfDefaultDpi, true);
    }
    DeviceDescription describe(const DEVMODE& settings) const override
    {
        return wholePaperPage(settings, paperOf(settings, papers()));
    }
    std::unique_ptr<PrintOutput> open(const DEVMODE& settings) override
    {
        const std::vector<int> dpis = resolutions();
        // Resolutions outside 72 to 2400 give no output, which also refuses the negative quality
        // codes a DEVMODE may hold. Unlisted values within the range, such as 200, are accepted.
        if (std::find(dpis.begin(), dpis.end(), settings.dmPrintQuality) == dpis.end() &&
            !(settings.dmPrintQuality >= 72 && settings.dmPrintQuality <= 2400)) {
            return nullptr;
        }
        return std::make_unique<PdfOutput>(settings, paperOf(settings, papers()));
    }
};

}  // namespace

std::vector<PaperSize> standardPapers()
{
    // Sizes are in tenths of a millimetre: 8.5 inches is 215.9 mm, hence 2159. A4 must stay first,
    // because defaults() and the fallback in paperOf take the front entry.
    return {{"A4 (210 x 297 mm)", DMPAPER_A4, 2100, 2970},
            {"Letter (8.5 x 11 in)", DMPAPER_LETTER, 2159, 2794},
            {"Legal (8.5 x 14 in)", DMPAPER_LEGAL, 2159, 3556},
            {"A3 (297 x 420 mm)", DMPAPER_A3, 2970, 4200},
            {"A5 (148 x 210 mm)", DMPAPER_A5, 1480, 2100}};
}

void setSystemPrinters(std::vector<std::shared_ptr<Printer>> printers, std::string defaultName)
{
    printerList().system = std::move(printers);
    printerList().defaultName = std::move(defaultName);
}

// The PDF printer is created once and added last, so the result is never empty, which
// defaultPrinter relies on. The caller gets its own copy of the list.
std::vector<std::shared_ptr<Printer>> availablePrinters()
{
    PrinterList& list = printerList();
    if (!list.pdf) {
        list.pdf = std::make_shared<PdfPrinter>();
    }
    std::vector<std::shared_ptr<Printer>> all = list.system;
    all.push_back(list.pdf);
    return all;
}

// The match is exact, including case, and the first hit wins, so a system printer named like the
// PDF printer would hide it. Each entry is dereferenced, so the system list must hold no null
// pointers.
std::shared_ptr<Printer> findPrinter(const std::string& name)
{
    for (const std::shared_ptr<Printer>& printer : availablePrinters()) {
        if (printer->name() == name) {
            return printer;
        }
    }
    return nullptr;
}

std::shared_ptr<Printer> defaultPrinter()
{
    if (std::shared_ptr<Printer> chosen = findPrinter(printerList().defaultName)) {
        return chosen;
    }
    // An unknown default name falls back to the first system printer, or to the PDF printer when
    // there are none.
    const std::vector<std::shared_ptr<Printer>> all = availablePrinters();
    return all.front();
}

DEVMODE makeDevMode(const std::string& printerName, const PaperSize& paper, bool landscape, int dpi, bool color)
{
    DEVMODE mode{};
    // The copy stops one byte short of the zeroed field, so a longer name is cut but still
    // terminated.
    std::strncpy(mode.dmDeviceName, printerName.c_str(), CCHDEVICENAME - 1);
    mode.dmSpecVersion = 0x030A;
    mode.dmSize = sizeof(DEVMODE);
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_PRINTQUALITY | DM_COLOR;
    mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmPaperSize = paper.code;
    mode.dmPaperLength = paper.lengthTenthsMm;
    mode.dmPaperWidth = paper.widthTenthsMm;
    mode.dmScale = 100;
    mode.dmCopies = 1;
    mode.dmPrintQuality = static_cast<std::int16_t>(dpi);
    mode.dmYResolution = static_cast<std::int16_t>(dpi);
    mode.dmColor = color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    return mode;
}

// A listed paper code wins over the width and length in the settings. Otherwise those two make a
// custom paper if both are positive, and failing that the first listed paper is used.
PaperSize paperOf(const DEVMODE& settings, const std::vector<PaperSize>& papers)
{
    for (const PaperSize& paper : papers) {
        if (settings.dmPaperSize != DMPAPER_USER && paper.code == settings.dmPaperSize) {
            return paper;
        }
    }
    PaperSize custom{"Custom", DMPAPER_USER, settings.dmPaperWidth, settings.dmPaperLength};
    if (custom.widthTenthsMm <= 0 || custom.lengthTenthsMm <= 0) {
        return papers.empty() ? standardPapers().front() : papers.front();
    }
    return custom;
}

DeviceDescription wholePaperPage(const DEVMODE& settings, const PaperSize& paper)
{
    const bool landscape = settings.dmOrientation == DMORIENT_LANDSCAPE;
    const int widthTenths = landscape ? paper.lengthTenthsMm : paper.widthTenthsMm;
    const int lengthTenths = landscape ? paper.widthTenthsMm : paper.lengthTenthsMm;
    const int dpi = settings.dmPrintQuality > 0 ? settings.dmPrintQuality : kPdfDefaultDpi;
    DeviceDescription page;
    page.technology = DT_RASPRINTER;
    // A4 at 300 dpi gives 210 * 300 / 25.4 = 2480.3, rounded to 2480 pixels across, and 3508 down.
    page.horzRes = static_cast<int>(std::lround(widthTenths / 10.0 * dpi / kMmPerInch));
    page.vertRes = static_cast<int>(std::lround(lengthTenths / 10.0 * dpi / kMmPerInch));
    page.horzSizeMm = static_cast<int>(std::lround(widthTenths / 10.0));
    page.vertSizeMm = static_cast<int>(std::lround(lengthTenths / 10.0));
    page.logPixelsX = dpi;
    page.logPixelsY = dpi;
    // Only an explicit monochrome setting turns colour off; a zero dmColor counts as colour.
    const bool color = settings.dmColor != DMCOLOR_MONOCHROME;
    page.bitsPixel = color ? 32 : 1;
    page.numColors = color ? 256 : 2;
    return page;
}

// Returns the chooser it replaces, so a caller can put it back afterwards.
PrintFileChooser setPrintFileChooser(PrintFileChooser chooser)
{
    PrintFileChooser previous = std::move(printerList().chooser);
    printerList().chooser = std::move(chooser);
    return previous;
}

}  // namespace platform

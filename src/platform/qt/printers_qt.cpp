// The system's printers (CUPS through Qt Print Support) as platform printers, and the PDF
// printer's file question as Qt's file dialog.
#include "qt_backend.h"

#include "core/print.h"

#include <QFileDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace platform::qt {
namespace {

// Sizes are kept as whole tenths of a millimetre: Letter, 215.9 by 279.4 mm, becomes 2159 by 2794.
// Every size outside the five cases gets DMPAPER_USER, so several papers of one printer can share
// that code and differ only in name and measurements.
PaperSize paperFrom(const QPageSize& size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    PaperSize paper;
    paper.name = size.name().toStdString();
    paper.widthTenthsMm = static_cast<std::int16_t>(std::lround(mm.width() * 10));
    paper.lengthTenthsMm = static_cast<std::int16_t>(std::lround(mm.height() * 10));
    switch (size.id()) {
    case QPageSize::A4: paper.code = DMPAPER_A4; break;
    case QPageSize::Letter: paper.code = DMPAPER_LETTER; break;
    case QPageSize::Legal: paper.code = DMPAPER_LEGAL; break;
    case QPageSize::A3: paper.code = DMPAPER_A3; break;
    case QPageSize::A5: paper.code = DMPAPER_A5; break;
    default: paper.code = DMPAPER_USER;
    }
    return paper;
}

// A QPrinter set up as the DEVMODE says.
void configure(QPrinter& printer, const DEVMODE& settings, const PaperSize& paper)
{
    // Only a positive dmPrintQuality is a dpi figure; zero and the negative DMRES_ quality levels
    // fall back to 300.
    printer.setResolution(settings.dmPrintQuality > 0 ? settings.dmPrintQuality : 300);
    // This reverses paperFrom(): 2100 tenths become 210.0 mm again. The fuzzy match lets a size
    // that is slightly off after rounding still count as the standard one. Width and length are
    // those of the upright sheet; the orientation is applied separately below.
    printer.setPageSize(QPageSize(QSizeF(paper.widthTenthsMm / 10.0, paper.lengthTenthsMm / 10.0),
                                  QPageSize::Millimeter, QString::fromStdString(paper.name), QPageSize::FuzzyMatch));
    printer.setPageOrientation(settings.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    printer.setColorMode(settings.dmColor == DMCOLOR_MONOCHROME ? QPrinter::GrayScale : QPrinter::Color);
}

// One print job. The printer is declared before the painter that draws on it, so the painter is
// destroyed first, while its device still exists; keep that order.
class QtPrintOutput : public PrintOutput {
public:
    QtPrintOutput(const QPrinterInfo& info, const DEVMODE& settings, const PaperSize& paper)
        : printer_(info, QPrinter::HighResolution)
    {
        // Resolution and page layout have to be set before painter_.begin(), as QPrinter does not
        // take a new resolution once painting has started.
        configure(printer_, settings, paper);
    }
    int startDocument(HWND, const std::string& title, const std::string&) override
    {
        // The name must be set before begin(), which opens the job.
        printer_.setDocName(QString::fromStdString(title));
        return painter_.begin(&printer_) ? 1 : -1;
    }
    bool placePicture(int x, int y, const Surface& picture) override
    {
        // The picture's pixels are drawn 1:1 at printer resolution, never smoothed.
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                           picture.width * 4, QImage::Format_RGB32);
        // QPrinter starts a page only on newPage(), so the pages ended so far are started here,
        // when something is drawn, and no blank page trails the document.
        for (; pagesStarted_ < pagesEnded_; ++pagesStarted_) {
            printer_.newPage();
        }
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.drawImage(QPoint(x, y), image);
        return true;
    }
    bool endPage() override
    {
        // Only counts; the page break itself is made by the next placePicture().
        ++pagesEnded_;
        return true;
    }
    bool endDocument() override { return painter_.end(); }
    void abortDocument() override
    {
        // The abort comes while the painter is still active, since ending it first would complete
        // the document.
        printer_.abort();
        painter_.end();
    }

private:
    QPrinter printer_;
    QPainter painter_;
    // Pages ended by the caller, and how many of those ends have been turned into newPage() calls.
    // The first page needs no call: both are 0. After one endPage() the next picture finds 0 < 1
    // and starts one page, and a second picture on that page finds 1 and 1 and starts none. Two
    // ends in a row give two calls, so an empty page in the middle is kept.
    int pagesEnded_ = 0;
    int pagesStarted_ = 0;
};

class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QPrinterInfo& info) : info_(info) {}
    std::string name() const override { return info_.printerName().toStdString(); }
    std::string port() const override { return "CUPS:"; }
    std::vector<PaperSize> papers() const override
    {
        std::vector<PaperSize> all;
        for (const QPageSize& size : info_.supportedPageSizes()) {
            all.push_back(paperFrom(size));
        }
        // A printer that reports no sizes offers the standard ones, as defaults() and paperOf()
        // work from this list.
        return all.empty() ? standardPapers() : all;
    }
    std::vector<int> resolutions() const override
    {
        std::vector<int> all;
        for (int dpi : info_.supportedResolutions()) {
            all.push_back(dpi);
        }
        // The list is never empty, which defaults() relies on when it calls front().
        return all.empty() ? std::vector<int>{300} : all;
    }
    DEVMODE defaults() const override
    {
        const std::vector<int> dpis = resolutions();
        // 300 dpi is preferred when offered, otherwise the first reported value: {150, 300, 600}
        // gives 300, {600, 1200} gives 600.
        const int dpi = std::find(dpis.begin(), dpis.end(), 300) != dpis.end() ? 300 : dpis.front();
        const QPageSize size = info_.defaultPageSize();
        const PaperSize paper = size.isValid() ? paperFrom(size) : papers().front();
        return makeDevMode(name(), paper, false, dpi, info_.defaultColorMode() != QPrinter::GrayScale);
    }
    DeviceDescription describe(const DEVMODE& settings) const override
    {
        // A temporary printer goes through the same configure() and paper lookup as the one in
        // open(), so the measurements reported here match the page a job with these settings gets.
        QPrinter printer(info_, QPrinter::HighResolution);
        configure(printer, settings, paperOf(settings, papers()));
        // The printable area leaves out the margins and already follows the orientation. Pixels
        // and millimetres describe the same rectangle: a printable width of 200 mm at 300 dpi is
        // about 2362 pixels.
        const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
        const QRectF printableMm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        DeviceDescription page;
        page.technology = DT_RASPRINTER;
        page.horzRes = printable.width();
        page.vertRes = printable.height();
        page.horzSizeMm = static_cast<int>(std::lround(printableMm.width()));
        page.vertSizeMm = static_cast<int>(std::lround(printableMm.height()));
        page.logPixelsX = printer.resolution();
        page.logPixelsY = printer.resolution();
        const bool color = settings.dmColor != DMCOLOR_MONOCHROME;
        page.bitsPixel = color ? 32 : 1;
        page.numColors = color ? 256 : 2;
        return page;
    }
    std::unique_ptr<PrintOutput> open(const DEVMODE& settings) override
    {
        return std::make_unique<QtPrintOutput>(info_, settings, paperOf(settings, papers()));
    }

private:
    QPrinterInfo info_;
};

}  // namespace

// The printer list is read once, at this call; printers added to the system later do not appear in
// it. It needs the QApplication to exist, which start() sees to.
void installQtPrinters()
{
    std::vector<std::shared_ptr<Printer>> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        printers.push_back(std::make_shared<QtPrinter>(info));
    }
    setSystemPrinters(std::move(printers), QPrinterInfo::defaultPrinterName().toStdString());
    setPrintFileChooser([](HWND, const std::string& suggested) -> std::optional<std::string> {
        const QString chosen = QFileDialog::getSaveFileName(nullptr, "Print to PDF File",
                                                            QString::fromStdString(suggested), "PDF files (*.pdf)");
        // The dialog returns an empty string when the user cancels, which is passed on as no
        // choice.
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return chosen.toStdString();
    });
}

}  // namespace platform::qt

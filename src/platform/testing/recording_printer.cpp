#include "recording_printer.h"

#include <algorithm>

namespace platform::testing {
namespace {

class RecordingOutput : public PrintOutput {
public:
    RecordingOutput(RecordingPrinter& printer, DeviceDescription page) : printer_(printer), page_(page) {}

    int startDocument(HWND, const std::string& title, const std::string&) override
    {
        if (printer_.refuseDocuments) {
            return -1;
        }
        ++printer_.documentsStarted;
        printer_.titles.push_back(title);
        current_ = Surface(page_.horzRes, page_.vertRes);
        return 1;
    }
    bool placePicture(int x, int y, const Surface& picture) override
    {
        printer_.placements.push_back({x, y, picture.width, picture.height});
        // The printer DC clips pictures to the page, so every row lies on it.
        for (int row = 0; row < picture.height; ++row) {
            const auto from = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
            std::copy(from, from + picture.width, &current_.at(x, y + row));
        }
        return true;
    }
    bool endPage() override
    {
        done_.push_back(std::move(current_));
        current_ = Surface(page_.horzRes, page_.vertRes);
        return true;
    }
    bool endDocument() override
    {
        ++printer_.documentsEnded;
        std::move(done_.begin(), done_.end(), std::back_inserter(printer_.pages));
        done_.clear();
        return true;
    }
    void abortDocument() override
    {
        ++printer_.documentsDropped;
        done_.clear();
    }

private:
    RecordingPrinter& printer_;
    DeviceDescription page_;
    Surface current_;
    std::vector<Surface> done_;
};

}  // namespace

RecordingPrinter::RecordingPrinter()
{
    letterPage.technology = DT_RASPRINTER;
    letterPage.horzRes = 2400;
    letterPage.vertRes = 3150;
    letterPage.horzSizeMm = 203;
    letterPage.vertSizeMm = 266;
    letterPage.logPixelsX = 300;
    letterPage.logPixelsY = 300;
}

std::vector<PaperSize> RecordingPrinter::papers() const
{
    std::vector<PaperSize> all = standardPapers();
    // Letter first: it is this printer's default paper.
    std::stable_partition(all.begin(), all.end(), [](const PaperSize& paper) { return paper.code == DMPAPER_LETTER; });
    return all;
}

DEVMODE RecordingPrinter::defaults() const { return makeDevMode(printerName, papers().front(), false, 300, colors != 2); }

DeviceDescription RecordingPrinter::describe(const DEVMODE& settings) const
{
    DeviceDescription page = wholePaperPage(settings, paperOf(settings, papers()));
    if (settings.dmPaperSize == DMPAPER_LETTER) {
        page = letterPage;
        if (settings.dmOrientation == DMORIENT_LANDSCAPE) {
            std::swap(page.horzRes, page.vertRes);
            std::swap(page.horzSizeMm, page.vertSizeMm);
        }
    }
    page.numColors = colors;
    page.bitsPixel = colors == 2 ? 1 : 32;
    return page;
}

std::unique_ptr<PrintOutput> RecordingPrinter::open(const DEVMODE& settings)
{
    return std::make_unique<RecordingOutput>(*this, describe(settings));
}

}  // namespace platform::testing

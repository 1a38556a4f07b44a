#pragma once
// The test driver's printer: it records every printed page as an image at printer resolution,
// so tests assert printed pixels. Letter paper gives a printable page of 2400 x 3150 pixels,
// 203 x 266 mm (300 pixels per inch); the other papers are printed whole at 300 dpi.
#include "core/print.h"

#include <string>
#include <vector>

namespace platform::testing {

class RecordingPrinter : public Printer {
public:
    std::string printerName = "Recording Printer";
    int colors = 16;                 // NUMCOLORS; 2 makes a black-and-white printer
    DeviceDescription letterPage;    // what Letter paper gives (the 300-dpi example page)
    bool refuseDocuments = false;    // STARTDOC fails, as a printer that is offline

    // Pages of documents that ended, in order; a dropped document leaves none.
    std::vector<Surface> pages;
    int documentsStarted = 0;
    int documentsEnded = 0;
    int documentsDropped = 0;
    struct Placement {
        int x, y, width, height;
    };
    std::vector<Placement> placements;  // every picture placed, over all documents, in order
    std::vector<std::string> titles;

    RecordingPrinter();
    std::string name() const override { return printerName; }
    std::string port() const override { return "RECORD:"; }
    std::vector<PaperSize> papers() const override;
    std::vector<int> resolutions() const override { return {300}; }
    DEVMODE defaults() const override;
    DeviceDescription describe(const DEVMODE& settings) const override;
    std::unique_ptr<PrintOutput> open(const DEVMODE& settings) override;
};

}  // namespace platform::testing

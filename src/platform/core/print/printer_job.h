#pragma once
// The state behind a printer DC: the printer, its settings, the document under way and the
// abort procedure.
#include "../print.h"

namespace platform::gdi {

struct PrinterJob {
    std::shared_ptr<Printer> printer;
    DEVMODE settings{};
    std::unique_ptr<PrintOutput> output;  // set from STARTDOC to ENDDOC or ABORTDOC
    ABORTPROC abortProc = nullptr;
    bool aborted = false;                 // the abort procedure dropped the job
};

}  // namespace platform::gdi

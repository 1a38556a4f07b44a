#pragma once
// The printing loop the program and relivo-cli share: every sheet of the printed stereogram as
// one page of a printer DC whose document has started, band by band, each band made by the
// stereogram generator and transferred to the page (1:1 for Print, stretched for Quick Print).
#include "print_layout.h"

#include "core/handles.h"
#include "engine/data/draw_state.h"

#include <functional>

struct PrintJobHooks {
    std::function<bool()> cancelled;           // read before every sheet and band
    std::function<void()> afterBand;           // e.g. let the Printing window take one message
    std::function<void(bool last)> pageDone;   // after each page, last for the document's last
};

enum class PrintOutcome {
    Printed,        // every page ended
    Cancelled,      // stopped after a band because cancelled() said so
    Refused,        // the generator refused a band; its message was shown
    OutOfMemory,    // a band's bitmap could not be allocated; the message was shown
    PrinterFailed,  // the printer did not take a band or a page; nothing was shown
};

PrintOutcome PrintSheets(HWND hWnd, HDC printerDC, const DRAW_STATE& DrawState, const PrintRequest& request,
                         const PrintJobHooks& hooks);

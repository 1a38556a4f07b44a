// Printer DCs: CreateDC, StartDoc, the escapes of a print job, and pictures placed on the page.
#include "../gdi/device_context.h"
#include "../user.h"
#include "printer_job.h"

#include <algorithm>

using namespace platform::gdi;

namespace {

// Returns null for an unknown DC and for one that is not a printer's. The pointer leads into the
// DC's context, so look it up again after code that may change the DC table.
PrinterJob* jobOf(HDC dc)
{
    DeviceContext* context = findDC(dc.value);
    return context != nullptr && context->kind == DcKind::Printer ? context->printer.get() : nullptr;
}

// Asks the abort procedure whether to go on; a "no" drops the document.
bool keepGoing(HDC dc, PrinterJob& job)
{
    // Once aborted, the procedure is not asked again; the flag holds until the next StartDoc.
    if (!job.aborted && job.abortProc != nullptr && job.abortProc(dc, 0) == 0) {
        job.aborted = true;
        if (job.output) {
            job.output->abortDocument();
            job.output.reset();
        }
    }
    return !job.aborted;
}

int endDocument(PrinterJob& job)
{
    if (job.aborted) {
        return SP_APPABORT;
    }
    if (!job.output) {
        return SP_ERROR;
    }
    const bool ended = job.output->endDocument();
    // Released even when ending failed, which lets StartDoc begin another document on the same DC.
    job.output.reset();
    return ended ? 1 : SP_ERROR;
}

}  // namespace

namespace platform::gdi {

std::optional<BOOL> drawOnPrinterPage(HDC dest, int x, int y, int width, int height,
                                      const std::function<BOOL(HDC)>& draw)
{
    DeviceContext* context = findDC(dest.value);
    if (context == nullptr || context->kind != DcKind::Printer) {
        // No value means the DC is not a printer's and the caller should draw itself, while FALSE
        // means the printer drawing failed.
        return std::nullopt;
    }
    PrinterJob& job = *context->printer;
    if (job.aborted || !job.output || width < 0 || height < 0) {
        return FALSE;
    }
    // Logical to device offset: with the window origin at 100 and the viewport origin at 0, x =
    // 150 lands on pixel 50.
    const long long offsetX = context->state.viewportX - context->state.windowX;
    const long long offsetY = context->state.viewportY - context->state.windowY;
    const PixelRect target = normalizedRect(Canvas::limited(x + offsetX), Canvas::limited(y + offsetY),
                                            Canvas::limited(x + offsetX + width), Canvas::limited(y + offsetY + height))
                                 .intersected(PixelRect{0, 0, context->device.horzRes, context->device.vertRes});
    if (target.empty()) {
        // Wholly off the page is not an error; there is just nothing to draw.
        return TRUE;
    }
    // Copied by value because opening the band's DC may grow the table that context points into.
    const DcState printerState = context->state;
    const DeviceDescription device = context->device;
    platform::Surface picture(target.right - target.left, target.bottom - target.top);
    const HDC band = platform::openSurfaceDC(picture, device);
    DeviceContext* bandContext = findDC(band.value);
    bandContext->state = printerState;
    // Moves the origin so that the same logical coordinates hit the small picture: with
    // target.left at 200, page pixel 200 becomes column 0.
    bandContext->state.viewportX -= target.left;
    bandContext->state.viewportY -= target.top;
    bandContext->state.clip.reset();
    const BOOL drawn = draw(band);
    platform::closeSurfaceDC(band);
    // The DC table may have grown while drawing, so the job is looked up again.
    PrinterJob* current = jobOf(dest);
    if (!drawn || current == nullptr || !current->output) {
        return FALSE;
    }
    if (!current->output->placePicture(target.left, target.top, picture)) {
        return FALSE;
    }
    // The answer is not returned, since this picture is already placed. A refusal shows in the
    // next call, which finds the job aborted.
    keepGoing(dest, *current);
    return TRUE;
}

}  // namespace platform::gdi

HDC CreateDC(LPCSTR /*driver*/, LPCSTR device, LPCSTR /*output*/, const DEVMODE* settings)
{
    // The device name alone selects the printer; the driver and output names are ignored.
    std::shared_ptr<platform::Printer> printer = device ? platform::findPrinter(device) : nullptr;
    if (!printer) {
        return HDC();
    }
    auto job = std::make_shared<PrinterJob>();
    job->printer = printer;
    job->settings = settings ? *settings : printer->defaults();
    DeviceContext context;
    context.kind = DcKind::Printer;
    // The description depends on the settings, so they must be stored first.
    context.device = printer->describe(job->settings);
    context.printer = std::move(job);
    return addDeviceContext(std::move(context));
}

int StartDoc(HDC dc, const DOCINFO* info)
{
    PrinterJob* job = jobOf(dc);
    if (job == nullptr || job->output || info == nullptr) {
        return SP_ERROR;
    }
    job->aborted = false;
    std::unique_ptr<platform::PrintOutput> output = job->printer->open(job->settings);
    const std::string title = info->lpszDocName ? info->lpszDocName : "";
    const std::string file = info->lpszOutput ? info->lpszOutput : "";
    // A positive result means started, 0 that the user cancelled, and a negative one an error.
    const int started = output ? output->startDocument(GetActiveWindow(), title, file) : -1;
    if (started <= 0) {
        return started == 0 ? SP_USERABORT : SP_ERROR;
    }
    // Stored only after a successful start, so a non-null output means that a document is in
    // progress.
    job->output = std::move(output);
    return 1;
}

int SetAbortProc(HDC dc, ABORTPROC procedure)
{
    PrinterJob* job = jobOf(dc);
    if (job == nullptr) {
        return SP_ERROR;
    }
    job->abortProc = procedure;
    return 1;
}

int Escape(HDC dc, int escape, int /*count*/, const void* input, void* /*output*/)
{
    PrinterJob* job = jobOf(dc);
    if (job == nullptr) {
        return SP_ERROR;
    }
    switch (escape) {
    case SETABORTPROC:
        // The input is the address of a variable holding the procedure, not the procedure itself.
        job->abortProc = input ? *static_cast<const ABORTPROC*>(input) : nullptr;
        return 1;
    case STARTDOC: {
        // The input is read as a terminated title, as the count is ignored.
        const DOCINFO info{sizeof(DOCINFO), static_cast<LPCSTR>(input), nullptr};
        return StartDoc(dc, &info);
    }
    case NEWFRAME:
        // Asked before the output is checked, because an abort drops the output and would
        // otherwise be reported as SP_ERROR.
        if (!keepGoing(dc, *job)) {
            return SP_APPABORT;
        }
        if (!job->output) {
            return SP_ERROR;
        }
        return job->output->endPage() ? 1 : SP_ERROR;
    case ENDDOC: return endDocument(*job);
    case ABORTDOC:
        // Succeeds without a document too. The aborted flag is not set, so a following ENDDOC
        // returns SP_ERROR rather than SP_APPABORT, unless the job was already aborted.
        if (job->output) {
            job->output->abortDocument();
            job->output.reset();
        }
        return 1;
    default: return SP_ERROR;
    }
}

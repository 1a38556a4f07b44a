/*
 * Keeps one process-wide display description and answers capability queries for a device context.
 * The answers come from the description stored by value in the context, so replacing the shared
 * one changes only contexts opened from it later.
 */
#include "device_context.h"

namespace platform {
namespace {

DeviceDescription& display()
{
    static DeviceDescription description;
    return description;
}

}  // namespace

void setDisplayDescription(const DeviceDescription& description) { display() = description; }

const DeviceDescription& displayDescription() { return display(); }

}  // namespace platform

using namespace platform::gdi;

int GetDeviceCaps(HDC dc, int index)
{
    const DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        // An unknown handle gives 0, the same answer as an unsupported index.
        return 0;
    }
    const platform::DeviceDescription& device = context->device;
    const bool printer = device.technology == DT_RASPRINTER;
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return device.technology;
    case HORZSIZE: return device.horzSizeMm;
    case VERTSIZE: return device.vertSizeMm;
    case HORZRES: return device.horzRes;
    case VERTRES: return device.vertRes;
    case BITSPIXEL: return device.bitsPixel;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMMARKERS: return 0;
    case NUMFONTS: return 0;
    // One bit per pixel means two colours whatever numColors holds; COLORRES below makes the same
    // split.
    case NUMCOLORS: return device.bitsPixel == 1 ? 2 : device.numColors;
    case ASPECTX: return 36;
    case ASPECTY: return 36;
    // The diagonal of a 36 by 36 pixel: the square root of 2592 is about 50.9, rounded to 51.
    case ASPECTXY: return 51;
    case LOGPIXELSX: return device.logPixelsX;
    case LOGPIXELSY: return device.logPixelsY;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 0;
    case COLORRES: return device.bitsPixel == 1 ? 1 : 24;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
               RC_STRETCHBLT | RC_STRETCHDIB | (printer ? RC_BANDING : 0);
    default: return 0;
    }
}

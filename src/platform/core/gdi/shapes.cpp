// Lines, rectangles, ellipses and single pixels, drawn with the DC's pen and brush.
#include "raster.h"

#include <cstdlib>

using namespace platform::gdi;

namespace {

// Puts one pen dot centred on (x, y): a single pixel for thin pens, a filled disc for wide ones.
void penDot(Canvas& canvas, int x, int y, int width, std::uint32_t pixel)
{
    // A thin pen costs one clip test and one write. The clip test must come before the write,
    // because at() is given the coordinates as they are.
    if (width <= 1) {
        if (canvas.clip().contains(x, y)) {
            canvas.surface().at(x, y) = pixel;
            canvas.touch(PixelRect{x, y, x + 1, y + 1});
        }
        return;
    }
    // The square of offsets runs from low up to but not including high, so it is width pixels wide
    // for odd and even widths alike: width 3 gives -1..1, width 4 gives -2..1.
    const int low = -(width / 2);
    const int high = low + width;
    const double radius = width / 2.0;
    for (int dy = low; dy < high; ++dy) {
        for (int dx = low; dx < high; ++dx) {
            // Distances are taken from pixel centres. An even width has its middle between two
            // pixels, so width 4 yields -1.5, -0.5, 0.5 and 1.5; an odd width drops the half and
            // yields whole offsets. With radius 2 the corner (1.5, 1.5) gives 4.5 > 4 and stays
            // unpainted, which rounds the dot.
            const double cx = dx + 0.5 - (width % 2 ? 0.5 : 0.0);
            const double cy = dy + 0.5 - (width % 2 ? 0.5 : 0.0);
            if (cx * cx + cy * cy <= radius * radius && canvas.clip().contains(x + dx, y + dy)) {
                canvas.surface().at(x + dx, y + dy) = pixel;
                canvas.touch(PixelRect{x + dx, y + dy, x + dx + 1, y + dy + 1});
            }
        }
    }
}

// A line in device pixels from (x0, y0) towards (x1, y1), the end point excluded (as LineTo).
void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, const PenObject& pen)
{
    // A null pen draws nothing, yet LineTo still moves the current position afterwards.
    if (pen.isNull()) {
        return;
    }
    const std::uint32_t pixel = canvas.pixelFor(pen.color);
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // Bresenham's line with one error term for all directions: dx is kept positive and dy
    // negative. From (0,0) to (3,1) the error starts at 3 - 1 = 2, and the dots land on (0,0),
    // (1,0) and (2,1). Equal end points draw nothing at all.
    int error = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        penDot(canvas, x, y, pen.width, pixel);
        // Both tests below must use this one value taken before either step changes error, so that
        // a single pass can move in x and y together and make a diagonal step.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// A hollow brush yields no pixel value, so the area keeps what it had. Clipping is left to
// fillPixels.
void fillWithBrush(Canvas& canvas, const PixelRect& rect, const BrushObject& brush)
{
    if (const std::optional<std::uint32_t> pixel = brushPixel(canvas, brush)) {
        fillPixels(canvas, rect, *pixel);
    }
}

}  // namespace

// Needs only the DC's state, not a canvas. The position is stored in the units passed in and is
// converted to device pixels only when LineTo draws. The old position comes back with x in the low
// word and y in the high word: (10, 20) returns 0x0014000A. A return of 0 can mean an unknown DC
// or an old position of (0, 0).
DWORD MoveTo(HDC dc, int x, int y)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        return 0;
    }
    const DWORD old = static_cast<DWORD>(
        MAKELONG(static_cast<WORD>(context->state.positionX), static_cast<WORD>(context->state.positionY)));
    context->state.positionX = x;
    context->state.positionY = y;
    return old;
}

BOOL LineTo(HDC dc, int x, int y)
{
    Canvas canvas(dc);
    if (!canvas) {
        return FALSE;
    }
    // This must be a reference: the new position written below has to reach the DC, where the next
    // LineTo starts. As the end pixel is left out, a chain of calls paints each joint as the start
    // of the following line, and the very last point stays undrawn.
    DcState& state = canvas.dc().state;
    drawLine(canvas, canvas.deviceX(state.positionX), canvas.deviceY(state.positionY), canvas.deviceX(x),
             canvas.deviceY(y), state.penValue);
    state.positionX = x;
    state.positionY = y;
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    Canvas canvas(dc);
    if (!canvas) {
        return FALSE;
    }
    const PixelRect box = canvas.deviceRect(left, top, right, bottom);
    // An empty box has nothing to draw and counts as success.
    if (box.empty()) {
        return TRUE;
    }
    const PenObject& pen = canvas.state().penValue;
    if (pen.isNull()) {
        // Without an outline the filled area is one pixel smaller to the right and below.
        fillWithBrush(canvas, PixelRect{box.left, box.top, box.right - 1, box.bottom - 1}, canvas.state().brushValue);
        return TRUE;
    }
    // The interior is filled before the outline, so a wide pen's dots paint over the fill. A box
    // of 5 by 4 pixels leaves 3 by 2 for the brush.
    fillWithBrush(canvas, PixelRect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
                  canvas.state().brushValue);
    const int r = box.right - 1;
    const int b = box.bottom - 1;
    // The edges run round the box in one direction. Each leaves out its end point and the next
    // starts there, so the four corners are covered without a gap; changing the direction of one
    // edge would lose a corner.
    drawLine(canvas, box.left, box.top, r, box.top, pen);
    drawLine(canvas, r, box.top, r, b, pen);
    drawLine(canvas, r, b, box.left, b, pen);
    drawLine(canvas, box.left, b, box.left, box.top, pen);
    // Only a 1 by 1 box really depends on this dot, since all four of its edges have zero length.
    // In a longer thin box the runs there and back already cover every pixel, and the dot repeats
    // one of them.
    if (box.width() == 1 || box.height() == 1) {
        // A line-thin rectangle: the loop above ends where it started without drawing it.
        penDot(canvas, r, b, pen.width, canvas.pixelFor(pen.color));
    }
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    Canvas canvas(dc);
    if (!canvas) {
        return FALSE;
    }
    const PixelRect box = canvas.deviceRect(left, top, right, bottom);
    if (box.empty()) {
        return TRUE;
    }
    const PenObject& pen = canvas.state().penValue;
    const std::optional<std::uint32_t> fill = brushPixel(canvas, canvas.state().brushValue);
    const std::uint32_t outline = canvas.pixelFor(pen.color);
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double penWidth = pen.isNull() ? 0.0 : pen.width;
    // Tests a point against the ellipse with both radii reduced by shrink. A radius that falls to
    // zero or below holds no points, so a pen as wide as the half axis turns the whole shape into
    // outline.
    auto inside = [&](double px, double py, double shrink) {
        const double ra = a - shrink;
        const double rb = b - shrink;
        if (ra <= 0 || rb <= 0) {
            return false;
        }
        const double nx = (px - cx) / ra;
        const double ny = (py - cy) / rb;
        return nx * nx + ny * ny <= 1.0;
    };
    // The loop is limited to the clip beforehand, so the writes inside need no test of their own.
    const PixelRect visible = box.intersected(canvas.clip());
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            if (!inside(px, py, 0.0)) {
                continue;
            }
            // Pixels inside the full ellipse but outside the shrunken one form the outline. For a
            // 10 by 6 box and a pen of width 1, the radii are 5 and 3 outside, 4 and 2 inside.
            // With a null pen both tests are the same, so no pixel becomes outline.
            if (!inside(px, py, penWidth)) {
                canvas.surface().at(x, y) = outline;
            } else if (fill) {
                canvas.surface().at(x, y) = *fill;
            }
        }
    }
    canvas.touch(visible);
    return TRUE;
}

// Uses the brush passed in, not the one selected in the DC. The result is 0 for a bad DC,
// rectangle or brush, and 1 otherwise, even when a hollow brush paints nothing.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    Canvas canvas(dc);
    const BrushObject* object = findObjectAs<BrushObject>(brush.value);
    if (!canvas || rect == nullptr || object == nullptr) {
        return 0;
    }
    fillWithBrush(canvas, canvas.deviceRect(rect->left, rect->top, rect->right, rect->bottom), *object);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    Canvas canvas(dc);
    const BrushObject* object = findObjectAs<BrushObject>(brush.value);
    if (!canvas || rect == nullptr || object == nullptr) {
        return 0;
    }
    const PixelRect box = canvas.deviceRect(rect->left, rect->top, rect->right, rect->bottom);
    if (box.empty()) {
        return 1;
    }
    // The frame is four strips one device pixel thick, painted with the brush; the DC's pen plays
    // no part. Corners are filled twice with the same value, which changes nothing.
    fillWithBrush(canvas, PixelRect{box.left, box.top, box.right, box.top + 1}, *object);
    fillWithBrush(canvas, PixelRect{box.left, box.bottom - 1, box.right, box.bottom}, *object);
    fillWithBrush(canvas, PixelRect{box.left, box.top, box.left + 1, box.bottom}, *object);
    fillWithBrush(canvas, PixelRect{box.right - 1, box.top, box.right, box.bottom}, *object);
    return 1;
}

void InvertRect(HDC dc, const RECT* rect)
{
    Canvas canvas(dc);
    if (!canvas || rect == nullptr) {
        return;
    }
    // DSTINVERT depends on the destination alone, so there is no source and the zeros for the
    // source rectangle and the pattern have no effect.
    transfer(canvas, canvas.deviceRect(rect->left, rect->top, rect->right, rect->bottom), nullptr, 0, 0, 0, 0,
             ropIndex(DSTINVERT), 0);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    Canvas canvas(dc);
    if (!canvas) {
        return CLR_INVALID;
    }
    const int dx = canvas.deviceX(x);
    const int dy = canvas.deviceY(y);
    // Points outside the clip are refused before the surface is touched, and the caller sees the
    // same CLR_INVALID as for a bad DC.
    if (!canvas.clip().contains(dx, dy)) {
        return CLR_INVALID;
    }
    const std::uint32_t pixel = canvas.pixelFor(color);
    canvas.surface().at(dx, dy) = pixel;
    canvas.touch(PixelRect{dx, dy, dx + 1, dy + 1});
    // Returns the colour made from the stored pixel value, which can differ from the one asked for
    // where the canvas cannot hold it, as on a monochrome one.
    return platform::toColorRef(pixel);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    Canvas canvas(dc);
    if (!canvas) {
        return CLR_INVALID;
    }
    const int dx = canvas.deviceX(x);
    const int dy = canvas.deviceY(y);
    if (!canvas.clip().contains(dx, dy)) {
        return CLR_INVALID;
    }
    // Only the low 24 bits hold colour. The mask keeps a set top byte out of the result:
    // 0xFF123456 is read as 0x00123456.
    return platform::toColorRef(canvas.surface().at(dx, dy) & 0x00FFFFFFu);
}

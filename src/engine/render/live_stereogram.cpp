/*
 * Keeps a 4-bit stereogram in step with a design under edit by rendering one range of rows again.
 * An update compares the settings first: a difference or a missing picture rebuilds everything.
 * Otherwise the edited rows, the rows found by comparison and the rows a floating area left or
 * entered are joined into one range. That range is copied from the design into private matrices,
 * the area is merged over it, and the band generator renders from the copies. The full rebuild
 * sets the generator up, so partial updates depend on it having run.
 */
#include "live_stereogram.h"

#include "engine/editor/area.h"
#include "engine/render/guide_dots.h"

#include <algorithm>
#include <cstring>

void LiveRows::add(int first, int last)
{
    if (last < first) {
        return;
    }
    // The default range is 0 to -1; joining with it directly would pull row 0 into every result.
    if (empty()) {
        top = first;
        bottom = last;
        return;
    }
    // The result is one covering range, gaps included: 2..4 joined with 10..12 becomes 2..12.
    top = std::min(top, first);
    bottom = std::max(bottom, last);
}

namespace {

bool usable(const DATA_MATRIX* matrix)
{
    return matrix && matrix->bAllocated && matrix->uWidth > 0 && matrix->uHeight > 0;
}

// The rows in which two columns of `height` cells differ, added to `rows`.
void addDifferingRows(const BYTE* a, const BYTE* b, int height, LiveRows& rows)
{
    if (std::memcmp(a, b, std::size_t(height)) == 0) {
        return;
    }
    // The columns are known to differ here, so both scans stop at a differing cell without a
    // bounds test.
    int first = 0;
    while (a[first] == b[first]) {
        ++first;
    }
    int last = height - 1;
    while (a[last] == b[last]) {
        --last;
    }
    rows.add(first, last);
}

} // namespace

LiveStereogram::LiveStereogram() : copyState_(std::make_unique<DRAW_STATE>())
{
    // The generator's state points at this object's own matrices; the pointers stay valid because
    // the object cannot be copied.
    copyState_->RelivoData = &depth_;
    copyState_->RandomDots = &strip_;
}

LiveStereogram::~LiveStereogram() = default;

void LiveStereogram::clear()
{
    depth_.DeallocMatrix();
    strip_.DeallocMatrix();
    bits_.clear();
    bits_.shrink_to_fit();
    settings_ = Settings{};
    overlay_ = Overlay{};
    // A zero width is what hasPicture() tests, so the next update takes the full rebuild.
    width_ = 0;
    height_ = 0;
    rowBytes_ = 0;
}

LiveStereogram::Settings LiveStereogram::settingsOf(const DRAW_STATE& state)
{
    Settings settings;
    settings.width = state.RelivoData->uWidth;
    settings.height = state.RelivoData->uHeight;
    settings.stripWidth = state.RandomDots->uWidth;
    settings.stripHeight = state.RandomDots->uHeight;
    // The stereogram view's strip width: the design's width over the strip count, at least one
    // strip.
    const UINT strips = state.nNumStrips < 1 ? 1u : static_cast<UINT>(state.nNumStrips);
    // Whole division: a design 640 wide with 7 strips repeats every 91 columns.
    settings.repeatWidth = static_cast<int>(settings.width / strips);
    settings.colors = state.nNumColors;
    settings.algorithm = state.Algorithm;
    settings.guideDots = state.bGuideDots != 0;
    return settings;
}

LiveStereogram::Overlay LiveStereogram::overlayOf(const DRAW_STATE& state)
{
    const COPY_PASTE& area = state.CopyPaste;
    // Only a depth area over the depth view is shown (a strip area holds colours): floating, being
    // dragged or following the mouse to be pasted.
    if (!area.AreaData.bAllocated || state.Display != TWOD_BM || state.DisplaySize != NORMAL) {
        return Overlay{};
    }
    const int areaWidth = std::min<int>(area.nAreaWidth, static_cast<int>(area.AreaData.uWidth));
    const int areaHeight = std::min<int>(area.nAreaHeight, static_cast<int>(area.AreaData.uHeight));
    Overlay overlay;
    // Clips the area to the matrix: 10 columns placed at -3 cover columns 0 to 6, so left is 0 and
    // right is 7.
    overlay.left = std::max<int>(0, area.nAreaX);
    overlay.top = std::max<int>(0, area.nAreaY);
    overlay.right = std::min<int>(area.nAreaX + areaWidth, static_cast<int>(state.RelivoData->uWidth));
    overlay.bottom = std::min<int>(area.nAreaY + areaHeight, static_cast<int>(state.RelivoData->uHeight));
    // Every empty result becomes the default one, so two areas that are both out of sight compare
    // equal in update().
    return overlay.empty() ? Overlay{} : overlay;
}

int LiveStereogram::update(HWND hWnd, const DRAW_STATE& state, const LiveChanges& changes, LiveRows& rendered)
{
    rendered = LiveRows{};
    if (!usable(state.RelivoData) || !usable(state.RandomDots)) {
        clear();
        return 1;
    }
    const Settings settings = settingsOf(state);
    if (!hasPicture() || !(settings == settings_)) {
        return renderEverything(hWnd, state, settings, rendered);
    }
    LiveRows rows;
    // Clipped to the picture, since these rows later index the matrices. An empty range stays
    // empty and adds nothing.
    rows.add(std::max(changes.rows.top, 0), std::min(changes.rows.bottom, height_ - 1));
    if (changes.compareAll) {
        rows.add(takeChangedStripAndFindRows(state));
    }
    const Overlay overlay = overlayOf(state);
    if (!(overlay == overlay_)) {
        // The area moved or came or went: the rows it leaves and the rows it now covers.
        if (!overlay_.empty()) {
            // Overlay bounds are exclusive and LiveRows bounds inclusive, hence the - 1.
            rows.add(overlay_.top, overlay_.bottom - 1);
        }
        if (!overlay.empty()) {
            rows.add(overlay.top, overlay.bottom - 1);
        }
        // Stored before takeRows, which merges the area through overlay_.
        overlay_ = overlay;
    }
    if (rows.empty()) {
        return 1;
    }
    takeRows(state, rows);
    if (!renderRows(rows)) {
        // The copies already hold the new rows, so a later comparison would not find them.
        // Dropping the picture forces a full rebuild instead.
        clear();
        return 0;
    }
    rendered = rows;
    return 1;
}

int LiveStereogram::renderEverything(HWND hWnd, const DRAW_STATE& state, const Settings& settings,
                                     LiveRows& rendered)
{
    clear();
    const int width = static_cast<int>(settings.width);
    const int height = static_cast<int>(settings.height);
    if (!depth_.AllocMatrix(hWnd, settings.width, settings.height) ||
        !strip_.AllocMatrix(hWnd, settings.stripWidth, settings.stripHeight)) {
        clear();
        return 0;
    }
    std::memcpy(strip_.cells(), state.RandomDots->cells(), std::size_t(settings.stripWidth) * settings.stripHeight);
    copyState_->nNumColors = state.nNumColors;
    copyState_->Algorithm = state.Algorithm;
    RECT whole;
    whole.right = static_cast<std::int16_t>(width - 1);
    whole.bottom = static_cast<std::int16_t>(height - 1);
    if (!bands_.Begin(hWnd, *copyState_, whole, static_cast<std::int16_t>(settings.repeatWidth), settings.width,
                      settings.height, 4, 1)) {
        clear();
        return 0;
    }
    // The row size is known only once Begin has succeeded, so the pixel buffer is sized after it.
    rowBytes_ = bands_.RowBytes();
    bits_.assign(rowBytes_ * std::size_t(height), 0);
    // takeRows and renderRows read these fields and overlay_, so all of them are set before either
    // is called.
    settings_ = settings;
    width_ = width;
    height_ = height;
    overlay_ = overlayOf(state);
    const LiveRows all{0, height - 1};
    takeRows(state, all);
    if (!renderRows(all)) {
        clear();
        return 0;
    }
    rendered = all;
    return 1;
}

LiveRows LiveStereogram::takeChangedStripAndFindRows(const DRAW_STATE& state)
{
    LiveRows rows;
    const DATA_MATRIX& design = *state.RelivoData;
    for (int x = 0; x < width_; ++x) {
        // The copy has the floating area merged in, so rows where it altered cells count as
        // changed even when the design is not.
        addDifferingRows(design.X[x].Y, depth_.X[x].Y, height_, rows);
    }
    // A changed strip row changes every picture row that repeats it.
    LiveRows stripRows;
    const DATA_MATRIX& strip = *state.RandomDots;
    for (UINT x = 0; x < strip.uWidth; ++x) {
        addDifferingRows(strip.X[x].Y, strip_.X[x].Y, static_cast<int>(strip.uHeight), stripRows);
    }
    if (!stripRows.empty()) {
        for (int y = 0; y < height_; ++y) {
            const int stripRow = bands_.StripRowOf(y);
            if (stripRow >= stripRows.top && stripRow <= stripRows.bottom) {
                rows.add(y, y);
            }
        }
        // Copied only after the differing rows were noted; done earlier, the comparison would find
        // nothing.
        std::memcpy(strip_.cells(), strip.cells(), std::size_t(strip.uWidth) * strip.uHeight);
    }
    return rows;
}

void LiveStereogram::takeRows(const DRAW_STATE& state, const LiveRows& rows)
{
    const DATA_MATRIX& design = *state.RelivoData;
    const std::size_t count = std::size_t(rows.count());
    for (int x = 0; x < width_; ++x) {
        // Cells lie column by column, so a range of rows is one run in each column. Copying the
        // plain design first also wipes whatever an earlier area position had merged into these
        // rows.
        std::memcpy(depth_.X[x].Y + rows.top, design.X[x].Y + rows.top, count);
    }
    if (overlay_.empty()) {
        return;
    }
    const COPY_PASTE& area = state.CopyPaste;
    // The part of the area within the rows being taken, bottom exclusive: rows 10..20 and an area
    // from 15 to 30 give 15 to 21.
    const int top = std::max(rows.top, overlay_.top);
    const int bottom = std::min(rows.bottom + 1, overlay_.bottom);
    for (int x = overlay_.left; x < overlay_.right; ++x) {
        // Area cells count from the area's own corner, which may lie outside the design: at nAreaX
        // -3, design column 0 reads area column 3.
        const BYTE* source = area.AreaData.X[x - area.nAreaX].Y;
        BYTE* column = depth_.X[x].Y;
        for (int y = top; y < bottom; ++y) {
            const BYTE m = source[y - area.nAreaY];
            // column[y] holds the design's own cell at this point, so the paste test sees what a
            // real drop would meet.
            if (DepthAreaCellWritten(area, m, column[y])) {
                column[y] = m;
            }
        }
    }
}

int LiveStereogram::renderRows(const LiveRows& rows)
{
    // Bottom-up rows: picture row y is memory row height - 1 - y.
    const int firstMemoryRow = height_ - 1 - rows.bottom;
    BYTE* first = bits_.data() + std::size_t(firstMemoryRow) * rowBytes_;
    if (!bands_.Render(firstMemoryRow, rows.count(), first)) {
        return 0;
    }
    // The dots are drawn again over the rows just rendered; the other rows still hold theirs.
    if (settings_.guideDots) {
        // More strips than columns make the repeat width 0, so at least 1 is passed. The block
        // covers just the rendered rows, and drawing clips the dots to it.
        DrawGuideDots(PlaceGuideDots(width_, std::max(settings_.repeatWidth, 1), 1.0),
                      PictureRows(first, 4, rowBytes_, true, width_, height_, firstMemoryRow, rows.count()));
    }
    return 1;
}

#include "fill.h"

#include "core/message_box.h"
#include "engine/editor/undo.h"

#include <algorithm>
#include <array>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Scans a line of cells from position p toward 0 and toward length - 1 while the cells are 0; an
// edge reached without a non-zero cell is where the scan stops.
template <class CellAt>
std::pair<FillNeighbour, FillNeighbour> scanLine(int p, int length, CellAt cellAt)
{
    int c = p;
    while (cellAt(c) == 0 && c > 0) {
        --c;
    }
    const FillNeighbour before{p - c, cellAt(c)};
    c = p;
    while (cellAt(c) == 0 && c < length - 1) {
        ++c;
    }
    return {before, FillNeighbour{c - p, cellAt(c)}};
}

// The matrix as the interpolation reads it, limited to the edited matrix's size: UndoData may be
// larger, and its cells beyond the design belong to no part of it.
struct UndoView {
    const DATA_MATRIX& undo;
    int width;
    int height;

    BYTE at(int x, int y) const { return undo.X[x].Y[y]; }

    // Scans row y from column x to the left and to the right while the cells are 0.
    std::pair<FillNeighbour, FillNeighbour> scanRow(int x, int y) const
    {
        return scanLine(x, width, [this, y](int c) { return at(c, y); });
    }

    std::pair<FillNeighbour, FillNeighbour> scanColumn(int x, int y) const
    {
        const BYTE* column = undo.X[x].Y;
        return scanLine(y, height, [column](int r) { return column[r]; });
    }
};

// 1.0 / d for the distances a design can have, worked out when the program is compiled: the same
// double the division gives, without a division for every cell.
constexpr int kTabledReciprocals = 4096;
constexpr std::array<double, kTabledReciprocals> kReciprocals = [] {
    std::array<double, kTabledReciprocals> values{};
    for (int d = 1; d < kTabledReciprocals; ++d) {
        values[static_cast<std::size_t>(d)] = 1.0 / d;
    }
    return values;
}();

double reciprocal(int distance)
{
    return distance < kTabledReciprocals ? kReciprocals[static_cast<std::size_t>(distance)] : 1.0 / distance;
}

void atLeastOne(FillNeighbour& neighbour) { neighbour.distance = std::max(neighbour.distance, 1); }

// The inverse-distance average of the four neighbours. The horizontal pair comes from the memory
// when the previous cell was the left neighbour in the same row, else from rowNeighbours; the
// vertical pair always from columnNeighbours.
template <class RowNeighbours, class ColumnNeighbours>
BYTE interpolate(int x, int y, FillNeighbourMemory& memory, RowNeighbours rowNeighbours, ColumnNeighbours columnNeighbours)
{
    FillNeighbour left{};
    FillNeighbour right{};
    if (y == memory.nLastY && x - 1 == memory.nLastX) {
        left = {memory.nLastDistLeft + 1, memory.nLastLeftDepth};
        right = {memory.nLastDistRight - 1, memory.nLastRightDepth};
    } else {
        std::tie(left, right) = rowNeighbours(x, y);
    }
    atLeastOne(left);
    atLeastOne(right);
    memory = {static_cast<std::int16_t>(x),          static_cast<std::int16_t>(y),
              static_cast<std::int16_t>(left.value), static_cast<std::int16_t>(left.distance),
              static_cast<std::int16_t>(right.value), static_cast<std::int16_t>(right.distance)};

    auto [up, down] = columnNeighbours(x, y);
    atLeastOne(up);
    atLeastOne(down);

    const double dUp = up.distance;
    const double dDown = down.distance;
    const double dLeft = left.distance;
    const double dRight = right.distance;
    const auto fFactor = static_cast<float>(
        1.0 / (reciprocal(up.distance) + reciprocal(down.distance) + reciprocal(left.distance) + reciprocal(right.distance)));
    const double f = fFactor;
    const double v = left.value * (f / dLeft) + right.value * (f / dRight) + up.value * (f / dUp) +
                     down.value * (f / dDown) + 0.5;
    const auto result = static_cast<BYTE>(static_cast<int>(v) & 0xFF);
    return result == 0 ? BYTE{1} : result;
}

UndoView viewOf(const DATA_MATRIX& undo, UINT width, UINT height)
{
    return {undo, static_cast<int>(std::min(width, undo.uWidth)), static_cast<int>(std::min(height, undo.uHeight))};
}

struct Point {
    int x;
    int y;
};

}  // namespace

BYTE GetFillPixelValue(const DATA_MATRIX& UndoData, UINT width, UINT height, int x, int y, FillNeighbourMemory& memory)
{
    const UndoView view = viewOf(UndoData, width, height);
    return interpolate(
        x, y, memory, [&view](int cx, int cy) { return view.scanRow(cx, cy); },
        [&view](int cx, int cy) { return view.scanColumn(cx, cy); });
}

bool NearestNonZeroTables::build(const DATA_MATRIX& undo, UINT width, UINT height)
{
    const UndoView view = viewOf(undo, width, height);
    const std::size_t cells = static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height);
    table_.reset(new (std::nothrow) VerticalNeighbours[cells]);
    rows_.reset(new (std::nothrow) BYTE[cells]);
    if (!table_ || !rows_) {
        table_.reset();
        rows_.reset();
        return false;
    }
    width_ = static_cast<UINT>(view.width);
    height_ = static_cast<UINT>(view.height);
    // Columns are read in groups, so that each row of the table is written a group at a time while
    // the group's column cells stay in the cache.
    constexpr int kGroup = 32;
    for (int x0 = 0; x0 < view.width; x0 += kGroup) {
        const int columns = std::min(kGroup, view.width - x0);
        // A scan that finds no non-zero cell stops at the edge, row 0 upward and the last row
        // downward, whose value is then 0.
        int row[kGroup];
        BYTE value[kGroup];
        std::fill(row, row + columns, 0);
        std::fill(value, value + columns, BYTE{0});
        for (int y = 0; y < view.height; ++y) {
            VerticalNeighbours* out = table_.get() + static_cast<std::size_t>(y) * width_ + x0;
            BYTE* copy = rows_.get() + static_cast<std::size_t>(y) * width_ + x0;
            for (int i = 0; i < columns; ++i) {
                const BYTE cell = view.at(x0 + i, y);
                copy[i] = cell;
                if (cell != 0) {
                    row[i] = y;
                    value[i] = cell;
                }
                out[i].upRow = static_cast<std::uint16_t>(row[i]);
                out[i].upValue = value[i];
            }
        }
        std::fill(row, row + columns, view.height - 1);
        std::fill(value, value + columns, BYTE{0});
        for (int y = view.height - 1; y >= 0; --y) {
            VerticalNeighbours* out = table_.get() + static_cast<std::size_t>(y) * width_ + x0;
            for (int i = 0; i < columns; ++i) {
                const BYTE cell = view.at(x0 + i, y);
                if (cell != 0) {
                    row[i] = y;
                    value[i] = cell;
                }
                out[i].downRow = static_cast<std::uint16_t>(row[i]);
                out[i].downValue = value[i];
            }
        }
    }
    return true;
}

BYTE NearestNonZeroTables::value(int x, int y, FillNeighbourMemory& memory) const
{
    const auto rowNeighbours = [this](int cx, int cy) {
        const BYTE* row = rows_.get() + static_cast<std::size_t>(cy) * width_;
        return scanLine(cx, static_cast<int>(width_), [row](int c) { return row[c]; });
    };
    return interpolate(x, y, memory, rowNeighbours, [this](int cx, int cy) {
        const VerticalNeighbours& n = table_[static_cast<std::size_t>(cy) * width_ + static_cast<std::size_t>(cx)];
        return std::pair{FillNeighbour{cy - n.upRow, n.upValue}, FillNeighbour{n.downRow - cy, n.downValue}};
    });
}

FillOutcome DoFill(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, FillNeighbourMemory& memory,
                   FillMethod method, const std::function<bool()>& escapePressed)
{
    DATA_MATRIX& data = EditedMatrix(DrawState);
    const DATA_MATRIX& undo = *DrawState.UndoData;
    // The undo copy is kept at least as large as the edited matrix; the fill reads and restores
    // from it, so a smaller one is refused rather than read past its cells.
    if (!data.bAllocated || !undo.bAllocated || undo.uWidth < data.uWidth || undo.uHeight < data.uHeight) {
        return FillOutcome::Done;
    }
    const int width = static_cast<int>(data.uWidth);
    const int height = static_cast<int>(data.uHeight);
    if (nXLoc < 0 || nYLoc < 0 || nXLoc >= width || nYLoc >= height) {
        return FillOutcome::Done;
    }
    const bool depthView = DrawState.Display == TWOD_BM;
    const BYTE cFillValue = depthView ? BYTE{0} : data.X[nXLoc].Y[nYLoc];
    const auto brushColour = static_cast<BYTE>(DrawState.nBrushHeight);
    if (data.X[nXLoc].Y[nYLoc] != cFillValue || (!depthView && cFillValue == brushColour)) {
        return FillOutcome::Done;
    }

    // The tables are only a faster way to the same values; without memory for them the direct
    // scans serve.
    NearestNonZeroTables tables;
    const bool useTables = depthView && method == FillMethod::NearestTables &&
                           tables.build(undo, data.uWidth, data.uHeight);
    const auto newValue = [&](int x, int y) {
        if (!depthView) {
            return brushColour;
        }
        return useTables ? tables.value(x, y, memory)
                         : GetFillPixelValue(undo, data.uWidth, data.uHeight, x, y, memory);
    };

    std::vector<Point> toDo;
    bool bError = false;
    // A refused push leaves its span flag set, so the next cell of the run tries again.
    const auto push = [&](int x, int y) {
        try {
            toDo.push_back({x, y});
            return true;
        } catch (const std::bad_alloc&) {
            if (!bError) {
                bError = true;
                MessageBox(hWnd, "Figure too complex to properly fill", "Fill Error", MB_OK | MB_ICONSTOP);
            }
            return false;
        }
    };
    const auto isFillValue = [&](int x, int y) { return data.X[x].Y[y] == cFillValue; };
    // Follows the row next to the run: pushes the first cell of each span of fill-value cells.
    const auto followRow = [&](int x, int y, bool& bNew) {
        if (bNew && isFillValue(x, y)) {
            bNew = !push(x, y);
        } else if (!bNew && !isFillValue(x, y)) {
            bNew = true;
        }
    };

    push(nXLoc, nYLoc);
    bool bCanceled = false;
    while (!toDo.empty() && !bCanceled) {
        auto [x, y] = toDo.back();
        toDo.pop_back();
        bool bAboveNew = true;
        bool bBelowNew = true;
        while (isFillValue(x, y) && x > 0) {
            --x;
        }
        if (!isFillValue(x, y)) {
            ++x;
        }
        while (x < width && isFillValue(x, y)) {
            MarkUndoSection(DrawState, static_cast<UINT>(x), static_cast<UINT>(y));
            data.X[x].Y[y] = newValue(x, y);
            if (y > 0) {
                followRow(x, y - 1, bAboveNew);
            }
            if (y < height - 1) {
                followRow(x, y + 1, bBelowNew);
            }
            ++x;
        }
        if (escapePressed && escapePressed()) {
            bCanceled = true;
        }
    }
    if (!bCanceled) {
        return FillOutcome::Done;
    }
    for (UINT x = 0; x < data.uWidth; ++x) {
        std::copy(undo.X[x].Y, undo.X[x].Y + data.uHeight, data.X[x].Y);
    }
    return FillOutcome::Canceled;
}

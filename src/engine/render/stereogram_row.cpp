#include "stereogram_row.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace stereogram {
namespace {

// Before a row's first position no constraint has been applied: every position passes the
// hidden-surface test and the first one fills no gap.
constexpr std::int32_t kNoPreviousFromX = -9999;
constexpr std::int32_t kNoPreviousToX = 30000;

// Runs of fewer positions than this are stepped one position at a time.
constexpr std::int32_t kShortRun = 24;
// Ends a row's list of normalised depths; no height gives it.
constexpr std::uint16_t kNoDepth = 0xFFFF;

constexpr std::int64_t kParallelPixels = 1'000'000;
constexpr unsigned kMaxWorkers = 8;

static_assert(std::endian::native == std::endian::little, "pack8 reads eight pixels as one little-endian word");

// Eight pixel values 0 or 1, first pixel into the most significant bit. Each byte of the word is
// moved by the multiplication to its own bit of the top byte, with no carries between them.
BYTE pack8(const BYTE* values)
{
    std::uint64_t word;
    std::memcpy(&word, values, sizeof word);
    return static_cast<BYTE>((word * 0x8040201008040201ull) >> 56);
}

}  // namespace

bool RowRenderer::allocate()
{
    const std::size_t S = std::size_t(plan_.stripWidth);
    // Eight spare bytes let pack8 read a whole word at the row's end.
    const std::size_t pixels = std::size_t(plan_.outputWidth) + 8;
    stripLine_.reset(new (std::nothrow) BYTE[S]);
    working_.reset(new (std::nothrow) BYTE[S]);
    pixels_.reset(new (std::nothrow) BYTE[pixels]);
    depths_.reset(new (std::nothrow) std::uint16_t[std::size_t(plan_.columnCount) + 1]);
    if (!stripLine_ || !working_ || !pixels_ || !depths_) {
        return false;
    }
    std::memset(pixels_.get(), 0, pixels);
    return true;
}

void RowRenderer::render(int outputRow, BYTE* rowOut)
{
    const int depthRow = plan_.depthRowOf(outputRow);
    const int stripRow = plan_.stripRowOf(outputRow);
    if (lastRow_ && depthRow == lastDepthRow_ && stripRow == lastStripRow_) {
        std::memcpy(rowOut, lastRow_, plan_.layout.rowBytes);
        return;
    }
    startLines(stripRow);
    walkRow(depthRow);
    pack(rowOut);
    lastDepthRow_ = depthRow;
    lastStripRow_ = stripRow;
    lastRow_ = rowOut;
}

void RowRenderer::startLines(int stripRow)
{
    const DATA_MATRIX& strip = *plan_.strip;
    const BYTE* cells = strip.cells() + stripRow;
    const std::size_t columnStride = strip.uHeight;
    for (int j = 0; j < plan_.stripWidth; ++j) {
        stripLine_[j] = plan_.pixelOfCell[cells[plan_.stripColumn[j] * columnStride]];
    }
    std::memcpy(working_.get(), stripLine_.get(), std::size_t(plan_.stripWidth));
}

void RowRenderer::walkRow(int depthRow)
{
    previousFromX_ = kNoPreviousFromX;
    previousToX_ = kNoPreviousToX;
    slot_ = 0;
    const int columns = plan_.columnCount;
    // The row's normalised depths side by side; the sentinel ends every run at the last column.
    const DATA_MATRIX& depth = *plan_.depth;
    const BYTE* cells = depth.cells() + depthRow;
    const std::size_t columnStride = depth.uHeight;
    std::uint16_t* depths = depths_.get();
    for (int c = 0; c < columns; ++c) {
        depths[c] = plan_.depthOfHeight[cells[c * columnStride]];
    }
    depths[columns] = kNoDepth;

    int column = 0;
    while (column < columns) {
        const int depthHere = depths[column];
        int next = column + 1;
        while (depths[next] == depthHere) {
            ++next;
        }
        const std::int32_t first = plan_.columnStart[column];
        const std::int32_t end = plan_.columnStart[next];
        if (end - first < kShortRun) {
            stepPositions(first, end, depthHere);
        } else {
            walkRun(first, end, depthHere);
        }
        column = next;
    }
}

// The positions one at a time, exactly as the generator defines them; cheaper than block copies
// for the few positions between two depth changes.
void RowRenderer::stepPositions(std::int32_t first, std::int32_t end, int depth)
{
    const int S = plan_.stripWidth;
    const int sep = S - depth;
    const int fromHalf = (sep + 1) / 2;
    const int toHalf = sep / 2;
    const std::int32_t start = plan_.startPixel;
    BYTE* working = working_.get();
    BYTE* pixels = pixels_.get();
    std::int32_t previousFromX = previousFromX_;
    int slot = slot_;
    for (std::int32_t x = first; x < end; ++x) {
        if (x - fromHalf > previousFromX) {
            const int copyFrom = slot >= fromHalf ? slot - fromHalf : slot - fromHalf + S;
            const int copyTo = slot + toHalf >= S ? slot + toHalf - S : slot + toHalf;
            if (previousToX_ + 1 < x + toHalf) {
                fillGap(previousToX_ + 1, x + toHalf, copyFrom);
            }
            working[copyTo] = working[copyFrom];
            previousFromX = x - fromHalf;
            previousToX_ = x + toHalf;
        }
        if (x >= start) {
            pixels[x - start] = working[slot];
        }
        slot = slot + 1 == S ? 0 : slot + 1;
    }
    previousFromX_ = previousFromX;
    slot_ = slot;
}

int RowRenderer::advance(int slot, std::int32_t count) const
{
    const int S = plan_.stripWidth;
    if (count < S) {
        slot += int(count);
        return slot >= S ? slot - S : slot;
    }
    return int((slot + std::int64_t(count)) % S);
}

void RowRenderer::walkRun(std::int32_t first, std::int32_t end, int depth)
{
    const int S = plan_.stripWidth;
    const int sep = S - depth;
    const int fromHalf = (sep + 1) / 2;  // nLineFromX = x - fromHalf
    const int toHalf = sep / 2;          // nLineToX = x + toHalf

    // Hidden positions (their left end does not move past the previous one) and the first visible
    // one, which may fill a gap, are stepped; every later position of the run is visible and
    // fills no gap.
    const std::int32_t firstVisible = std::max(first, previousFromX_ + fromHalf + 1);
    std::int32_t x = std::min(end, firstVisible + 1);
    stepPositions(first, x, depth);
    if (x == end) {
        return;
    }
    int slot = slot_;
    if (sep == S) {
        // Both ends of every constraint are the same slot: the line stays as it is.
        emit(x, end, slot);
        slot = advance(slot, end - x);
    } else {
        const int chunk = std::min(sep, S - toHalf);
        while (x < end) {
            const int count = int(std::min<std::int32_t>(end - x, chunk));
            const int toSlot = advance(slot, toHalf);
            const int fromSlot = slot >= fromHalf ? slot - fromHalf : slot - fromHalf + S;
            copyWithinLine(toSlot, fromSlot, count);
            emit(x, x + count, slot);
            slot = advance(slot, count);
            x += count;
        }
    }
    previousFromX_ = end - 1 - fromHalf;
    previousToX_ = end - 1 + toHalf;
    slot_ = slot;
}

// Positions first .. end - 1 that no constraint reaches take the reversed strip line, or the
// pixels just left of the constraint's left end read backwards.
void RowRenderer::fillGap(std::int32_t first, std::int32_t end, int copyFrom)
{
    const int S = plan_.stripWidth;
    BYTE* working = working_.get();
    int slot = int(first % S);
    if (plan_.algorithm == NO_SHADOW) {
        const BYTE* strip = stripLine_.get();
        for (std::int32_t p = first; p < end; ++p) {
            working[slot] = strip[S - 1 - slot];
            slot = slot + 1 == S ? 0 : slot + 1;
        }
        return;
    }
    int source = copyFrom == 0 ? S - 1 : copyFrom - 1;
    for (std::int32_t p = first; p < end; ++p) {
        working[slot] = working[source];
        slot = slot + 1 == S ? 0 : slot + 1;
        source = source == 0 ? S - 1 : source - 1;
    }
}

// The constraints of `count` successive positions at once. Callers keep `count` at most sep, so
// no copy reads a slot written by another copy of the same call, and every read may come first.
void RowRenderer::copyWithinLine(int toSlot, int fromSlot, int count)
{
    const int S = plan_.stripWidth;
    BYTE* working = working_.get();
    while (count > 0) {
        const int piece = std::min({count, S - toSlot, S - fromSlot});
        std::memmove(working + toSlot, working + fromSlot, std::size_t(piece));
        count -= piece;
        toSlot += piece;
        fromSlot += piece;
        if (toSlot == S) {
            toSlot = 0;
        }
        if (fromSlot == S) {
            fromSlot = 0;
        }
    }
}

// Output pixels of positions first .. end - 1, the first of which lives in `slot`; positions
// left of the rectangle are walked but not output.
void RowRenderer::emit(std::int32_t first, std::int32_t end, int slot)
{
    const std::int32_t start = plan_.startPixel;
    if (end <= start) {
        return;
    }
    if (first < start) {
        slot = advance(slot, start - first);
        first = start;
    }
    const int S = plan_.stripWidth;
    BYTE* out = pixels_.get() + (first - start);
    std::int32_t count = end - first;
    while (count > 0) {
        const int piece = int(std::min<std::int32_t>(count, S - slot));
        std::memcpy(out, working_.get() + slot, std::size_t(piece));
        out += piece;
        count -= piece;
        slot = 0;
    }
}

void RowRenderer::pack(BYTE* rowOut) const
{
    const int width = plan_.outputWidth;
    const BYTE* values = pixels_.get();
    std::size_t written = 0;
    if (plan_.layout.bitsPerPixel == 4) {
        const int pairs = width / 2;
        for (int i = 0; i < pairs; ++i) {
            rowOut[i] = static_cast<BYTE>((values[2 * i] << 4) | values[2 * i + 1]);
        }
        written = std::size_t(pairs);
        if (width % 2) {
            rowOut[written++] = static_cast<BYTE>(values[width - 1] << 4);
        }
    } else {
        const int octets = width / 8;
        for (int i = 0; i < octets; ++i) {
            rowOut[i] = pack8(values + 8 * i);
        }
        written = std::size_t(octets);
        if (width % 8) {
            // The spare bytes after the row's pixels stay 0, so the last byte's low bits are 0.
            rowOut[written++] = pack8(values + 8 * octets);
        }
    }
    std::memset(rowOut + written, 0, plan_.layout.rowBytes - written);
}

unsigned workersFor(int outputWidth, int outputHeight)
{
    if (std::int64_t(outputWidth) * outputHeight < kParallelPixels) {
        return 1;
    }
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
}

namespace {

// Rows first .. end - 1 in memory order into `bits`, whose first row is row bitsFirst.
void renderBlock(RowRenderer& renderer, const Plan& plan, BYTE* bits, int bitsFirst, int first, int end)
{
    for (int i = first; i < end; ++i) {
        const int outputRow = plan.layout.bottomUp ? plan.outputHeight - 1 - i : i;
        renderer.render(outputRow, bits + std::size_t(i - bitsFirst) * plan.layout.rowBytes);
    }
}

}  // namespace

bool renderRows(const Plan& plan, BYTE* bits, unsigned workers)
{
    return renderRowRange(plan, bits, 0, plan.outputHeight, workers);
}

bool renderRowRange(const Plan& plan, BYTE* bits, int firstRow, int rowCount, unsigned workers)
{
    workers = std::max(workers, 1u);
    std::vector<std::unique_ptr<RowRenderer>> renderers;
    for (unsigned w = 0; w < workers; ++w) {
        renderers.emplace_back(new (std::nothrow) RowRenderer(plan));
        if (!renderers.back() || !renderers.back()->allocate()) {
            return false;
        }
    }
    // Rows are independent: each worker takes one contiguous block of them.
    std::vector<std::thread> threads;
    int first = firstRow;
    for (unsigned w = 0; w < workers; ++w) {
        const int end = firstRow + int(std::int64_t(rowCount) * (w + 1) / workers);
        RowRenderer& renderer = *renderers[w];
        if (w + 1 == workers) {
            renderBlock(renderer, plan, bits, firstRow, first, end);
        } else {
            try {
                threads.emplace_back(renderBlock, std::ref(renderer), std::cref(plan), bits, firstRow, first, end);
            } catch (const std::system_error&) {
                // No thread to be had: this block is rendered here instead.
                renderBlock(renderer, plan, bits, firstRow, first, end);
            }
        }
        first = end;
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return true;
}

}  // namespace stereogram

#pragma once
// Renders single output rows of a stereogram from a Plan. Each renderer owns its line buffers, so
// several renderers can fill different rows of one bitmap at the same time.
//
// A row is walked in runs of positions that share one normalised depth. Short runs are stepped
// one position at a time. In a longer run every position after the first one that passes the
// hidden-surface test copies the working-line slot sep positions back to the slot sep positions
// ahead, with no gap to fill; the run is therefore done as block copies within the circular
// working line, in chunks short enough that no copy reads a slot the same chunk writes and no
// output pixel is read before its last write or after a later one.
#include "stereogram_plan.h"

#include <cstdint>
#include <memory>

namespace stereogram {

class RowRenderer {
public:
    explicit RowRenderer(const Plan& plan) : plan_(plan) {}

    // The line buffers; false when memory is short.
    bool allocate();

    // Writes output row `outputRow` (0 = top of the picture) into `rowOut`, padding included.
    // A row whose depth row and strip row equal those of the row this renderer wrote last is a
    // copy of it.
    void render(int outputRow, BYTE* rowOut);

private:
    void startLines(int stripRow);
    void walkRow(int depthRow);
    void walkRun(std::int32_t first, std::int32_t end, int depth);
    void stepPositions(std::int32_t first, std::int32_t end, int depth);
    void fillGap(std::int32_t first, std::int32_t end, int sourceSlot);
    void copyWithinLine(int toSlot, int fromSlot, int count);
    void emit(std::int32_t first, std::int32_t end, int slot);
    void pack(BYTE* rowOut) const;

    int advance(int slot, std::int32_t count) const;

    const Plan& plan_;
    std::unique_ptr<BYTE[]> stripLine_;  // the strip row scaled to S pixels, never changed in a row
    std::unique_ptr<BYTE[]> working_;    // circular: position p lives in slot p mod S
    std::unique_ptr<BYTE[]> pixels_;     // one value per output pixel of the row, before packing
    std::unique_ptr<std::uint16_t[]> depths_;  // normalised depth of each column of the row

    std::int32_t previousFromX_ = 0;
    std::int32_t previousToX_ = 0;
    int slot_ = 0;  // slot of the next position to walk

    int lastDepthRow_ = -1;
    int lastStripRow_ = -1;
    const BYTE* lastRow_ = nullptr;
};

// How many workers MakeThreeDim uses for an output of this size: one below a million pixels,
// where starting threads costs more than it saves, else one per core.
unsigned workersFor(int outputWidth, int outputHeight);

// Renders every row of the plan into `bits` (the first row in memory first), splitting the rows
// into `workers` contiguous blocks rendered at the same time. False, with nothing written, when
// memory for the line buffers is short.
bool renderRows(const Plan& plan, BYTE* bits, unsigned workers);

// Renders only the rows firstRow .. firstRow + rowCount - 1 of the whole output (counted in memory
// order, as renderRows counts them) into `bits`, which holds just those rows.
bool renderRowRange(const Plan& plan, BYTE* bits, int firstRow, int rowCount, unsigned workers);

}  // namespace stereogram

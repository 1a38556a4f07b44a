#pragma once
// Device-independent bitmaps as the DIB calls receive them: a validated view of the header,
// its colour table and the rows, read through byte copies so that a header at any address in
// a file block (after the 14-byte file header) is fine.
#include "device_context.h"

#include <optional>
#include <vector>

namespace platform::gdi {

struct DibView {
    int width = 0;
    int height = 0;          // always positive
    bool topDown = false;    // rows stored top row first (negative biHeight)
    int bitCount = 0;
    DWORD rowBytes = 0;
    std::vector<std::uint32_t> colors;   // colour table as 0x00RRGGBB
    const BYTE* bits = nullptr;          // the first row given
    int firstRow = 0;        // memory-order index of that row (SetDIBitsToDevice's start scan)
    int rowCount = 0;        // rows given

    // The colour of pixel (x, y), y counted from the top of the picture; the pixel must lie in
    // a given row (see hasRow).
    std::uint32_t pixel(int x, int y) const;
    bool hasRow(int y) const;
    // The colours of the first `count` pixels of row y (from the top) into out, as pixel() gives
    // them; a whole row at a time, because bitmaps made from files decode every pixel.
    void decodeRow(int y, int count, std::uint32_t* out) const;
};

// Reads and checks a header: uncompressed, one plane, 1, 4, 8, 24 or 32 bits, sizes within
// what a bitmap may have. The colour table follows the header's biSize bytes.
std::optional<BITMAPINFOHEADER> readDibHeader(const void* header);

// A view of a whole DIB (or of rowCount rows from firstRow on). DIB_PAL_COLORS tables index the
// DC's selected palette.
std::optional<DibView> viewDib(const BITMAPINFOHEADER& header, const void* info, const void* bits, UINT usage,
                               const DcState* state, int firstRow, int rowCount);

// The given rows as 0x00RRGGBB pixels, top-down; rows not given stay black.
Surface decodeDib(const DibView& dib);

}  // namespace platform::gdi

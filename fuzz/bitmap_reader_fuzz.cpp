// Feeds arbitrary bytes to the BMP reader as a whole file. A crash, a leak or undefined behaviour
// here is a reader bug; a picture it accepts must describe exactly the bytes it holds.
#include "engine/files/bitmap_file_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BitmapImage image;
    if (ReadBitmapBytes(std::span<const BYTE>(data, size), 4096, image) != BitmapError::None) {
        return 0;
    }
    const BITMAPINFOHEADER& header = image.header;
    if (header.biWidth <= 0 || header.biHeight <= 0 || image.bits.size() != image.rowBytes() * header.biHeight ||
        header.biClrUsed != image.colors.size()) {
        std::abort();
    }
    // Touch every pixel the way the import and the frames read them.
    unsigned sum = 0;
    for (int y = 0; y < header.biHeight; ++y) {
        for (int x = 0; x < header.biWidth; ++x) {
            sum += image.colorAt(x, y).rgbRed;
        }
    }
    return static_cast<int>(sum & 0);
}

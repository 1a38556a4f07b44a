// Feeds arbitrary bytes to the BMP reader as a whole file. A crash, a leak or undefined behaviour
// here is a reader bug; a picture it accepts must describe exactly the bytes it holds, and Import
// Bitmap must turn it into strip colours within the strip's colour count.
#include "engine/files/bitmap_file_reader.h"
#include "engine/render/strip_import.h"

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
    // The colour count comes from the input too, as a design file can set any count.
    const int colours = static_cast<int>(data[size - 1] % 20) - 2;
    DATA_MATRIX strip;
    if (!strip.AllocMatrix(HWND{}, ImportWidth(image), ImportHeight(image))) {
        std::abort();
    }
    ConvertToStripColors(image, colours, strip);
    const int limit = colours < 1 ? 1 : (colours > 16 ? 16 : colours);
    for (UINT x = 0; x < strip.uWidth; ++x) {
        for (UINT y = 0; y < strip.uHeight; ++y) {
            if (strip.X[x].Y[y] >= limit) {
                std::abort();
            }
        }
    }
    return static_cast<int>(sum & 0);
}

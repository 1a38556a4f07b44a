// Feeds arbitrary bytes to relivo-cli's PNG reader as a whole file. A crash, a leak or undefined
// behaviour here is a reader bug; a picture it accepts must have as many pixels as it says.
#include "image_io.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<BYTE> file(data, data + size);
    GreyImage image;
    if (readPng(file, 512, image)) {
        return 0;
    }
    if (image.width < 1 || image.height < 1 || image.width > 512 || image.height > 512 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        std::abort();
    }
    return 0;
}

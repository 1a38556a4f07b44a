// Feeds arbitrary bytes to the engine's JPEG reader as a whole file. A crash, a leak or undefined
// behaviour here is a reader bug; a picture it accepts must be whole (picture_check.h).
#include "engine/files/picture_formats.h"
#include "picture_check.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<BYTE> file(data, data + size);
    DecodedPicture picture;
    if (!ReadJpegPicture(file, kFuzzLargestSide, picture)) {
        checkAcceptedPicture(picture);
    }
    return 0;
}

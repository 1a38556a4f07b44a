#pragma once
// Pictures written a band of rows at a time, so that no output, whatever its size, is held whole:
// the raw pixel buffer, a BMP file or a palette PNG. relivo-cli's renders and the program's
// "Save as Bitmap" write through here.
#include "engine/data/bit_map.h"
#include "core/kernel/file_saver.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A picture of packed pixels (high bits first; 1 bit black and white, 4 bits the program's 16
// colours) that renders any run of its rows on demand.
class BandedPicture {
public:
    virtual ~BandedPicture() = default;

    int width = 0;
    int height = 0;
    int bitsPerPixel = 4;
    std::size_t rowBytes = 0;  // bytes of a row in memory, padding included
    bool bottomUp = true;      // memory row 0 is the bottom row of the picture
    int bandAlignment = 1;     // bands start and end at multiples of this many rows (or the ends)

    // Fills out with memory rows first .. first + count - 1. False after a printed message.
    virtual bool renderRows(int first, int count, BYTE* out) = 0;
};

// A picture already held whole in a bitmap: bottom-up rows of dibRowBytes, as the views and the
// stereogram generator build them. The bitmap must outlive the picture.
class WholeBitmapPicture final : public BandedPicture {
public:
    explicit WholeBitmapPicture(const BIT_MAP& bitmap);
    bool renderRows(int first, int count, BYTE* out) override;

private:
    const BIT_MAP& bitmap_;
};

enum class PictureFormat { Raw, Bmp, Png };

// Writes picture to saver: Raw is the rows in memory order as they are; Bmp and Png are pictures
// the right way up. The rows are rendered in bands of about bandBytes. Does not commit. An error
// text when rendering failed (its message is printed already) or the saver failed.
std::optional<std::string> WritePicture(BandedPicture& picture, PictureFormat format, FileSaver& saver,
                                        std::size_t bandBytes);

// The text WritePicture returns when the picture could not render its rows.
extern const char kPictureRenderFailed[];

// Visits every row, rendering one band at a time into band: memory rows 0 .. height - 1 when
// ascending, else height - 1 .. 0. False when a band could not be rendered or visit returned false.
bool VisitPictureRows(BandedPicture& picture, bool ascending, std::size_t bandBytes, std::vector<BYTE>& band,
                      const std::function<bool(const BYTE*)>& visit);

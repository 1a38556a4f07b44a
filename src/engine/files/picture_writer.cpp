/*
 * Streams a picture to a file saver as raw rows or as a BMP file, and passes PNG output on to its
 * own writer. WritePicture picks the format; the raw and BMP writers then hand a callback to
 * VisitPictureRows, which has the picture render one band at a time into a reused buffer and
 * passes on its rows singly. A callback that returns false stops the walk, and each writer keeps a
 * flag that tells a failed save from a failed rendering.
 */
#include "picture_writer.h"

#include "engine/files/bitmap_file_writer.h"
#include "engine/files/png_file_writer.h"
#include "engine/render/palette.h"

#include <algorithm>
#include <cstring>

const char kPictureRenderFailed[] = "rendering failed";

namespace {

std::size_t packedBytes(const BandedPicture& picture)
{
    // Rounded up to whole bytes, without row padding: 10 pixels of 1 bit take 2 bytes, 3 pixels of
    // 4 bits also 2.
    return (static_cast<std::size_t>(picture.width) * picture.bitsPerPixel + 7) / 8;
}

std::optional<std::string> saverError(const FileSaver& saver) { return saver.failureText(); }

std::optional<std::string> writeRaw(BandedPicture& picture, FileSaver& saver, std::size_t bandBytes)
{
    std::vector<BYTE> band;
    bool saved = true;
    const bool done = VisitPictureRows(picture, true, bandBytes, band, [&](const BYTE* row) {
        saved = saver.write(row, picture.rowBytes);
        return saved;
    });
    // An unfinished walk with saved still true means renderRows failed; otherwise the saver
    // supplies the text.
    return done ? std::nullopt : saved ? std::optional<std::string>(kPictureRenderFailed) : saverError(saver);
}

std::optional<std::string> writeBmp(BandedPicture& picture, FileSaver& saver, std::size_t bandBytes)
{
    const std::string header = BitmapFileHeader(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height),
                                                static_cast<UINT>(picture.bitsPerPixel));
    if (!saver.write(header.data(), header.size())) {
        return saverError(saver);
    }
    // A BMP file holds its rows from the bottom up, padded to 4 bytes; bits past the last pixel are 0.
    const std::size_t packed = packedBytes(picture);
    // The row starts zeroed and only its first packed bytes are overwritten, so the padding stays
    // 0 for every row.
    std::vector<BYTE> fileRow(dibRowBytes(static_cast<std::uint32_t>(picture.width),
                                          static_cast<std::uint32_t>(picture.bitsPerPixel)),
                              0);
    // For 10 pixels of 1 bit, 16 - 10 = 6 bits are unused and the mask is 0xC0, keeping the top
    // two bits. The width must be at least 1, or there is no last byte to mask.
    const int unusedBits = static_cast<int>(packed * 8 - static_cast<std::size_t>(picture.width) * picture.bitsPerPixel);
    const BYTE lastByteMask = static_cast<BYTE>(0xFF << unusedBits);
    std::vector<BYTE> band;
    bool saved = true;
    // Passing bottomUp as the direction makes the bottom row come first whichever way the picture
    // lies in memory.
    const bool done = VisitPictureRows(picture, picture.bottomUp, bandBytes, band, [&](const BYTE* row) {
        std::memcpy(fileRow.data(), row, packed);
        fileRow[packed - 1] &= lastByteMask;
        saved = saver.write(fileRow.data(), fileRow.size());
        return saved;
    });
    return done ? std::nullopt : saved ? std::optional<std::string>(kPictureRenderFailed) : saverError(saver);
}

} // namespace

// Fills in the base class's dimensions from the bitmap and leaves bottomUp at its default of true,
// which matches the rows' order.
WholeBitmapPicture::WholeBitmapPicture(const BIT_MAP& bitmap) : bitmap_(bitmap)
{
    width = static_cast<int>(bitmap.uWidth);
    height = static_cast<int>(bitmap.uHeight);
    bitsPerPixel = static_cast<int>(bitmap.uBitsPerPix);
    rowBytes = dibRowBytes(bitmap.uWidth, bitmap.uBitsPerPix);
}

// Plain copy of consecutive rows, padding included. The range is not checked, so the caller must
// keep first and count inside the picture.
bool WholeBitmapPicture::renderRows(int first, int count, BYTE* out)
{
    std::memcpy(out, bitmap_.lpBitdata + static_cast<std::size_t>(first) * rowBytes,
                static_cast<std::size_t>(count) * rowBytes);
    return true;
}

bool VisitPictureRows(BandedPicture& picture, bool ascending, std::size_t bandBytes, std::vector<BYTE>& band,
                      const std::function<bool(const BYTE*)>& visit)
{
    const int align = std::max(picture.bandAlignment, 1);
    // At least one row, even when a row is larger than bandBytes, and no more than the picture
    // has. The height must be at least 1, as clamp needs its bounds in order.
    int rows = static_cast<int>(std::clamp<std::size_t>(bandBytes / std::max<std::size_t>(picture.rowBytes, 1), 1,
                                                        static_cast<std::size_t>(picture.height)));
    // Rounded down to a multiple of the alignment, but never below one unit: 15 rows become 12
    // with an alignment of 4, and 16 with an alignment of 16. The band can therefore exceed
    // bandBytes.
    rows = std::max(align, rows / align * align);
    band.resize(static_cast<std::size_t>(rows) * picture.rowBytes);
    for (int done = 0; done < picture.height; done += rows) {
        const int count = std::min(rows, picture.height - done);
        // Descending bands are taken from the end: 36 rows in bands of 12 start at 24, 12 and 0.
        // Within a band the rows always lie in ascending memory order, so the loop below reverses
        // them as well.
        const int first = ascending ? done : picture.height - done - count;
        if (!picture.renderRows(first, count, band.data())) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const int row = ascending ? i : count - 1 - i;
            if (!visit(band.data() + static_cast<std::size_t>(row) * picture.rowBytes)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::string> WritePicture(BandedPicture& picture, PictureFormat format, FileSaver& saver,
                                        std::size_t bandBytes)
{
    switch (format) {
    case PictureFormat::Raw:
        return writeRaw(picture, saver, bandBytes);
    case PictureFormat::Bmp:
        return writeBmp(picture, saver, bandBytes);
    case PictureFormat::Png:
        return WritePngPicture(picture, saver, bandBytes);
    }
    return std::nullopt;
}

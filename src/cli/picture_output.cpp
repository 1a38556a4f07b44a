/*
 * Writes a banded picture through a FileSaver as raw bytes, BMP or PNG, with one band of rendered
 * rows in memory at a time. writePicture chooses the writer; the writer gives visitRows a callback
 * that takes the rows one by one in the order its format stores them. An empty result means
 * success, otherwise the result is the error text. The callbacks record failed writes in a flag,
 * because visitRows returns the same false for a failed render and a failed write.
 */
#include "picture_output.h"

#include "engine/files/bitmap_file_writer.h"
#include "engine/render/palette.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Rendering failed: the renderer printed why.
const std::string kRenderFailed = "rendering failed";

// Bytes that hold the pixels of one row, rounded up and without padding: 10 pixels at 1 bit take
// (10 + 7) / 8 = 2 bytes.
std::size_t packedBytes(const BandedPicture& picture)
{
    return (static_cast<std::size_t>(picture.width) * picture.bitsPerPixel + 7) / 8;
}

// Visits every row, rendering one band at a time: memory rows 0 .. height - 1 when ascending,
// else height - 1 .. 0. False when a band could not be rendered or visit returned false.
bool visitRows(BandedPicture& picture, bool ascending, std::size_t bandBytes, std::vector<BYTE>& band,
               const std::function<bool(const BYTE*)>& visit)
{
    const int align = std::max(picture.bandAlignment, 1);
    // As many rows as fit in bandBytes, but at least one and at most the picture's height. The
    // height must be 1 or more, since clamp needs its lower bound not to exceed its upper one.
    int rows = static_cast<int>(std::clamp<std::size_t>(bandBytes / std::max<std::size_t>(picture.rowBytes, 1), 1,
                                                        static_cast<std::size_t>(picture.height)));
    // Rounds down to a multiple of the alignment, but never below one alignment unit, so a band
    // can be larger than bandBytes. With 1000 bytes, rows of 100 bytes and a taller picture, 10
    // rows fit: alignment 8 gives 8 rows, alignment 16 gives 16 rows and 1600 bytes.
    rows = std::max(align, rows / align * align);
    band.resize(static_cast<std::size_t>(rows) * picture.rowBytes);
    for (int done = 0; done < picture.height; done += rows) {
        const int count = std::min(rows, picture.height - done);
        // Descending order takes the bands from the end of the picture. With height 10 and 4 rows
        // per band, first is 0, 4, 8 when ascending and 6, 2, 0 when descending; the last band
        // holds 2 rows either way.
        const int first = ascending ? done : picture.height - done - count;
        if (!picture.renderRows(first, count, band.data())) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            // Inside a band the rows lie in memory order, so a descending visit also has to walk
            // the band backwards.
            const int row = ascending ? i : count - 1 - i;
            if (!visit(band.data() + static_cast<std::size_t>(row) * picture.rowBytes)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::string> saverError(const FileSaver& saver) { return saver.failureText(); }

// Writes the rows in memory order at their full rowBytes, with no header; bottomUp plays no part
// here.
std::optional<std::string> writeRaw(BandedPicture& picture, FileSaver& saver, std::size_t bandBytes)
{
    std::vector<BYTE> band;
    bool saved = true;
    const bool done = visitRows(picture, true, bandBytes, band, [&](const BYTE* row) {
        saved = saver.write(row, picture.rowBytes);
        return saved;
    });
    // If the visit stopped while saved is still true, no write failed, so the renderer must have.
    return done ? std::nullopt : saved ? std::optional(kRenderFailed) : saverError(saver);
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
    // The padding bytes are zeroed once here and stay 0, because each row copies only its packed
    // bytes over the start of the buffer.
    std::vector<BYTE> fileRow(dibRowBytes(static_cast<std::uint32_t>(picture.width),
                                          static_cast<std::uint32_t>(picture.bitsPerPixel)),
                              0);
    // Ten pixels at 1 bit fill 2 bytes and leave 16 - 10 = 6 unused bits, so the mask is 0xC0 and
    // keeps the two leftmost bits of the last byte.
    const int unusedBits = static_cast<int>(packed * 8 - static_cast<std::size_t>(picture.width) * picture.bitsPerPixel);
    const BYTE lastByteMask = static_cast<BYTE>(0xFF << unusedBits);
    std::vector<BYTE> band;
    bool saved = true;
    // With bottomUp set, memory row 0 is the bottom row and memory order is already file order;
    // otherwise the rows are visited from the last to the first.
    const bool done = visitRows(picture, picture.bottomUp, bandBytes, band, [&](const BYTE* row) {
        std::memcpy(fileRow.data(), row, packed);
        fileRow[packed - 1] &= lastByteMask;
        saved = saver.write(fileRow.data(), fileRow.size());
        return saved;
    });
    return done ? std::nullopt : saved ? std::optional(kRenderFailed) : saverError(saver);
}

// Turns a failed write into a libpng error, which jumps back into pngStart, pngRow or pngEnd and
// makes that function return false. The saver keeps the failure for writePng to report.
void pngWrite(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* saver = static_cast<FileSaver*>(png_get_io_ptr(png));
    if (!saver->write(bytes, count)) {
        png_error(png, "write failed");
    }
}

// Given to libpng because a null flush function makes it use its default, which takes the io
// pointer for a FILE.
void pngFlush(png_structp) {}

void pngWarning(png_structp, png_const_charp) {}

// libpng reports an error by a long jump back to the last setjmp, so every libpng call is made
// from one of these small functions, whose frames hold only plain data.
bool pngStart(png_structp png, png_infop info, const BandedPicture& picture)
{
    // setjmp gives 0 when called directly and another value when libpng jumps back here, so this
    // branch runs only after an error in the calls below.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 picture.bitsPerPixel, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16] = {};
    // A 1-bit picture gets black for 0 and white for 1; other depths get the 16 colours of
    // gcColorArray.
    const int colors = picture.bitsPerPixel == 1 ? 2 : 16;
    for (int i = 0; i < colors; ++i) {
        if (colors == 2) {
            palette[i].red = palette[i].green = palette[i].blue = static_cast<png_byte>(i == 0 ? 0 : 255);
        } else {
            // gcColorArray stores each colour as blue, green, red, while libpng wants red first:
            // colour 5 takes its red from byte 17 and its blue from byte 15.
            palette[i].red = static_cast<png_byte>(gcColorArray[3 * i + 2]);
            palette[i].green = static_cast<png_byte>(gcColorArray[3 * i + 1]);
            palette[i].blue = static_cast<png_byte>(gcColorArray[3 * i]);
        }
    }
    png_set_PLTE(png, info, palette, colors);
    png_write_info(png, info);
    return true;
}

// Must be called once for each row, from the top down, between pngStart and pngEnd. It sets its
// own jump target, because the one set in pngStart is dead once that function has returned.
bool pngRow(png_structp png, const BYTE* row)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_write_row(png, row);
    return true;
}

bool pngEnd(png_structp png)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_write_end(png, nullptr);
    return true;
}

std::optional<std::string> writePng(BandedPicture& picture, FileSaver& saver, std::size_t bandBytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info is also null when png could not be made; the destroy call
    // accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::string("Can't allocate memory for the PNG writer");
    }
    png_set_write_fn(png, &saver, pngWrite, pngFlush);
    std::vector<BYTE> band;
    bool rowWritten = true;
    // A PNG holds its rows from the top down; each is written as it is rendered.
    const bool written = pngStart(png, info, picture) &&
                         visitRows(picture, !picture.bottomUp, bandBytes, band,
                                   [&](const BYTE* row) { return rowWritten = pngRow(png, row); }) &&
                         pngEnd(png);
    // Both structures are released here on success and failure alike; the error text below needs
    // only rowWritten and the saver.
    png_destroy_write_struct(&png, &info);
    if (written) {
        return std::nullopt;
    }
    // A failure recorded by the saver takes precedence. The general text below is left for a row
    // that libpng itself refused.
    if (rowWritten && saver.failure() == FileSaver::Failure::None) {
        return kRenderFailed;
    }
    return saver.failure() != FileSaver::Failure::None ? saverError(saver) : std::string("File write failed (1)");
}

} // namespace

std::optional<std::string> writePicture(BandedPicture& picture, PictureFormat format, FileSaver& saver,
                                        std::size_t bandBytes)
{
    switch (format) {
    case PictureFormat::Raw:
        return writeRaw(picture, saver, bandBytes);
    case PictureFormat::Bmp:
        return writeBmp(picture, saver, bandBytes);
    case PictureFormat::Png:
        return writePng(picture, saver, bandBytes);
    }
    return std::nullopt;
}

/*
 * Encodes a banded picture as a palette PNG through libpng and passes the encoded bytes to a
 * FileSaver. WritePngPicture drives the work: pngStart writes the header and palette, pngRow takes
 * the rendered rows one at a time, and pngEnd closes the stream, each step running only if the one
 * before it succeeded. SavePngFile wraps this for a bitmap in memory, and it is there that the
 * saver is opened and then committed or abandoned.
 */
#include "png_file_writer.h"

#include "core/message_box.h"
#include "engine/render/dib_info.h"

#include <png.h>

#include <cctype>
#include <csetjmp>
#include <string>
#include <cstring>
#include <vector>

namespace {

// png_error does not return: it jumps to the setjmp of whichever of pngStart, pngRow or pngEnd is
// running, and that function then returns false. The saver keeps its own failure, which
// WritePngPicture asks for later.
void pngWrite(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* saver = static_cast<FileSaver*>(png_get_io_ptr(png));
    if (!saver->write(bytes, count)) {
        png_error(png, "write failed");
    }
}

// A null flush callback would make libpng fall back to its default, which treats the I/O pointer
// as a FILE; here that pointer is a FileSaver.
void pngFlush(png_structp) {}

void pngWarning(png_structp, png_const_charp) {}

// libpng reports an error by a long jump back to the last setjmp, so every libpng call is made
// from one of these small functions, whose frames hold only plain data.
bool pngStart(png_structp png, png_infop info, const BandedPicture& picture)
{
    // setjmp gives 0 when first passed and non-zero after a jump. It has to be set again in each
    // of these functions, because a jump buffer is no longer valid once the function that set it
    // has returned.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 picture.bitsPerPixel, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette is the colour table a BMP file of this picture carries.
    DibInfo table;
    FillDibInfo(table, static_cast<UINT>(picture.width), static_cast<UINT>(picture.height),
                static_cast<UINT>(picture.bitsPerPixel));
    png_color palette[16] = {};
    const int colours = static_cast<int>(table.bmiHeader.biClrUsed);
    for (int i = 0; i < colours; ++i) {
        palette[i].red = table.bmiColors[i].rgbRed;
        palette[i].green = table.bmiColors[i].rgbGreen;
        palette[i].blue = table.bmiColors[i].rgbBlue;
    }
    png_set_PLTE(png, info, palette, colours);
    png_write_info(png, info);
    return true;
}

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

} // namespace

bool IsPngFileName(LPCSTR lpzFileName)
{
    const std::size_t length = lpzFileName ? std::strlen(lpzFileName) : 0;
    if (length < 4) {
        return false;
    }
    // The length test above keeps this offset inside the name. For "A.PNG" the length is 5, so the
    // copy starts at 1 and holds ".PNG".
    std::string extension(lpzFileName + length - 4);
    for (char& c : extension) {
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can be, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".png";
}

std::optional<std::string> WritePngPicture(BandedPicture& picture, FileSaver& saver, std::size_t bandBytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // info is also null when png is, so one test covers both allocations.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::string("Can't allocate memory for the PNG writer");
    }
    png_set_write_fn(png, &saver, pngWrite, pngFlush);
    std::vector<BYTE> band;
    // Turns false only when pngRow refuses a row, which tells a write that failed from a picture
    // that could not be rendered.
    bool rowWritten = true;
    // A PNG holds its rows from the top down; each is written as it is rendered.
    const bool written = pngStart(png, info, picture) &&
                         VisitPictureRows(picture, !picture.bottomUp, bandBytes, band,
                                          [&](const BYTE* row) { return rowWritten = pngRow(png, row); }) &&
                         pngEnd(png);
    png_destroy_write_struct(&png, &info);
    if (written) {
        return std::nullopt;
    }
    // With no row refused and no failure in the saver, the rendering is reported as the cause.
    if (rowWritten && saver.failure() == FileSaver::Failure::None) {
        return std::string(kPictureRenderFailed);
    }
    return saver.failure() != FileSaver::Failure::None ? saver.failureText() : std::string("File write failed (1)");
}

int SavePngFile(HWND hWnd, const BIT_MAP& bitmap, LPCSTR lpzFileName)
{
    WholeBitmapPicture picture(bitmap);
    FileSaver saver;
    if (!saver.open(lpzFileName ? lpzFileName : "")) {
        ReportSaveFailure(hWnd, saver);
        return 0;
    }
    // The bitmap is in memory already, so one band takes it whole.
    const std::optional<std::string> failure = WritePngPicture(picture, saver, picture.rowBytes * bitmap.uHeight);
    // The saver has no failure of its own to report here, so the text from WritePngPicture is
    // shown and the file is given up.
    if (failure && saver.failure() == FileSaver::Failure::None) {
        saver.abandon();
        MessageBox(hWnd, failure->c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    // commit runs only when the picture was written in full, as the test stops at a failure.
    if (failure || !saver.commit()) {
        ReportSaveFailure(hWnd, saver);
        return 0;
    }
    return 1;
}

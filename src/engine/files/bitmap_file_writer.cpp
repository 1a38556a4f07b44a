/*
 * Writes a bitmap as a BMP file: BitmapFileHeader makes the headers and colour table as bytes, and
 * SaveBitmapFile sends them and then the pixel rows through a FileSaver. Fields are appended one
 * by one, lowest byte first, so struct padding and machine byte order do not affect the file.
 */
#include "bitmap_file_writer.h"

#include "engine/render/dib_info.h"
#include "engine/render/palette.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;

void put16(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::uint32_t value)
{
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

} // namespace

std::string BitmapFileHeader(UINT width, UINT height, UINT bitsPerPixel)
{
    DibInfo info;
    FillDibInfo(info, width, height, bitsPerPixel);
    const BITMAPINFOHEADER& header = info.bmiHeader;
    const std::uint32_t tableBytes = header.biClrUsed * sizeof(RGBQUAD);
    // The pixels follow the table directly: a 40-byte header and 256 colours give 14 + 40 + 1024 =
    // 1078. biClrUsed must be the real table length, as it also drives the loop below.
    const std::uint32_t offset = kFileHeaderBytes + header.biSize + tableBytes;

    std::string bytes;
    bytes += "BM";
    put32(bytes, offset + header.biSizeImage);
    put32(bytes, 0); // two reserved words
    put32(bytes, offset);

    put32(bytes, header.biSize);
    put32(bytes, static_cast<std::uint32_t>(header.biWidth));
    put32(bytes, static_cast<std::uint32_t>(header.biHeight));
    put16(bytes, header.biPlanes);
    put16(bytes, header.biBitCount);
    put32(bytes, header.biCompression);
    put32(bytes, header.biSizeImage);
    put32(bytes, static_cast<std::uint32_t>(header.biXPelsPerMeter));
    put32(bytes, static_cast<std::uint32_t>(header.biYPelsPerMeter));
    put32(bytes, header.biClrUsed);
    put32(bytes, header.biClrImportant);
    for (std::uint32_t i = 0; i < header.biClrUsed; ++i) {
        const RGBQUAD& colour = info.bmiColors[i];
        bytes += static_cast<char>(colour.rgbBlue);
        bytes += static_cast<char>(colour.rgbGreen);
        bytes += static_cast<char>(colour.rgbRed);
        bytes += static_cast<char>(colour.rgbReserved);
    }
    return bytes;
}

int SaveBitmapFile(HWND hWnd, const BIT_MAP& bitmap, LPCSTR lpzFileName)
{
    const std::string header = BitmapFileHeader(bitmap.uWidth, bitmap.uHeight, bitmap.uBitsPerPix);
    // The rows are written as they lie in memory, so lpBitdata must hold uHeight rows of
    // dibRowBytes each. The cast widens before the multiplication.
    const std::size_t rowsBytes = static_cast<std::size_t>(dibRowBytes(bitmap.uWidth, bitmap.uBitsPerPix)) * bitmap.uHeight;
    FileSaver saver;
    // The chain stops at the first failure, so commit runs only after both writes succeeded.
    if (!saver.open(lpzFileName ? lpzFileName : "") || !saver.write(header.data(), header.size()) ||
        !saver.write(bitmap.lpBitdata, rowsBytes) || !saver.commit()) {
        ReportSaveFailure(hWnd, saver);
        return 0;
    }
    return 1;
}

#include "stereogram_bitmap.h"

#include "app/views/views.h"

#include "engine/files/design_file_writer.h"
#include "engine/render/dib_info.h"
#include "engine/render/palette.h"

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoBytes = sizeof(DibInfo);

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

std::string BitmapFileBytes(const BIT_MAP& bitmap)
{
    DibInfo info;
    FillDibInfo(info, bitmap.uWidth, bitmap.uHeight, 4);
    const BITMAPINFOHEADER& header = info.bmiHeader;
    const std::uint32_t offset = kFileHeaderBytes + kInfoBytes;

    std::string bytes;
    bytes.reserve(offset + header.biSizeImage);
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
    for (const RGBQUAD& colour : info.bmiColors) {
        bytes += static_cast<char>(colour.rgbBlue);
        bytes += static_cast<char>(colour.rgbGreen);
        bytes += static_cast<char>(colour.rgbRed);
        bytes += static_cast<char>(colour.rgbReserved);
    }
    bytes.append(reinterpret_cast<const char*>(bitmap.lpBitdata), header.biSizeImage);
    return bytes;
}

int SaveStereogramBitmap(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName)
{
    BIT_MAP stereogram;
    if (!MakeDesignStereogram(hWnd, DrawState, stereogram)) {
        return 0;
    }
    return WriteWholeFile(hWnd, BitmapFileBytes(stereogram), lpzFileName);
}

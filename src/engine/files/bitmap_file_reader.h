#pragma once
// The one reader of BMP files: strip import, animation frames and relivo-cli all read pictures
// through it. The file is treated as hostile: every offset and size in its headers is checked
// against the real length of the file, nothing the headers claim about their own length
// (bfSize, bfOffBits, biSizeImage, the colour count) is believed unchecked, and what is handed
// on is a clean copy whose headers describe exactly the bytes that follow them.
//
// Read are uncompressed pictures of 1, 4, 8 and 24 bits per pixel with a 40-byte (or longer)
// information header, rows stored bottom-up as the file stores them. Everything else is refused.
#include "core/gdi/records.h"
#include "core/handles.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Why a picture was not read.
enum class BitmapError {
    None,
    CannotOpen,     // missing, unreadable, or not a regular file
    InvalidFormat,  // not a BMP, headers or pixels beyond the end of the file, sizes of 0 or less
    Unrecognized,   // a BMP of another kind: compressed rows, 16 or 32 bits, an old 12-byte header
    TooLarge,       // wider or higher than the caller can take, or more bytes than one block holds
};

// A picture as read: headers normalised (a 40-byte header, one plane, no compression, biHeight
// positive, biClrUsed the real length of colors, biSizeImage the length of bits), the colour table
// (empty for 24 bits), and the pixel rows bottom-up, each padded to a multiple of 4 bytes.
struct BitmapImage {
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> colors;
    std::vector<BYTE> bits;

    // Bytes of one stored row.
    std::size_t rowBytes() const;
    // Palette index (1-, 4- and 8-bit pictures) of the pixel x, y counted from the top left.
    unsigned indexAt(int x, int y) const;
    // Colour of the pixel x, y counted from the top left; an index beyond the colour table takes
    // entry 0, as the import does.
    RGBQUAD colorAt(int x, int y) const;
};

// The largest width and height any caller takes; callers may ask for less.
constexpr LONG kLargestBitmapSide = 30000;

// Checks and copies the picture from the bytes of a whole file. The image is changed only when
// the result is BitmapError::None.
BitmapError ReadBitmapBytes(std::span<const BYTE> file, LONG largestSide, BitmapImage& image);

// The same from the named file, which is opened only when it is a regular file.
BitmapError ReadBitmapFile(const std::string& fileName, LONG largestSide, BitmapImage& image);

// The message a refusal is reported with: its text (naming the file) and its caption.
struct BitmapErrorMessage {
    std::string text;
    std::string caption;
};
BitmapErrorMessage DescribeBitmapError(BitmapError error, const std::string& fileName, LONG largestSide);

// Reads the named BMP file into a new movable block: the 14-byte file header, the BITMAPINFO
// (header and colour table) right after it, the pixel rows at the file header's bfOffBits counted
// from the file header. Returns 1 with the block locked and owned by the caller (*lplpFileHeader and
// *lplpInfo point into it); 0 after a reported refusal; -1 after a reported memory failure, which
// callers treat as fatal. Pictures wider or higher than largestSide are refused.
int READBITMAP(HWND hWnd, BITMAPINFO** lplpInfo, BITMAPFILEHEADER** lplpFileHeader, HGLOBAL* phMem,
               LPCSTR lpzFileName, LONG largestSide = kLargestBitmapSide);

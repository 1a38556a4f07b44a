/*
 * Decodes uncompressed BMP pictures into a BitmapImage and can lay one out again as a single
 * memory block. ReadBitmapBytes and ReadBitmapFile wrap their input in a ByteSource and share
 * readBitmap, which checks the headers against the source's length before it allocates, then fills
 * a local image and moves it out at the end. READBITMAP builds on ReadBitmapFile: it shows
 * refusals in a message box and copies the picture into a movable global block. The pixel
 * accessors of BitmapImage rely on the layout readBitmap leaves: rows bottom-up and padded to four
 * bytes.
 */
#include "bitmap_file_reader.h"

#include "core/kernel.h"
#include "core/message_box.h"
#include "engine/files/regular_file.h"

#include <unistd.h>

#include <cstring>

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kCoreHeaderBytes = 12;  // the old header of 16-bit-era pictures, not read
constexpr WORD kBitmapType = 0x4D42;          // "BM"
// The file header starts two bytes into the block handed out, so that the BITMAPINFO after it
// lies on a four-byte boundary and its fields can be read in place.
constexpr std::size_t kHeaderLead = 2;

// Where the reader takes bytes from: whole-file bytes in memory or an open file. Both know their
// real length, which every header field is checked against.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Copies count bytes from offset; false when they are not all there.
    virtual bool readAt(std::uint64_t offset, void* target, std::size_t count) const = 0;
};

// Only refers to the caller's bytes, which must outlive it.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const BYTE> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool readAt(std::uint64_t offset, void* target, std::size_t count) const override
    {
        // Testing the offset first keeps the subtraction from wrapping, and offset + count is
        // never formed, so a huge offset cannot overflow. With 54 bytes, offset 50 and count 10
        // fail because 10 is more than the 4 left.
        if (offset > bytes_.size() || count > bytes_.size() - offset) {
            return false;
        }
        // An empty span may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (count > 0) {
            std::memcpy(target, bytes_.data() + offset, count);
        }
        return true;
    }

private:
    std::span<const BYTE> bytes_;
};

// Owns the descriptor and closes it when destroyed; copying is deleted because a second owner
// would close it again.
class FileSource final : public ByteSource {
public:
    FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::uint64_t size() const override { return size_; }
    bool readAt(std::uint64_t offset, void* target, std::size_t count) const override
    {
        auto* out = static_cast<BYTE*>(target);
        while (count > 0) {
            // pread may deliver less than asked, so the loop goes on until count is used up. A
            // result of 0 is the end of the file, which also catches a file that became shorter
            // after its size was taken.
            const ssize_t n = ::pread(fd_, out, count, static_cast<off_t>(offset));
            if (n <= 0) {
                return false;
            }
            out += n;
            offset += static_cast<std::uint64_t>(n);
            count -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
    std::uint64_t size_;
};

// Builds the value byte by byte, lowest first, so neither the alignment of p nor the byte order of
// the machine matters. The bytes 36 04 00 00 (hexadecimal) give 0x436, which is 1078.
template <typename T>
T little(const BYTE* p)
{
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value = static_cast<T>(value | static_cast<T>(static_cast<std::uint64_t>(p[i]) << (8 * i)));
    }
    return value;
}

// Rounds the row's bits up to whole 32-bit units. Five pixels of 24 bits are 120 bits; (120 + 31)
// / 32 is 4 units, so 15 bytes of pixels take 16 bytes. 64-bit arithmetic leaves room for the
// products.
std::uint64_t storedRowBytes(std::uint64_t width, unsigned bits)
{
    return (width * bits + 31) / 32 * 4;
}

BitmapError readBitmap(const ByteSource& source, LONG largestSide, BitmapImage& image)
{
    BYTE head[kFileHeaderBytes + kInfoHeaderBytes];
    if (!source.readAt(0, head, kFileHeaderBytes) || little<WORD>(head) != kBitmapType) {
        return BitmapError::InvalidFormat;
    }
    // bfSize is not looked at: the real length of the file is what counts.
    const DWORD offBits = little<DWORD>(head + 10);
    // Only the size field is read at first. A small picture with the 12-byte header may end before
    // 40 header bytes are there, and it should still be reported as Unrecognized.
    if (!source.readAt(kFileHeaderBytes, head + kFileHeaderBytes, 4)) {
        return BitmapError::InvalidFormat;
    }
    const DWORD infoBytes = little<DWORD>(head + kFileHeaderBytes);
    if (infoBytes == kCoreHeaderBytes) {
        return BitmapError::Unrecognized;
    }
    // The subtraction depends on the 14-byte file header having been read above. Headers longer
    // than 40 bytes pass; their extra bytes are skipped when tableAt is computed.
    if (infoBytes < kInfoHeaderBytes || infoBytes > source.size() - kFileHeaderBytes ||
        !source.readAt(kFileHeaderBytes, head + kFileHeaderBytes, kInfoHeaderBytes)) {
        return BitmapError::InvalidFormat;
    }
    const BYTE* info = head + kFileHeaderBytes;
    const LONG width = little<LONG>(info + 4);
    const LONG height = little<LONG>(info + 8);
    const WORD bits = little<WORD>(info + 14);
    const DWORD compression = little<DWORD>(info + 16);
    const DWORD colorsUsed = little<DWORD>(info + 32);
    // A negative height marks a top-down picture in the BMP format; it is refused here, as the row
    // arithmetic below and in indexAt expects bottom-up rows.
    if (width <= 0 || height <= 0) {
        return BitmapError::InvalidFormat;
    }
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24)) {
        return BitmapError::Unrecognized;
    }
    if (width > largestSide || height > largestSide) {
        return BitmapError::TooLarge;
    }
    // The table holds as many colours as the depth allows, fewer when the header says so; a larger
    // count is not believed.
    const DWORD depthColors = bits == 24 ? 0 : (DWORD{1} << bits);
    // With 8 bits, a header count of 16 gives 16 entries, while 0 or 300 gives 256. With 24 bits
    // the result is 0 whatever the header says.
    const DWORD colorCount = colorsUsed != 0 && colorsUsed < depthColors ? colorsUsed : depthColors;
    const std::uint64_t tableAt = kFileHeaderBytes + std::uint64_t{infoBytes};
    const std::uint64_t tableEnd = tableAt + 4ull * colorCount;
    const std::uint64_t rowBytes = storedRowBytes(static_cast<std::uint64_t>(width), bits);
    const std::uint64_t imageBytes = rowBytes * static_cast<std::uint64_t>(height);
    // Counts the picture as rebuilt with a 40-byte header, not the length of the file.
    if (kFileHeaderBytes + kInfoHeaderBytes + 4ull * colorCount + imageBytes > kMaxGlobalBlockBytes) {
        return BitmapError::TooLarge;
    }
    // Pixels may start after a gap behind the colour table but not inside it. offBits is compared
    // with the size before it is subtracted. An 8-bit picture of 10 x 2 pixels with 256 colours
    // has tableEnd 1078 and two rows of 12 bytes, so it needs at least 1102 bytes.
    if (tableEnd > source.size() || offBits < tableEnd || offBits > source.size() ||
        imageBytes > source.size() - offBits) {
        return BitmapError::InvalidFormat;
    }
    BitmapImage read;
    read.colors.resize(colorCount);
    read.bits.resize(static_cast<std::size_t>(imageBytes));
    for (DWORD i = 0; i < colorCount; ++i) {
        BYTE quad[4];
        if (!source.readAt(tableAt + 4ull * i, quad, 4)) {
            return BitmapError::InvalidFormat;
        }
        // The file stores blue, green, red and a fourth byte, which is replaced by 0.
        read.colors[i] = RGBQUAD{quad[0], quad[1], quad[2], 0};
    }
    if (!source.readAt(offBits, read.bits.data(), read.bits.size())) {
        return BitmapError::InvalidFormat;
    }
    // The header is rebuilt, not copied, so that it describes the vectors: biClrUsed is the real
    // table length even where the file had 0 for a full table.
    BITMAPINFOHEADER& header = read.header;
    header.biSize = kInfoHeaderBytes;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = 0;
    header.biSizeImage = static_cast<DWORD>(imageBytes);
    header.biXPelsPerMeter = little<LONG>(info + 24);
    header.biYPelsPerMeter = little<LONG>(info + 28);
    header.biClrUsed = colorCount;
    header.biClrImportant = 0;
    image = std::move(read);
    return BitmapError::None;
}

}  // namespace

std::size_t BitmapImage::rowBytes() const
{
    return static_cast<std::size_t>(storedRowBytes(static_cast<std::uint64_t>(header.biWidth), header.biBitCount));
}

// Row 0 is the last one stored, hence the flip of y. Leftmost pixels sit in the highest bits: at 1
// bit, x = 10 is byte 1 shifted right by 5; at 4 bits, an even x is the upper half. x and y are
// not checked, so callers must keep them inside the picture.
unsigned BitmapImage::indexAt(int x, int y) const
{
    const BYTE* row = bits.data() + rowBytes() * static_cast<std::size_t>(header.biHeight - 1 - y);
    switch (header.biBitCount) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4u);
    case 8: return row[x];
    default: return 0;
    }
}

RGBQUAD BitmapImage::colorAt(int x, int y) const
{
    if (header.biBitCount == 24) {
        const BYTE* p = bits.data() + rowBytes() * static_cast<std::size_t>(header.biHeight - 1 - y) +
                        3 * static_cast<std::size_t>(x);
        return RGBQUAD{p[0], p[1], p[2], 0};
    }
    const unsigned index = indexAt(x, y);
    // Entry 0 exists after a successful read, since a picture of 8 bits or fewer gets at least one
    // colour.
    return colors[index < colors.size() ? index : 0];
}

BitmapError ReadBitmapBytes(std::span<const BYTE> file, LONG largestSide, BitmapImage& image)
{
    return readBitmap(MemorySource(file), largestSide, image);
}

BitmapError ReadBitmapFile(const std::string& fileName, LONG largestSide, BitmapImage& image)
{
    // Only a regular file is read: a named pipe or a device is refused instead of hanging.
    std::uint64_t size = 0;
    const int fd = OpenRegularFileDescriptor(fileName, size);
    if (fd < 0) {
        return BitmapError::CannotOpen;
    }
    // From here the source owns fd, so it is closed on every way out of readBitmap.
    const FileSource source(fd, size);
    return readBitmap(source, largestSide, image);
}

BitmapErrorMessage DescribeBitmapError(BitmapError error, const std::string& fileName, LONG largestSide)
{
    switch (error) {
    case BitmapError::None: return {};
    case BitmapError::CannotOpen: return {"Can't open read file: " + fileName, "File Error"};
    case BitmapError::InvalidFormat: return {fileName + " has an invalid format (1)", "File Error"};
    case BitmapError::Unrecognized:
        return {"     Unrecognized bit map format.\n   Try reading it into a paint program\n  and then saving it to "
                "a new .bmp file.\nThe new .bmp file should be importable.",
                "Import Bitmap Error"};
    case BitmapError::TooLarge:
        return {fileName + " is too large: pictures of at most " + std::to_string(largestSide) + " x " +
                    std::to_string(largestSide) + " pixels can be read.",
                "File Error"};
    }
    return {};
}

int READBITMAP(HWND hWnd, BITMAPINFO** lplpInfo, BITMAPFILEHEADER** lplpFileHeader, HGLOBAL* phMem,
               LPCSTR lpzFileName, LONG largestSide)
{
    // A std::string must not be built from a null pointer, so a null name becomes an empty one.
    const std::string name = lpzFileName ? lpzFileName : "";
    BitmapImage image;
    const BitmapError error = ReadBitmapFile(name, largestSide, image);
    if (error != BitmapError::None) {
        const BitmapErrorMessage message = DescribeBitmapError(error, name, largestSide);
        MessageBox(hWnd, message.text.c_str(), message.caption.c_str(), MB_OK | MB_ICONSTOP);
        return 0;
    }
    const std::size_t tableBytes = sizeof(RGBQUAD) * image.colors.size();
    const std::size_t offBits = kFileHeaderBytes + kInfoHeaderBytes + tableBytes;
    const std::size_t total = offBits + image.bits.size();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(kHeaderLead + total));
    if (!block) {
        MessageBox(hWnd, "Can't allocate memory for bitmap load", "Memory Error", MB_OK | MB_ICONSTOP);
        return -1;
    }
    auto* blockStart = static_cast<BYTE*>(GlobalLock(block));
    if (!blockStart) {
        // The handle has not been handed out yet, so the block must be freed here. The output
        // pointers are set only once everything is copied.
        GlobalFree(block);
        MessageBox(hWnd, "Can't lock load bitmap memory.", "Memory Error", MB_OK | MB_ICONSTOP);
        return -1;
    }
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kBitmapType;
    fileHeader.bfSize = static_cast<DWORD>(total);
    // Counted from the file header, not from the start of the block: with 256 colours it is 1078,
    // which lies at byte 1080 of the block.
    fileHeader.bfOffBits = static_cast<DWORD>(offBits);
    BYTE* bytes = blockStart + kHeaderLead;
    // Copying 14 bytes straight from the record relies on BITMAPFILEHEADER having no padding
    // between its fields.
    std::memcpy(bytes, &fileHeader, kFileHeaderBytes);
    std::memcpy(bytes + kFileHeaderBytes, &image.header, kInfoHeaderBytes);
    if (tableBytes > 0) {
        std::memcpy(bytes + kFileHeaderBytes + kInfoHeaderBytes, image.colors.data(), tableBytes);
    }
    std::memcpy(bytes + offBits, image.bits.data(), image.bits.size());
    *lplpFileHeader = reinterpret_cast<BITMAPFILEHEADER*>(bytes);
    *lplpInfo = reinterpret_cast<BITMAPINFO*>(bytes + kFileHeaderBytes);
    *phMem = block;
    return 1;
}

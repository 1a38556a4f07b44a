/*
 * Writes a PDF front to back in one pass, so a value known only later goes into a later object
 * that is referred to by number. Object numbers are reserved first and their file offsets recorded
 * when each object begins; finish() turns those offsets into the cross-reference table. After
 * open() succeeds, each page runs through beginPage(), addImage() and endPage(), and finish()
 * closes the document. A failed write sets a flag that stays set until the next open(), and
 * finish() then does not commit.
 */
#include "pdf_document.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

// These numbers must match the order of the newObject() calls in open(), because they are used as
// fixed references.
constexpr int kCatalogObject = 1;
constexpr int kPagesObject = 2;
constexpr int kInfoObject = 3;
constexpr int kDeflateLevel = 6;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The distinct colours of a picture in order of first appearance, or nothing when it has more
// than 256. A small open-addressed table keeps the per-pixel cost low on large pages.
std::optional<std::vector<std::uint32_t>> distinctColors(const Surface& picture)
{
    constexpr std::size_t kSlots = 1024;
    std::array<std::uint32_t, kSlots> keys{};
    std::array<bool, kSlots> used{};
    std::vector<std::uint32_t> colors;
    // Masked pixels have a zero top byte, so the first pixel can never be taken for a repeat of
    // this value.
    std::uint32_t last = 0xFFFFFFFFu;
    for (std::uint32_t pixel : picture.pixels) {
        pixel &= 0x00FFFFFFu;
        if (pixel == last) {
            continue;
        }
        last = pixel;
        // The product wraps at 32 bits and the shift keeps its top 10 bits, giving a slot from 0
        // to 1023. The shift and kSlots must therefore change together. At most 256 slots are
        // filled, so the probe below always meets a match or a free slot.
        std::size_t slot = (pixel * 2654435761u) >> 22;
        while (used[slot] && keys[slot] != pixel) {
            slot = (slot + 1) % kSlots;
        }
        if (!used[slot]) {
            // The 257th different colour ends the scan; exactly 256 still fit an 8-bit index.
            if (colors.size() == 256) {
                return std::nullopt;
            }
            used[slot] = true;
            keys[slot] = pixel;
            colors.push_back(pixel);
        }
    }
    return colors;
}

// Maps pixels to palette indices with the same kind of table.
class IndexLookup {
public:
    // The palette may hold at most 256 colours with a zero top byte, because each index is stored
    // in one byte and lookups are masked the same way.
    explicit IndexLookup(const std::vector<std::uint32_t>& palette)
    {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            std::size_t slot = slotOf(palette[i]);
            while (used_[slot]) {
                slot = (slot + 1) % kSlots;
            }
            used_[slot] = true;
            keys_[slot] = palette[i];
            values_[slot] = static_cast<std::uint8_t>(i);
        }
    }
    std::uint8_t operator()(std::uint32_t pixel) const
    {
        pixel &= 0x00FFFFFFu;
        std::size_t slot = slotOf(pixel);
        // The pixel must be in the palette, as nothing here stops at an unused slot. Black equals
        // the 0 of an empty slot's key, yet is still found: the constructor put it in the first
        // free slot on its probe path, so the first 0 met is its own.
        while (keys_[slot] != pixel) {
            slot = (slot + 1) % kSlots;
        }
        return values_[slot];
    }

private:
    static constexpr std::size_t kSlots = 1024;
    static std::size_t slotOf(std::uint32_t pixel) { return (pixel * 2654435761u) >> 22; }
    std::array<std::uint32_t, kSlots> keys_{};
    std::array<std::uint8_t, kSlots> values_{};
    std::array<bool, kSlots> used_{};
};

// Packs one row of pixels into PDF sample bytes: 1 bit (1 = white), 4 or 8 bit indices, or RGB.
void packRow(const Surface& picture, int y, int bits, const IndexLookup* lookup, std::vector<unsigned char>& row)
{
    const std::uint32_t* pixels = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    // The 1-bit and 4-bit cases only OR bits in, so the previous row must be cleared. A cleared
    // 1-bit sample is black.
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < picture.width; ++x) {
        const std::uint32_t pixel = pixels[x] & 0x00FFFFFFu;
        switch (bits) {
        case 1:
            if (pixel == kWhite) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
                row[x >> 3] |= static_cast<unsigned char>(0x80u >> (x & 7));
            }
            break;
        // Even pixels take the high half of a byte and odd ones the low half, so x = 4 and x = 5
        // share row[2].
        case 4: row[x >> 1] |= static_cast<unsigned char>((*lookup)(pixel) << ((x & 1) ? 0 : 4)); break;
        case 8: row[x] = (*lookup)(pixel); break;
        default:
            row[x * 3] = static_cast<unsigned char>(pixel >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(pixel >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(pixel);
        }
    }
}

// Makes a PDF literal string. Parentheses and backslashes get a backslash in front, so a(b becomes
// (a\(b). Each byte outside printable ASCII turns into one question mark, so a multi-byte
// character yields several.
std::string pdfText(const std::string& text)
{
    std::string out = "(";
    for (unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
        }
        out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    }
    return out + ")";
}

}  // namespace

PdfDocument::~PdfDocument() { abandon(); }

void PdfDocument::print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring call uses up args, so the formatting call needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length < 0) {
        failed_ = true;
    } else {
        // The extra byte holds the terminator vsnprintf writes; it is not sent to the file.
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, again);
        write(text.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
}

void PdfDocument::write(const void* bytes, std::size_t count)
{
    if (!saver_->write(bytes, count)) {
        failed_ = true;
    }
    // Counts even failed writes. The offsets are then wrong, but failed_ keeps such a document
    // from being committed.
    written_ += count;
}

// Reserves a number without writing anything, so other objects can refer to it before its own
// beginObject() call fills in the offset.
int PdfDocument::newObject()
{
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfDocument::beginObject(int number)
{
    offsets_[static_cast<std::size_t>(number) - 1] = written_;
    print("%d 0 obj\n", number);
}

bool PdfDocument::open(const std::string& path, const std::string& title)
{
    abandon();
    saver_ = std::make_unique<FileSaver>();
    if (!saver_->open(path)) {
        saver_.reset();
        return false;
    }
    written_ = 0;
    failed_ = false;
    offsets_.clear();
    pageObjects_.clear();
    print("%%PDF-1.4\n%%\xE2\xE3\xCF\xD3\n");
    newObject();  // catalog
    newObject();  // page tree
    newObject();  // document information
    beginObject(kInfoObject);
    print("<< /Title %s /Producer (Relivo) >>\nendobj\n", pdfText(title).c_str());
    return !failed_;
}

void PdfDocument::beginPage(double widthPoints, double heightPoints, int dpi)
{
    pageWidth_ = widthPoints;
    pageHeight_ = heightPoints;
    // At 300 dpi one pixel is 72 / 300 = 0.24 points.
    pointsPerPixel_ = 72.0 / dpi;
    pageContent_.clear();
    pageImages_.clear();
}

bool PdfDocument::writeImageStream(const Surface& picture, const std::vector<std::uint32_t>& palette, int bits)
{
    std::unique_ptr<IndexLookup> lookup;
    if (bits == 4 || bits == 8) {
        lookup = std::make_unique<IndexLookup>(palette);
    }
    // Each row is padded to a whole byte: 10 pixels at 1 bit take (10 + 7) / 8 = 2 bytes, and 5
    // pixels at 4 bits take 3.
    const std::size_t rowBytes = bits == 24 ? static_cast<std::size_t>(picture.width) * 3
                                            : (static_cast<std::size_t>(picture.width) * bits + 7) / 8;
    std::vector<unsigned char> row(rowBytes);
    std::vector<unsigned char> out(1 << 16);
    z_stream stream{};
    if (deflateInit(&stream, kDeflateLevel) != Z_OK) {
        return false;
    }
    bool ok = true;
    // One pass more than there are rows: the last pass adds no input and only lets deflate flush
    // what it still holds.
    for (int y = 0; y <= picture.height && ok; ++y) {
        const bool last = y == picture.height;
        if (!last) {
            packRow(picture, y, bits, lookup.get(), row);
            stream.next_in = row.data();
            stream.avail_in = static_cast<uInt>(row.size());
        }
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // Z_BUF_ERROR is not a failure here. It can follow a call that exactly filled the
            // buffer, when the next one has nothing left to do.
            if (result == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const std::size_t produced = out.size() - stream.avail_out;
            write(out.data(), produced);
            if (failed_) {
                ok = false;
                break;
            }
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return ok;
}

bool PdfDocument::addImage(int x, int y, const Surface& picture)
{
    if (saver_ == nullptr || picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    const std::optional<std::vector<std::uint32_t>> colors = distinctColors(picture);
    std::vector<std::uint32_t> palette;
    int bits = 24;
    if (colors && colors->size() <= 2 &&
        std::all_of(colors->begin(), colors->end(), [](std::uint32_t c) { return c == kBlack || c == kWhite; })) {
        // Black and white need no palette, and a picture of just one of them also lands here.
        // Black with red has two colours but goes to the 4-bit palette.
        bits = 1;
    } else if (colors) {
        palette = *colors;
        bits = palette.size() <= 16 ? 4 : 8;
    }
    const int image = newObject();
    // The compressed size is unknown until the stream has been written, so /Length points to this
    // second object, which follows the image.
    const int length = newObject();
    beginObject(image);
    print("<< /Type /XObject /Subtype /Image /Width %d /Height %d /BitsPerComponent %d /Interpolate false\n",
          picture.width, picture.height, bits == 24 ? 8 : bits);
    if (bits == 1) {
        print("/ColorSpace /DeviceGray");
    } else if (bits == 24) {
        print("/ColorSpace /DeviceRGB");
    } else {
        // The number is the highest index, not the count: a palette of 3 colours gives 2.
        print("/ColorSpace [/Indexed /DeviceRGB %d <", static_cast<int>(palette.size()) - 1);
        for (std::uint32_t color : palette) {
            print("%06X", color);
        }
        print(">]");
    }
    print(" /Filter /FlateDecode /Length %d 0 R >>\nstream\n", length);
    const std::size_t start = written_;
    if (!writeImageStream(picture, palette, bits)) {
        // An image object has been started and cannot be taken back, so the whole document is
        // given up.
        failed_ = true;
        return false;
    }
    // Measured before the line break that precedes endstream, which does not belong to the data.
    const std::size_t size = written_ - start;
    print("\nendstream\nendobj\n");
    beginObject(length);
    print("%zu\nendobj\n", size);

    // PDF places pictures from the bottom-left corner of the page, in points.
    const double width = picture.width * pointsPerPixel_;
    const double height = picture.height * pointsPerPixel_;
    const double left = x * pointsPerPixel_;
    // With a page 792 points high at 0.24 points per pixel, a picture 50 pixels high at y = 100
    // has its bottom edge at 792 - 150 * 0.24 = 756.
    const double bottom = pageHeight_ - (y + picture.height) * pointsPerPixel_;
    char placement[160];
    std::snprintf(placement, sizeof placement, "q %.4f 0 0 %.4f %.4f %.4f cm /Im%d Do Q\n", width, height, left,
                  bottom, image);
    pageContent_ += placement;
    pageImages_.push_back(image);
    return !failed_;
}

bool PdfDocument::endPage()
{
    if (saver_ == nullptr) {
        return false;
    }
    const int content = newObject();
    beginObject(content);
    print("<< /Length %zu >>\nstream\n%s\nendstream\nendobj\n", pageContent_.size() + 0, pageContent_.c_str());
    const int page = newObject();
    beginObject(page);
    print("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %.3f %.3f] /Contents %d 0 R /Resources << /XObject <<",
          kPagesObject, pageWidth_, pageHeight_, content);
    for (int image : pageImages_) {
        print(" /Im%d %d 0 R", image, image);
    }
    print(" >> >> >>\nendobj\n");
    pageObjects_.push_back(page);
    pageContent_.clear();
    pageImages_.clear();
    return !failed_;
}

bool PdfDocument::finish()
{
    if (saver_ == nullptr) {
        return false;
    }
    // The page tree comes last because its list of pages is complete only now.
    beginObject(kPagesObject);
    print("<< /Type /Pages /Count %zu /Kids [", pageObjects_.size());
    for (int page : pageObjects_) {
        print(" %d 0 R", page);
    }
    print(" ] >>\nendobj\n");
    beginObject(kCatalogObject);
    print("<< /Type /Catalog /Pages %d 0 R >>\nendobj\n", kPagesObject);
    const std::size_t xref = written_;
    // The table starts with the fixed entry for object 0, hence one more than the objects created.
    print("xref\n0 %zu\n0000000000 65535 f \n", offsets_.size() + 1);
    for (std::size_t offset : offsets_) {
        // Each entry must be exactly 20 bytes, including the space before the line break, since
        // readers find entries by multiplication.
        print("%010zu 00000 n \n", offset);
    }
    print("trailer\n<< /Size %zu /Root %d 0 R /Info %d 0 R >>\nstartxref\n%zu\n%%%%EOF\n", offsets_.size() + 1,
          kCatalogObject, kInfoObject, xref);
    const bool written = !failed_ && saver_->commit();
    // Dropped on success and failure alike, so a second finish() returns false until open() is
    // called again.
    saver_.reset();
    return written;
}

void PdfDocument::abandon()
{
    // A save that was never committed leaves the target as it was.
    saver_.reset();
}

}  // namespace platform

/*
 * Turns a picture file into strip colour indices. The file is read as one of two picture types, a
 * StripPictureView hides which one behind a size and a per-pixel colour function, and the
 * conversion stores for each pixel the index of the nearest colour the strip can show. The views
 * refer to the picture rather than copy it, so it must stay in place until the conversion is done.
 * The target matrix is allocated beforehand, and only the area it shares with the picture is
 * filled.
 */
#include "strip_import.h"

#include "engine/files/regular_file.h"
#include "engine/render/palette.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

// Strip value i as the strip view shows it: palette colour i, except that with two colours 1 is
// shown white.
Rgb shownColor(int value, int colorCount)
{
    const BYTE index = stripPixel(static_cast<BYTE>(value), colorCount);
    // Palette entries are three bytes in the order blue, green, red, so they are swapped round
    // here.
    const BYTE* bgr = gcColorArray + 3 * index;
    return {bgr[2], bgr[1], bgr[0]};
}

// Squared distance, without a root because only the order matters; the largest value, 3 * 255 *
// 255 = 195075, fits an int easily.
int distance(const Rgb& a, const RGBQUAD& b)
{
    const int red = a.red - b.rgbRed;
    const int green = a.green - b.rgbGreen;
    const int blue = a.blue - b.rgbBlue;
    return red * red + green * green + blue * blue;
}

} // namespace

StripPictureView ViewOfBitmap(const BitmapImage& image)
{
    return {image.header.biWidth, image.header.biHeight,
            [&image](int x, int y) { return image.colorAt(x, y); }};
}

StripPictureView ViewOfPicture(const DecodedPicture& picture)
{
    // With two or four channels the last one is alpha; other pictures are opaque and need no
    // blending.
    if (picture.channels != 2 && picture.channels != 4) {
        return {picture.width, picture.height, [&picture](int x, int y) { return picture.colourAt(x, y); }};
    }
    return {picture.width, picture.height, [&picture](int x, int y) {
                // A maxSample of 0 would make the division below divide by zero, so 1 stands in
                // for it.
                const std::int64_t max = picture.maxSample > 0 ? picture.maxSample : 1;
                const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * picture.channels;
                // Samples and alpha are held to max, which keeps the blended result within 0 to
                // 255.
                const std::int64_t alpha = std::min<std::int64_t>(picture.samples[at + picture.channels - 1], max);
                // The sample over white at full precision, then rounded to 8 bits.
                const auto over = [&](std::uint16_t sample) {
                    // With max 255, a black sample at alpha 128 gives 0 + 255 * 127 = 32385, which
                    // the next line scales to 127. For 16-bit samples max * max * 255 goes far
                    // beyond 32 bits, hence the 64-bit arithmetic.
                    const std::int64_t blended = std::min<std::int64_t>(sample, max) * alpha + max * (max - alpha);
                    return static_cast<BYTE>((blended * 255 + max * max / 2) / (max * max));
                };
                const BYTE red = over(picture.samples[at]);
                const bool colour = picture.channels == 4;
                const BYTE green = colour ? over(picture.samples[at + 1]) : red;
                const BYTE blue = colour ? over(picture.samples[at + 2]) : red;
                return RGBQUAD{blue, green, red, 0};
            }};
}

int StripPicture::width() const
{
    const auto* bitmap = std::get_if<BitmapImage>(&picture);
    return bitmap ? static_cast<int>(bitmap->header.biWidth) : std::get<DecodedPicture>(picture).width;
}

int StripPicture::height() const
{
    const auto* bitmap = std::get_if<BitmapImage>(&picture);
    return bitmap ? static_cast<int>(bitmap->header.biHeight) : std::get<DecodedPicture>(picture).height;
}

StripPictureView StripPicture::view() const
{
    const auto* bitmap = std::get_if<BitmapImage>(&picture);
    return bitmap ? ViewOfBitmap(*bitmap) : ViewOfPicture(std::get<DecodedPicture>(picture));
}

namespace {

// Whether the file starts as a PNG or JPEG file does; anything else goes to the BMP reader, which
// refuses what is no BMP as it always has.
bool isPngOrJpeg(const std::string& fileName)
{
    // A file that can't be opened counts as neither, so the BMP reader is the one to report it.
    std::FILE* file = OpenRegularFileForReading(fileName);
    if (!file) {
        return false;
    }
    unsigned char start[8] = {};
    const std::size_t read = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    // The byte count is checked along with the signature, so a file too short to hold one never
    // matches on the zeros left in the buffer.
    return (read == 8 && std::memcmp(start, "\x89PNG\r\n\x1a\n", 8) == 0) ||
           (read >= 3 && std::memcmp(start, "\xFF\xD8\xFF", 3) == 0);
}

} // namespace

std::optional<StripPictureRefusal> ReadStripPicture(const std::string& fileName, StripPicture& picture)
{
    if (isPngOrJpeg(fileName)) {
        // Decoding goes into a local that is moved out only on success, which leaves the caller's
        // picture as it was after a refusal. The BMP branch does the same.
        DecodedPicture decoded;
        if (auto error = ReadPictureFile(fileName, kLargestStripPictureSide, decoded)) {
            return StripPictureRefusal{*error, "File Error"};
        }
        picture.picture = std::move(decoded);
        return std::nullopt;
    }
    BitmapImage image;
    if (const BitmapError refused = ReadBitmapFile(fileName, kLargestBitmapSide, image); refused != BitmapError::None) {
        const BitmapErrorMessage message = DescribeBitmapError(refused, fileName, kLargestBitmapSide);
        return StripPictureRefusal{message.text, message.caption};
    }
    picture.picture = std::move(image);
    return std::nullopt;
}

UINT ImportWidth(int pictureWidth)
{
    // The negative case is cut to 0 before the cast: -5 turned straight into an unsigned number
    // would be huge and come out as the full 400.
    return std::min(static_cast<UINT>(std::max(pictureWidth, 0)), kLargestImportWidth);
}

UINT ImportHeight(int pictureHeight)
{
    return std::min(static_cast<UINT>(std::max(pictureHeight, 0)), kLargestImportHeight);
}

UINT ImportWidth(const BitmapImage& image)
{
    return ImportWidth(image.header.biWidth);
}

UINT ImportHeight(const BitmapImage& image)
{
    return ImportHeight(image.header.biHeight);
}

BYTE NearestStripColor(RGBQUAD color, int colorCount)
{
    const int count = usableColorCount(static_cast<std::int16_t>(colorCount));
    int best = 0;
    int bestDistance = distance(shownColor(0, count), color);
    // Only a strictly smaller distance replaces the best so far, which keeps the lower index on a
    // tie, and the loop stops early once the distance is 0.
    for (int i = 1; i < count && bestDistance > 0; ++i) {
        const int d = distance(shownColor(i, count), color);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<BYTE>(best);
}

void ConvertToStripColors(const StripPictureView& picture, int colorCount, DATA_MATRIX& target)
{
    // Neighbouring pixels often share a colour: the last match is kept.
    RGBQUAD last{};
    // The remembered colour starts as black, so its match must be worked out first; a black first
    // pixel equals it and takes this value without a search.
    BYTE lastMatch = NearestStripColor(last, colorCount);
    const UINT width = std::min<UINT>(target.uWidth, static_cast<UINT>(std::max(picture.width, 0)));
    const UINT height = std::min<UINT>(target.uHeight, static_cast<UINT>(std::max(picture.height, 0)));
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            const RGBQUAD colour = picture.colourAt(static_cast<int>(x), static_cast<int>(y));
            if (colour.rgbRed != last.rgbRed || colour.rgbGreen != last.rgbGreen || colour.rgbBlue != last.rgbBlue) {
                last = colour;
                lastMatch = NearestStripColor(colour, colorCount);
            }
            // The matrix is addressed column first, and picture row 0 goes to Y[0], the top row of
            // the strip.
            target.X[x].Y[y] = lastMatch;
        }
    }
}

void ConvertToStripColors(const BitmapImage& image, int colorCount, DATA_MATRIX& target)
{
    // Every pixel's colour is its table entry (entry 0 for an index beyond the table), so the
    // general conversion gives a BMP the same strip colours as matching each table entry once.
    ConvertToStripColors(ViewOfBitmap(image), colorCount, target);
}

#pragma once
// A picture made into a strip object: each pixel becomes the strip colour nearest to it among the
// colours the strip uses now, compared with each colour as the strip view shows it. Import Bitmap
// and relivo-cli's --strip-picture convert every kind of picture through here.
#include "engine/data/data_matrix.h"
#include "engine/files/bitmap_file_reader.h"
#include "engine/files/picture_file.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

// The largest strip object a picture becomes; Import Bitmap gives the top-left part of a larger one.
constexpr UINT kLargestImportWidth = 400;
constexpr UINT kLargestImportHeight = 800;

// A picture as the conversion sees it: its size and the 8-bit colour of each pixel, counted from
// the top left.
struct StripPictureView {
    int width = 0;
    int height = 0;
    std::function<RGBQUAD(int x, int y)> colourAt;
};

// A BMP picture as read by the BMP reader; the image must outlive the view.
StripPictureView ViewOfBitmap(const BitmapImage& image);

// A picture as read by the picture reader, each colour rounded to 8 bits; a transparent or partly
// transparent pixel is seen over white, which a strip object put down with Brush or Knife leaves
// out, so a picture's transparent parts keep the strip as it was. The picture must outlive the view.
StripPictureView ViewOfPicture(const DecodedPicture& picture);

// A picture read for the strip: a BMP file through the BMP reader, with its limits and refusals;
// a PNG or JPEG file (told by its first bytes) through the picture reader.
struct StripPicture {
    std::variant<BitmapImage, DecodedPicture> picture;

    int width() const;
    int height() const;
    StripPictureView view() const;
};

// PNG and JPEG pictures wider or higher than this are refused rather than read whole.
constexpr int kLargestStripPictureSide = 8000;

// Why a picture was not read: the text (naming the file) and the caption it is reported with.
struct StripPictureRefusal {
    std::string text;
    std::string caption;
};

// Reads the picture file into picture, which is changed only when it was read.
std::optional<StripPictureRefusal> ReadStripPicture(const std::string& fileName, StripPicture& picture);

// The size the picture is imported at.
UINT ImportWidth(int pictureWidth);
UINT ImportHeight(int pictureHeight);
UINT ImportWidth(const BitmapImage& image);
UINT ImportHeight(const BitmapImage& image);

// The strip colour (0 .. colorCount - 1) nearest in red, green and blue to the colour; an exact
// match wins, and of two equally near colours the lower index.
BYTE NearestStripColor(RGBQUAD color, int colorCount);

// Fills target, already allocated at most as large as the picture, from the top-left of the picture.
void ConvertToStripColors(const StripPictureView& picture, int colorCount, DATA_MATRIX& target);
void ConvertToStripColors(const BitmapImage& image, int colorCount, DATA_MATRIX& target);

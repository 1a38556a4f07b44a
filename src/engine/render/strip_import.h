#pragma once
// A picture made into a strip object: each pixel becomes the strip colour nearest to it among the
// colours the strip uses now, compared with each colour as the strip view shows it.
#include "engine/data/data_matrix.h"
#include "engine/files/bitmap_file_reader.h"

// The largest strip object a picture becomes; a larger picture gives its top-left part.
constexpr UINT kLargestImportWidth = 400;
constexpr UINT kLargestImportHeight = 800;

// The size the picture is imported at.
UINT ImportWidth(const BitmapImage& image);
UINT ImportHeight(const BitmapImage& image);

// The strip colour (0 .. colorCount - 1) nearest in red, green and blue to the colour; an exact
// match wins, and of two equally near colours the lower index.
BYTE NearestStripColor(RGBQUAD color, int colorCount);

// Fills target, already allocated at ImportWidth x ImportHeight, from the top-left of the picture.
void ConvertToStripColors(const BitmapImage& image, int colorCount, DATA_MATRIX& target);

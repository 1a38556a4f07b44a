#pragma once
// The printed size the Print Selection dialog and relivo-cli work with: nSize is the scale in
// percent, 100 meaning one printer pixel per design cell.
#include "core/win16_types.h"

#include <cstdint>
#include <string>

// The largest size that fits the page both ways: trunc(fit x 100), fit the smaller of the two
// pixel ratios as a 32-bit float.
std::int16_t FullSheetSize(std::int16_t nXPixels, std::int16_t nYPixels, UINT nXData, UINT nYData);

// Printer pixels per inch from the page size in pixels and millimetres.
std::int16_t PixelsPerInch(std::int16_t pixels, std::int16_t millimetres);

// The printed size in printer pixels (unsigned 32-bit: cells x nSize / 100).
DWORD PrintedPixels(UINT cells, std::int16_t nSize);

// The size text of the dialog, e.g. 7.99" x 5.71".
std::string PrintSizeText(std::int16_t nSize, UINT nXData, UINT nYData, std::int16_t nXPixelsPerInch,
                          std::int16_t nYPixelsPerInch);

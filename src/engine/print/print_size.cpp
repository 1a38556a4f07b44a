/*
 * Scale arithmetic for printing: fits a design to a page as a percentage, and turns percentages
 * into printer pixels and inches.
 */
#include "print_size.h"

#include <algorithm>
#include <cstdio>

std::int16_t FullSheetSize(std::int16_t nXPixels, std::int16_t nYPixels, UINT nXData, UINT nYData)
{
    const float fitX = static_cast<float>(nXPixels) / static_cast<float>(nXData);
    const float fitY = static_cast<float>(nYPixels) / static_cast<float>(nYData);
    // Truncated so the result does not round up past the page: 2400 x 3150 pixels for 640 x 480
    // cells gives ratios 3.75 and 6.56, hence 375.
    return static_cast<std::int16_t>(std::min(fitX, fitY) * 100.0f);
}

std::int16_t PixelsPerInch(std::int16_t pixels, std::int16_t millimetres)
{
    return static_cast<std::int16_t>(pixels * 25.4 / millimetres);
}

DWORD PrintedPixels(UINT cells, std::int16_t nSize)
{
    // Multiplying before dividing keeps the percentage's fraction: 333 cells at 150 give 49950 /
    // 100 = 499.
    return static_cast<DWORD>(cells) * static_cast<DWORD>(nSize) / 100u;
}

std::string PrintSizeText(std::int16_t nSize, UINT nXData, UINT nYData, std::int16_t nXPixelsPerInch,
                          std::int16_t nYPixelsPerInch)
{
    const float width = static_cast<float>(nSize) / 100.0f * static_cast<float>(nXData) /
                            static_cast<float>(nXPixelsPerInch) + 0.005f;
    const float height = static_cast<float>(nSize) / 100.0f * static_cast<float>(nYData) /
                             static_cast<float>(nYPixelsPerInch) + 0.005f;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f\" x %.2f\"", static_cast<double>(width), static_cast<double>(height));
    return text;
}

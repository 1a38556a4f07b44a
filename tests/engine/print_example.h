#pragma once
// The worked example of printing: a 300-dpi page of 2400 x 3150 pixels (203 x 266 mm) and the
// start-up design of 560 x 400 with seven strips.
#include "engine/print/print_layout.h"

inline PrintRequest examplePageRequest(DWORD width, DWORD height, int colors, BOOL quick = 0)
{
    PrintRequest request;
    request.nXPixels = 2400;
    request.nYPixels = 3150;
    request.dwWidth = width;
    request.dwHeight = height;
    request.bQuickPrint = quick;
    request.nColors = colors;
    request.uDesignWidth = 560;
    request.uDesignHeight = 400;
    request.nNumStrips = 7;
    return request;
}

#include "stereogram_bitmap.h"

#include "app/views/views.h"

#include "engine/files/bitmap_file_writer.h"
#include "engine/files/png_file_writer.h"

int SaveStereogramBitmap(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName)
{
    BIT_MAP stereogram;
    if (!MakeDesignStereogram(hWnd, DrawState, stereogram)) {
        return 0;
    }
    // A name ending in ".png" asks for a PNG file; any other name gets the BMP file.
    return IsPngFileName(lpzFileName) ? SavePngFile(hWnd, stereogram, lpzFileName)
                                      : SaveBitmapFile(hWnd, stereogram, lpzFileName);
}

#include "stereogram_bitmap.h"

#include "app/views/views.h"

#include "engine/files/bitmap_file_writer.h"

int SaveStereogramBitmap(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName)
{
    BIT_MAP stereogram;
    if (!MakeDesignStereogram(hWnd, DrawState, stereogram)) {
        return 0;
    }
    return SaveBitmapFile(hWnd, stereogram, lpzFileName);
}

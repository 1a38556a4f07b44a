#pragma once
// Writing Windows bitmap (.BMP) files: the one BMP writer of the program and relivo-cli. A file
// holds a bottom-up device-independent bitmap of 1 bit (black and white) or 4 bits (the program's
// 16 colours), rows padded to 4 bytes, as the views and the stereogram generator build them.
#include "engine/data/bit_map.h"
#include "core/kernel/file_saver.h"

#include <string>

// The bytes before the rows: the 14-byte file header, the 40-byte information header and the
// colour table (2 entries for 1 bit, 16 for 4 bits) of a width x height picture.
std::string BitmapFileHeader(UINT width, UINT height, UINT bitsPerPixel);

// Writes the rows of a whole picture that is held bottom-up in bitmap (1 or 4 bits, rows of
// dibRowBytes) as the file lpzFileName, through the save routine. 1 when written; 0 after the
// save routine's message on hWnd.
int SaveBitmapFile(HWND hWnd, const BIT_MAP& bitmap, LPCSTR lpzFileName);

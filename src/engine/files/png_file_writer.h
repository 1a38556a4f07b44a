#pragma once
// Writing PNG files: the one PNG writer of the program and relivo-cli. A file holds an indexed
// picture of 1 bit (black and white) or 4 bits over the program's 16 colours, its palette the very
// colour table a BMP file of the same picture has, so the files stay small and every pixel keeps
// its palette index.
#include "engine/files/picture_writer.h"

#include <optional>
#include <string>

// Whether a file name asks for a PNG file: it ends in ".png", in any case.
bool IsPngFileName(LPCSTR lpzFileName);

// Writes picture to saver as a PNG, rows top-down, each written as soon as its band is rendered.
// Does not commit. An error text when rendering failed or the saver failed (see WritePicture).
std::optional<std::string> WritePngPicture(BandedPicture& picture, FileSaver& saver, std::size_t bandBytes);

// Writes a whole picture held bottom-up in bitmap (1 or 4 bits, rows of dibRowBytes) as the PNG
// file lpzFileName, through the save routine. 1 when written; 0 after a message on hWnd (caption
// "File Error").
int SavePngFile(HWND hWnd, const BIT_MAP& bitmap, LPCSTR lpzFileName);

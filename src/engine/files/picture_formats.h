#pragma once
// The picture readers by format, behind ReadPictureBytes (picture_file.h), which picks one by the
// file's first bytes. Each reads the whole file's bytes, checks them, and fills picture only when
// it succeeds; the error text does not name the file. The fuzzers call them one by one.
#include "picture_file.h"

std::optional<std::string> ReadPngPicture(const std::vector<BYTE>& file, int largestSide,
                                          DecodedPicture& picture);
std::optional<std::string> ReadJpegPicture(const std::vector<BYTE>& file, int largestSide,
                                           DecodedPicture& picture);
// PGM (P2 text, P5 binary) and PPM (P3 text, P6 binary).
std::optional<std::string> ReadNetpbmPicture(const std::vector<BYTE>& file, int largestSide,
                                             DecodedPicture& picture);
std::optional<std::string> ReadBmpPicture(const std::vector<BYTE>& file, int largestSide,
                                          DecodedPicture& picture);

// The refusal of a picture wider or higher than largestSide.
std::string PictureTooLarge(int largestSide);

#pragma once
// The fixed blocks of design files (.rdd) and object files (.rdo): text header lines of fixed
// length followed by matrices stored column by column.
#include <cstddef>
#include <string_view>

namespace design_file {

// Only the first 47 characters of the header line are compared; the version after them is free.
constexpr std::size_t kSignatureLength = 47;
constexpr std::string_view kDesignHeader = "     Relivographic Depth Workshop Data (Version 0.5)\n\n";
constexpr std::string_view kObjectHeader = "     Relivographic Depth Workshop Object (Version 0.5)\n\n";

constexpr std::size_t kDesignHeaderLength = 54;
constexpr std::size_t kObjectHeaderLength = 56;
constexpr std::size_t kDesignSizeLineLength = 37;
constexpr std::size_t kObjectSizeLineLength = 48;
constexpr std::size_t kStripCountLineLength = 30;
constexpr std::size_t kStripLineLength = 67;
static_assert(kDesignHeader.size() == kDesignHeaderLength);
static_assert(kObjectHeader.size() == kObjectHeaderLength);

constexpr std::string_view kSizePattern = "Width = %d  Height = %d";
constexpr std::string_view kOldStripCountPattern = " Objects = %d";
constexpr std::string_view kStripCountPattern = " Number of Strips = %d";
constexpr std::string_view kStripPattern = " Strip Width = %d   Height = %d   Colors = %d";

// The object kind sits at bytes 32..40 of the object size line.
constexpr std::size_t kKindOffset = 32;
constexpr std::size_t kKindLength = 9;
constexpr std::string_view kDepthKind = "(THREE-D)";
constexpr std::string_view kStripKind = "(STRIP)  ";

// The strip count of the older header form, whose number means something else.
constexpr short kOldFormStripCount = 7;

// Sizes the program's dialogs can produce; anything else is refused before allocation.
constexpr int kLargestSide = 3000;
constexpr int kLargestColorCount = 16;

}  // namespace design_file

/*
 * Builds the complete bytes of a design or object file in memory and hands them to WriteWholeFile
 * in one piece. The text lines are padded to the lengths that the reader takes as blocks, with the
 * raw cells between them. The save functions check the ranges first; the functions that return
 * bytes don't, and DesignFileBytes needs both matrix pointers set.
 */
#include "design_file_writer.h"

#include "core/message_box.h"
#include "engine/files/design_file_format.h"
#include "core/kernel/file_saver.h"

using namespace design_file;

namespace {

// A text line of exactly length bytes: the text, spaces, and a line feed as the last byte.
std::string fixedLine(const std::string& text, std::size_t length)
{
    // For example, "Width = 640  Height = 480" has 25 characters; for length 37 it gets 11 spaces
    // and the line feed. Longer text is cut, and length must be at least 1.
    std::string line = text.substr(0, length - 1);
    line.resize(length - 1, ' ');
    line += '\n';
    return line;
}

std::string sizeText(const DATA_MATRIX& matrix)
{
    return "Width = " + std::to_string(matrix.uWidth) + "  Height = " + std::to_string(matrix.uHeight);
}

void appendCells(std::string& bytes, const DATA_MATRIX& matrix)
{
    if (matrix.bAllocated) {
        bytes.append(reinterpret_cast<const char*>(matrix.cells()),
                     static_cast<std::size_t>(matrix.uWidth) * matrix.uHeight);
    }
}

// Mirrors the reader's limit of 1 to 3000 for each side, so the two must change together.
bool readerAccepts(const DATA_MATRIX& matrix)
{
    return matrix.bAllocated && matrix.uWidth >= 1 && matrix.uWidth <= kLargestSide && matrix.uHeight >= 1 &&
           matrix.uHeight <= kLargestSide;
}

}  // namespace

std::string DesignFileBytes(const DRAW_STATE& DrawState)
{
    const DATA_MATRIX& depth = *DrawState.RelivoData;
    const DATA_MATRIX& strip = *DrawState.RandomDots;
    std::string bytes(kDesignHeader);
    bytes += fixedLine(sizeText(depth), kDesignSizeLineLength);
    appendCells(bytes, depth);
    // Writes the newer form, since the reader ignores the number in the older one.
    bytes += fixedLine(" Number of Strips = " + std::to_string(DrawState.nNumStrips), kStripCountLineLength);
    bytes += fixedLine(" Strip Width = " + std::to_string(strip.uWidth) + "   Height = " +
                           std::to_string(strip.uHeight) + "   Colors = " + std::to_string(DrawState.nNumColors),
                       kStripLineLength);
    appendCells(bytes, strip);
    return bytes;
}

std::string ObjectFileBytes(const DATA_MATRIX& matrix, BOOL bStripObject)
{
    std::string bytes(kObjectHeader);
    std::string line = sizeText(matrix);
    // Puts the kind at byte 32, where the reader looks. The longest accepted size text, with two
    // sides of 3000, has 27 characters, so nothing is cut.
    line.resize(kKindOffset, ' ');
    line += bStripObject ? kStripKind : kDepthKind;
    bytes += fixedLine(line, kObjectSizeLineLength);
    appendCells(bytes, matrix);
    return bytes;
}

int SaveDesignFile(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName)
{
    // The null tests come first because the calls after them dereference the pointers.
    if (!DrawState.RelivoData || !DrawState.RandomDots || !readerAccepts(*DrawState.RelivoData) ||
        !readerAccepts(*DrawState.RandomDots) || DrawState.nNumStrips < 1 || DrawState.nNumColors < 1 ||
        DrawState.nNumColors > kLargestColorCount) {
        MessageBox(hWnd, "Can't save a design whose sizes or settings are out of range", "Program Error",
                   MB_OK | MB_ICONSTOP);
        return 0;
    }
    return WriteWholeFile(hWnd, DesignFileBytes(DrawState), lpzFileName);
}

int SaveObjectFile(HWND hWnd, const DATA_MATRIX& matrix, BOOL bStripObject, LPCSTR lpzFileName)
{
    if (!readerAccepts(matrix)) {
        MessageBox(hWnd, "Can't save an object whose size is out of range", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    return WriteWholeFile(hWnd, ObjectFileBytes(matrix, bStripObject), lpzFileName);
}

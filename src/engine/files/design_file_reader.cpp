/*
 * Turns the bytes of a design or object file into design state, from an open file or from memory
 * alike. DoLoad and DoLoadFromBytes wrap their input in a ByteSource, and load picks the design or
 * the object path. Both paths pull fixed-length blocks and matrices through one Reader, which only
 * moves forward, so the calls must follow the layout of the file. Results gather in local matrices
 * and are swapped into DRAW_STATE after the last check. The codes 1, 0 and -1 travel up unchanged
 * to the caller.
 */
#include "design_file_reader.h"

#include "core/message_box.h"
#include "engine/files/design_file_format.h"
#include "engine/files/header_pattern.h"
#include "engine/files/regular_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace design_file;

namespace {

// Where the reader takes its bytes from: a file or a block of memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to count bytes into target; returns how many were read.
    virtual std::size_t read(void* target, std::size_t count) = 0;
};

// Owns the file handle: the destructor closes it, and copying is deleted because a second copy
// would close it again.
class FileSource final : public ByteSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    ~FileSource() override { std::fclose(file_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    // With an element size of 1, fread returns a byte count, so a file that ends early shows up as
    // a result smaller than count.
    std::size_t read(void* target, std::size_t count) override { return std::fread(target, 1, count, file_); }

private:
    std::FILE* file_;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const BYTE> bytes) : bytes_(bytes) {}
    std::size_t read(void* target, std::size_t count) override
    {
        // at_ never passes the size of the span, so the subtraction can't wrap; at the end it
        // gives 0 and the read returns 0.
        const std::size_t n = std::min(count, bytes_.size() - at_);
        // An empty span may have a null data pointer, which memcpy must not be given even for 0
        // bytes.
        if (n > 0) {
            std::memcpy(target, bytes_.data() + at_, n);
        }
        at_ += n;
        return n;
    }

private:
    std::span<const BYTE> bytes_;
    std::size_t at_ = 0;
};

enum : int { kFailed = 0, kLoaded = 1, kFatal = -1 };

// Holds the source by reference, so the source must outlive it. The error methods show their
// message and return kFailed, which lets a caller report and leave in one statement.
class Reader {
public:
    Reader(HWND hWnd, LPCSTR name, ByteSource& source) : hWnd_(hWnd), name_(name ? name : ""), source_(source) {}

    // Reads a fixed-length header block; false when the file ends inside it.
    bool readBlock(std::string& block, std::size_t length)
    {
        // The block has its full length even after a short read, with zero bytes in the tail, so
        // the result must be tested before the text is used.
        block.assign(length, '\0');
        return source_.read(block.data(), length) == length;
    }

    // The code tells which step refused the file: 1 to 4 are the header and size lines, 4a the
    // object kind, 5 to 8 the strip lines of a design.
    int formatError(const char* code)
    {
        const std::string text = name_ + " has an invalid format (" + code + ")";
        MessageBox(hWnd_, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return kFailed;
    }

    // Allocates matrix at width x height and fills it with the file's columns.
    int readMatrix(DATA_MATRIX& matrix, int width, int height)
    {
        if (!matrix.AllocMatrix(hWnd_, static_cast<UINT>(width), static_cast<UINT>(height))) {
            return kFatal;
        }
        // A cell is one byte, so with both sides at most 3000 this is at most 9,000,000 bytes.
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (source_.read(matrix.cells(), count) != count) {
            return readFailed();
        }
        return kLoaded;
    }

    int readFailed()
    {
        MessageBox(hWnd_, "File read failed (1)", "File Error", MB_OK | MB_ICONSTOP);
        return kFailed;
    }

private:
    HWND hWnd_;
    std::string name_;
    ByteSource& source_;
};

bool isSide(int value) { return value >= 1 && value <= kLargestSide; }

// Header line and size line, common to both kinds; on success width and height are in range.
int readHeaderAndSize(Reader& reader, bool object, std::string& sizeLine, int& width, int& height)
{
    std::string header;
    if (!reader.readBlock(header, object ? kObjectHeaderLength : kDesignHeaderLength)) {
        return reader.formatError("1");
    }
    const std::string_view expected = object ? kObjectHeader : kDesignHeader;
    // The compared 47 characters include the word Data or Object, so a design is refused where an
    // object is expected and the reverse.
    if (header.compare(0, kSignatureLength, expected.substr(0, kSignatureLength)) != 0) {
        return reader.formatError("2");
    }
    if (!reader.readBlock(sizeLine, object ? kObjectSizeLineLength : kDesignSizeLineLength)) {
        return reader.formatError("3");
    }
    std::int16_t size[2] = {};
    // Fewer than two numbers means that the text didn't match. The range test has to come before
    // readMatrix, which allocates from these values.
    if (scanPattern(sizeLine, kSizePattern, size, 2) < 2 || !isSide(size[0]) || !isSide(size[1])) {
        return reader.formatError("4");
    }
    width = size[0];
    height = size[1];
    return kLoaded;
}

int loadObject(Reader& reader, DRAW_STATE& state)
{
    std::string sizeLine;
    int width = 0;
    int height = 0;
    if (const int result = readHeaderAndSize(reader, true, sizeLine, width, height); result != kLoaded) {
        return result;
    }
    // The size line is exactly 48 bytes here, so bytes 32 to 40 exist and substr can't throw.
    const std::string_view kind = std::string_view(sizeLine).substr(kKindOffset, kKindLength);
    BOOL stripObject;
    if (kind == kDepthKind) {
        stripObject = 0;
    } else if (kind == kStripKind) {
        stripObject = 1;
    } else {
        return reader.formatError("4a");
    }
    DATA_MATRIX object;
    if (const int result = reader.readMatrix(object, width, height); result != kLoaded) {
        return result;
    }
    state.CopyPaste.ObjectData.swap(object);
    state.CopyPaste.bStripObject = stripObject;
    return kLoaded;
}

int loadDesign(HWND hWnd, Reader& reader, DRAW_STATE& state)
{
    std::string sizeLine;
    int width = 0;
    int height = 0;
    if (const int result = readHeaderAndSize(reader, false, sizeLine, width, height); result != kLoaded) {
        return result;
    }
    DATA_MATRIX depth;
    if (const int result = reader.readMatrix(depth, width, height); result != kLoaded) {
        return result;
    }

    std::string line;
    if (!reader.readBlock(line, kStripCountLineLength)) {
        return reader.formatError("5");
    }
    std::int16_t count = 0;
    std::int16_t numStrips;
    // In the older form the number only has to be present: " Objects = 12" still gives 7 strips.
    // The newer form uses its number, which must be at least 1.
    if (scanPattern(line, kOldStripCountPattern, &count, 1) == 1) {
        numStrips = kOldFormStripCount;
    } else if (scanPattern(line, kStripCountPattern, &count, 1) == 1 && count >= 1) {
        numStrips = count;
    } else {
        return reader.formatError("6");
    }

    if (!reader.readBlock(line, kStripLineLength)) {
        return reader.formatError("7");
    }
    std::int16_t strip[3] = {};
    // The three numbers are the strip's width, height and colour count, in the order of the
    // pattern. Colours must be 1 to 16.
    if (scanPattern(line, kStripPattern, strip, 3) < 3 || !isSide(strip[0]) || !isSide(strip[1]) || strip[2] < 1 ||
        strip[2] > kLargestColorCount) {
        return reader.formatError("8");
    }
    DATA_MATRIX dots;
    if (const int result = reader.readMatrix(dots, strip[0], strip[1]); result != kLoaded) {
        return result;
    }

    // The undo copy must hold either matrix. It is resized before anything is taken over, so a
    // failure here still leaves the design as it was.
    const UINT undoWidth = static_cast<UINT>(std::max(width, static_cast<int>(strip[0])));
    const UINT undoHeight = static_cast<UINT>(std::max(height, static_cast<int>(strip[1])));
    // Each side is the larger of the two: a 400 x 300 depth map with a 100 x 500 strip needs 400 x
    // 500. readFailed is called for its message alone; its 0 is dropped because the caller must
    // see -1 here.
    if (!state.UndoData->ResizeMatrix(hWnd, undoWidth, undoHeight)) {
        reader.readFailed();
        return kFatal;
    }
    // No failure return lies below this point, so the four fields change together.
    state.RelivoData->swap(depth);
    state.RandomDots->swap(dots);
    state.nNumStrips = numStrips;
    state.nNumColors = strip[2];
    return kLoaded;
}

int load(HWND hWnd, DRAW_STATE& state, LPCSTR name, ByteSource& source, BOOL bIsObject)
{
    // loadDesign dereferences these three pointers unchecked, so they are tested here, before any
    // byte is read. An object needs none of them.
    if (!bIsObject && (!state.RelivoData || !state.RandomDots || !state.UndoData)) {
        MessageBox(hWnd, "Can't load a design without its matrices", "Program Error", MB_OK | MB_ICONSTOP);
        return kFatal;
    }
    Reader reader(hWnd, name, source);
    return bIsObject ? loadObject(reader, state) : loadDesign(hWnd, reader, state);
}

}  // namespace

int DoLoad(HWND hWnd, DRAW_STATE& DrawState, LPCSTR lpzFileName, BOOL bIsObject)
{
    // Only a regular file is read: a folder, a pipe or a device is refused without waiting on it.
    std::FILE* file = OpenRegularFileForReading(lpzFileName ? lpzFileName : "");
    if (!file) {
        const std::string text = std::string("Can't open read file: ") + lpzFileName;
        MessageBox(hWnd, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return kFailed;
    }
    // From here the source closes the file, whichever way load returns.
    FileSource source(file);
    return load(hWnd, DrawState, lpzFileName, source, bIsObject);
}

int DoLoadFromBytes(HWND hWnd, DRAW_STATE& DrawState, LPCSTR lpzFileName, std::span<const BYTE> bytes, BOOL bIsObject)
{
    MemorySource source(bytes);
    return load(hWnd, DrawState, lpzFileName, source, bIsObject);
}

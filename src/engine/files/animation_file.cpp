/*
 * Turns an animation's play settings and frame list into a text file of fixed-width records and
 * back. Reading runs from ReadAnimationFile, which loads the bytes, to ParseAnimationFile, which
 * walks them with one offset: header, settings line, then a frame line and a name line per frame.
 * The parse helpers return 0 or a format error number, which is passed up unchanged. Writing goes
 * the other way: AnimationFileBytes builds the full text and SaveAnimationFile hands it to
 * WriteWholeFile. The byte counts and columns the reader uses must match the writer's format
 * strings, so change both together.
 */
#include "animation_file.h"

#include "engine/files/design_file_writer.h"
#include "engine/files/header_pattern.h"
#include "engine/files/regular_file.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kHeaderStart = "     Relivographic Depth Workshop Animation (Version";
// The 52 characters of kHeaderStart plus the 7 that AnimationFileBytes appends, its two newlines
// included.
constexpr std::size_t kHeaderBytes = 59;
// 54 characters up to the style name, 14 for the padded name and two newlines.
constexpr std::size_t kSettingsBytes = 70;
constexpr std::size_t kFrameLineBytes = 57;
// Column of the compression flag: 39 characters through the closing bracket of the location, then
// 5 spaces. The 12-character flag and the newline bring the line to 57.
constexpr std::size_t kFlagAt = 44;
constexpr std::string_view kNameIndent = "   ";
// Five columns hold -9999 but not -10000. No upper limit is needed, as the largest 16-bit value,
// 32767, also has five digits.
constexpr int kLowestLocation = -9999;
// The largest file a count of 32767 frames with the longest names can take, with room to spare;
// anything longer is not an animation file.
constexpr std::size_t kLargestFile = 16u * 1024u * 1024u;

// Padded to 14 characters so that the settings line keeps its 70 bytes whatever the style. The
// order must follow PLAY_STYLE, whose value PlayStyleName uses as the index.
constexpr std::array<std::string_view, 5> kStyleNames = {"FORWARD       ", "BACKWARD      ", "BACK_AND_FORTH",
                                                         "FORWARD_LOOP  ", "BACKWARD_LOOP "};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Expects the name without its padding. A word that matches none of the four tests gives
// BACKWARD_LOOP instead of an error.
PLAY_STYLE styleFromName(std::string_view name)
{
    if (name == "FORWARD") {
        return FORWARD;
    }
    if (name == "BACKWARD") {
        return BACKWARD;
    }
    if (name == "BACK_AND_FORTH") {
        return BACK_AND_FORTH;
    }
    if (name == "FORWARD_LOOP") {
        return FORWARD_LOOP;
    }
    return BACKWARD_LOOP;
}

// Reads the settings line; 0 or the format error number.
int parseSettings(std::string_view line, int& count, std::int16_t& speed, PLAY_STYLE& style)
{
    std::int16_t numbers[2] = {};
    std::size_t end = 0;
    if (scanPattern(line, "Number of Frames = %d Speed = %d Play Style =", numbers, 2, &end) < 2 || end == 0) {
        return 4;
    }
    while (end < line.size() && isSpace(line[end])) {
        ++end;
    }
    std::size_t nameEnd = end;
    while (nameEnd < line.size() && !isSpace(line[nameEnd])) {
        ++nameEnd;
    }
    // A count of 0 passes and gives an animation without frames. The outputs are set only after
    // these tests.
    if (nameEnd == end || numbers[0] < 0 || numbers[1] < 1 || numbers[1] > 100) {
        return 4;
    }
    count = numbers[0];
    speed = numbers[1];
    style = styleFromName(line.substr(end, nameEnd - end));
    return 0;
}

// Reads one frame line; 0 or the format error number.
int parseFrameLine(std::string_view line, AnimationFileFrame& frame)
{
    std::int16_t numbers[3] = {};
    // The frame number must be there for the pattern to yield three values, but it is not compared
    // with the frame's place in the file.
    if (scanPattern(line.substr(0, kFrameLineBytes - 1), "Frame # %d Location = (%d,%d)", numbers, 3) < 3 ||
        numbers[1] < kLowestLocation || numbers[2] < kLowestLocation) {
        return 6;
    }
    const std::string_view flag = line.substr(kFlagAt, 12);
    if (flag != "UNCOMPRESSED" && flag != "COMPRESSED  ") {
        return 7;
    }
    frame.nStartX = numbers[1];
    frame.nStartY = numbers[2];
    frame.bCompressed = flag == "COMPRESSED  " ? 1 : 0;
    return 0;
}

// Reads the name line and the blank line after it from at; 0 or 8.
int parseNameLine(std::string_view bytes, std::size_t& at, std::string& name)
{
    if (bytes.substr(at, kNameIndent.size()) != kNameIndent) {
        return 8;
    }
    const std::size_t start = at + kNameIndent.size();
    const std::size_t lineEnd = bytes.find('\n', start);
    // lineEnd + 1 is checked against the size before that byte is read. For the name a.bmp in a
    // record at offset 186, start is 189, lineEnd is 194 and the next record begins at 196.
    if (lineEnd == std::string_view::npos || lineEnd == start || lineEnd - start >= kFrameNameLength ||
        lineEnd + 1 >= bytes.size() || bytes[lineEnd + 1] != '\n') {
        return 8;
    }
    name.assign(bytes.substr(start, lineEnd - start));
    if (name.find('\0') != std::string::npos) {
        return 8;
    }
    at = lineEnd + 2;
    return 0;
}

// Both formats used here stay within 70 characters even with 11-character numbers, so the count
// snprintf returns fits the buffer; a longer format needs a larger one. Arguments the format does
// not use are ignored.
std::string formatted(const char* format, int a, int b = 0, int c = 0)
{
    char buffer[96];
    const int n = std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace

std::string_view PlayStyleName(PLAY_STYLE style)
{
    const int index = style >= FORWARD && style <= BACKWARD_LOOP ? style : BACKWARD_LOOP;
    return kStyleNames[static_cast<std::size_t>(index)];
}

std::string AnimationFileBytes(const AnimationFileContents& contents)
{
    std::string bytes = std::string(kHeaderStart) + " 0.5)\n\n";
    // Writes the length of frames, not framesInFile, so a list that was cut on reading is saved
    // with a count that matches its records.
    bytes += formatted("Number of Frames = %3d    Speed = %3d    Play Style = ",
                       static_cast<int>(contents.frames.size()), contents.playSpeed);
    bytes += PlayStyleName(contents.playStyle);
    bytes += "\n\n";
    int number = 1;
    for (const AnimationFileFrame& frame : contents.frames) {
        bytes += formatted("Frame #%3d     Location = (%5d,%5d)     ", number++, frame.nStartX, frame.nStartY);
        bytes += frame.bCompressed ? "COMPRESSED  \n" : "UNCOMPRESSED\n";
        bytes += kNameIndent;
        bytes += frame.fileName;
        bytes += "\n\n";
    }
    return bytes;
}

int ParseAnimationFile(std::string_view bytes, AnimationFileContents& contents)
{
    if (bytes.size() < kHeaderBytes) {
        return 1;
    }
    if (bytes.substr(0, kHeaderStart.size()) != kHeaderStart) {
        return 2;
    }
    if (bytes.size() < kHeaderBytes + kSettingsBytes) {
        return 3;
    }
    AnimationFileContents read;
    int count = 0;
    if (const int error = parseSettings(bytes.substr(kHeaderBytes, kSettingsBytes), count, read.playSpeed,
                                        read.playStyle)) {
        return error;
    }
    read.framesInFile = count;
    std::size_t at = kHeaderBytes + kSettingsBytes;
    for (int i = 0; i < count; ++i) {
        // The subtraction cannot wrap: the length test above covers the first 129 bytes, and
        // parseNameLine moves at no further than the end.
        if (bytes.size() - at < kFrameLineBytes) {
            return 5;
        }
        AnimationFileFrame frame;
        if (const int error = parseFrameLine(bytes.substr(at, kFrameLineBytes), frame)) {
            return error;
        }
        at += kFrameLineBytes;
        if (const int error = parseNameLine(bytes, at, frame.fileName)) {
            return error;
        }
        if (i < kMaxFrames) {
            read.frames.push_back(std::move(frame));
        }
    }
    for (; at < bytes.size(); ++at) {
        if (!isSpace(bytes[at])) {
            return 9;
        }
    }
    contents = std::move(read);
    return 0;
}

AnimationReadResult ReadAnimationFile(const std::string& fileName, AnimationFileContents& contents,
                                      int* formatError)
{
    std::vector<BYTE> bytes;
    const WholeFileRead read = ReadRegularFile(fileName, kLargestFile, bytes);
    if (read == WholeFileRead::CannotOpen || read == WholeFileRead::ReadFailed) {
        return AnimationReadResult::CannotOpen;
    }
    const bool complete = read == WholeFileRead::Read;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // An outcome other than Read that gets this far counts as error 9 without parsing.
    const int error = complete ? ParseAnimationFile(text, contents) : 9;
    // The number is optional for the caller. It becomes 0 on success and is left alone when the
    // file could not be opened.
    if (formatError != nullptr) {
        *formatError = error;
    }
    return error == 0 ? AnimationReadResult::Read : AnimationReadResult::InvalidFormat;
}

std::string AnimationFormatMessage(const std::string& fileName, int formatError)
{
    return fileName + " has an invalid format (" + std::to_string(formatError) + ")";
}

int SaveAnimationFile(HWND hWnd, const AnimationFileContents& contents, LPCSTR lpzFileName)
{
    return WriteWholeFile(hWnd, AnimationFileBytes(contents), lpzFileName);
}

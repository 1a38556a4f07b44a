#pragma once
// The animation file (".rda"): a text file of fixed-width records naming the frames' bitmap files,
// with the play style and speed. Written exactly as the format lays it out; read as hostile input,
// so that a damaged file is refused as a whole and nothing of it is half taken over.
#include "engine/data/animation.h"
#include "engine/data/draw_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AnimationFileFrame {
    std::string fileName;  // any bytes but newline and NUL, 1 .. 199 of them
    std::int16_t nStartX = 0;
    std::int16_t nStartY = 0;
    std::int16_t bCompressed = 0;
};

struct AnimationFileContents {
    PLAY_STYLE playStyle = BACK_AND_FORTH;
    std::int16_t playSpeed = 100;
    std::vector<AnimationFileFrame> frames;  // at most kMaxFrames
    int framesInFile = 0;                    // the file's own count; above kMaxFrames when cut
};

// The 14-character name a play style is written with.
std::string_view PlayStyleName(PLAY_STYLE style);

// The bytes of the file. Locations outside -9999 .. 99999 would not fit their columns; the
// reader never hands such values out, and frames added by the program stand at 0, 0.
std::string AnimationFileBytes(const AnimationFileContents& contents);

// Reads the bytes of a whole file. 0 when read; otherwise the number of the format error, which is
// reported as the file's name followed by " has an invalid format (N)":
//   1 the header line is short; 2 it is not an animation header; 3 the settings line is short;
//   4 the settings line lacks the frame count, the speed (1 .. 100) or the play style;
//   5 a frame line is short; 6 it lacks the location; 7 it lacks the compression flag;
//   8 a name line is missing, empty, longer than 199 characters or not followed by a blank line;
//   9 the file goes on after the frames its count announces.
// A file of more than kMaxFrames frames is read in full and its first kMaxFrames are kept.
// contents changes only when the result is 0.
int ParseAnimationFile(std::string_view bytes, AnimationFileContents& contents);

enum class AnimationReadResult { Read, CannotOpen, InvalidFormat };

// Reads the named file (a regular file only). On InvalidFormat, *formatError holds the number.
AnimationReadResult ReadAnimationFile(const std::string& fileName, AnimationFileContents& contents,
                                      int* formatError);

// The format error message for a file, as the readers of the program report it.
std::string AnimationFormatMessage(const std::string& fileName, int formatError);

// Writes the file through the program's save routine (a temporary file beside it that replaces
// the old one only when complete). 1 when written; 0 after a reported failure.
int SaveAnimationFile(HWND hWnd, const AnimationFileContents& contents, LPCSTR lpzFileName);

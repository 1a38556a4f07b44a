#pragma once
// Animations as animated GIF files: each shown frame becomes one GIF image of the size of the
// largest frame, the frame at the top left on black, as playback shows it.
#include "engine/data/animation.h"
#include "engine/files/animation_file.h"

#include <optional>
#include <string>

struct GifExport {
    std::uint32_t frameMilliseconds = 40;  // shown time of each frame, in steps of 10 ms
    PLAY_STYLE style = BACK_AND_FORTH;
};

// Reads every frame (names relative to the current directory, as the program reads them) and
// encodes the GIF file's bytes. An error text on failure, with gifBytes unchanged.
std::optional<std::string> encodeAnimatedGif(const AnimationFileContents& animation, const GifExport& options,
                                             std::string& gifBytes);

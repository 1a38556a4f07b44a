#pragma once
// Reads a cursor file (.CUR): the first image, 1, 4, 8, 24 or 32 bits with its AND mask.
#include "window_backend.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform::user {

// The cursor, or nothing when the bytes are not a well-formed cursor file.
std::optional<CursorInfo> readCursorFile(std::span<const std::uint8_t> bytes);

}  // namespace platform::user

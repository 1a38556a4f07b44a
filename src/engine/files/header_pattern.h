#pragma once
// Matching of the text lines in design and object file headers, the way formatted input reads
// them: a space in the pattern matches any run of white space (also none), "%d" skips white space
// and reads an optionally signed decimal number into a signed 16-bit integer, every other
// character must match exactly. Only the start of the block has to match.
#include <cstddef>
#include <cstdint>
#include <string_view>

// Returns how many numbers were read before the pattern stopped matching (or ended). The block
// need not be terminated; nothing beyond it is read. A number that does not fit 16 bits stops the
// match there, so a hostile header cannot wrap a size into range. When the whole pattern matched
// and matchedEnd is given, it receives the offset just past the match.
int scanPattern(std::string_view block, std::string_view pattern, std::int16_t* numbers, int capacity,
                std::size_t* matchedEnd = nullptr);

/*
 * Matches header text against a small scanf-like pattern and returns how many numbers were stored.
 * A mismatch ends the scan with the count so far, so callers compare it with the count they need.
 */
#include "header_pattern.h"

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int scanPattern(std::string_view block, std::string_view pattern, std::int16_t* numbers, int capacity,
                std::size_t* matchedEnd)
{
    std::size_t at = 0;
    int read = 0;
    const auto skipSpace = [&] {
        while (at < block.size() && isSpace(block[at])) {
            ++at;
        }
    };
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        const char want = pattern[p];
        if (isSpace(want)) {
            // A space in the pattern matches any run of white space, even none: "Width=640" fits
            // "Width = %d".
            skipSpace();
            continue;
        }
        if (want == '%' && p + 1 < pattern.size() && pattern[p + 1] == 'd') {
            ++p;
            skipSpace();
            bool negative = false;
            if (at < block.size() && (block[at] == '+' || block[at] == '-')) {
                negative = block[at] == '-';
                ++at;
            }
            if (at >= block.size() || !isDigit(block[at])) {
                return read;
            }
            std::int32_t value = 0;
            while (at < block.size() && isDigit(block[at])) {
                value = value * 10 + (block[at] - '0');
                // Stopping here keeps the 32-bit value from overflowing on long digit runs. 32768
                // itself passes, for the sake of -32768; the test after the sign refuses it when
                // positive.
                if (value > 32768) {
                    return read;
                }
                ++at;
            }
            if (negative) {
                value = -value;
            }
            if (value > 32767 || read >= capacity) {
                return read;
            }
            numbers[read++] = static_cast<std::int16_t>(value);
            continue;
        }
        if (at >= block.size() || block[at] != want) {
            return read;
        }
        ++at;
    }
    // Set only when the whole pattern matched; an early return leaves it untouched.
    if (matchedEnd != nullptr) {
        *matchedEnd = at;
    }
    return read;
}

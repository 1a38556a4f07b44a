/*
 * Takes the object file names out of the settings text and builds such text from a list of names.
 * The reader cuts the bytes at line feeds and keeps the first word of each line; the writer gives
 * every name a line of its own, in the same order.
 */
#include "settings_file.h"

namespace {

bool isBlank(BYTE c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\0' || c == '\v' || c == '\f';
}

} // namespace

std::vector<std::string> SettingsFileNames(std::span<const BYTE> bytes)
{
    std::vector<std::string> names;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') {
            continue;
        }
        std::size_t wordStart = lineStart;
        while (wordStart < i && isBlank(bytes[wordStart])) {
            ++wordStart;
        }
        std::size_t wordEnd = wordStart;
        while (wordEnd < i && !isBlank(bytes[wordEnd])) {
            ++wordEnd;
        }
        // Moved on before the tests below, so that a skipped line is left behind too.
        lineStart = i + 1;
        // The length is tested first, which keeps the second byte inside the word.
        const bool comment = wordEnd - wordStart >= 2 && bytes[wordStart] == '/' && bytes[wordStart + 1] == '/';
        if (wordEnd == wordStart || comment || wordEnd - wordStart > kLongestSettingsName) {
            continue;
        }
        names.emplace_back(reinterpret_cast<const char*>(bytes.data() + wordStart), wordEnd - wordStart);
    }
    return names;
}

std::string SettingsFileBytes(const std::vector<std::string>& names)
{
    std::string bytes = "//  Three dimensional initialization file";
    bytes += "\n\n//  Object button files (in order)\n\n";
    for (const std::string& name : names) {
        bytes += name;
        bytes += '\n';
    }
    return bytes;
}

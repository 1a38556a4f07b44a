/*
 * Turns the text of the preferences file into an ordered list of names and values and back, and
 * picks the folder it belongs in. Parse passes each usable line through set, so a repeated name is
 * replaced just as a later edit would replace it. Bytes writes the list in that order; comments
 * and ignored lines are not in it, so they do not survive a rewrite.
 */
#include "preferences_file.h"

#include <algorithm>

namespace {

std::string trimmed(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, so text of blanks alone gives an empty string and not a
    // reversed range.
    const auto last =
        std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), blank).base();
    return std::string(first, last);
}

bool isAbsolute(const char* path)
{
    return path && path[0] == '/';
}

} // namespace

Preferences Preferences::Parse(std::span<const BYTE> bytes)
{
    Preferences preferences;
    std::size_t lineStart = 0;
    while (lineStart < bytes.size()) {
        std::size_t lineEnd = lineStart;
        while (lineEnd < bytes.size() && bytes[lineEnd] != '\n') {
            ++lineEnd;
        }
        const std::string line = trimmed(
            std::string(reinterpret_cast<const char*>(bytes.data() + lineStart), lineEnd - lineStart));
        // Steps over the line feed. After a last line without one this passes the end of the
        // bytes, which ends the loop.
        lineStart = lineEnd + 1;
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        const std::string name = trimmed(line.substr(0, equals));
        if (!name.empty()) {
            // Only the first '=' divides the line: "a = b=c" sets "a" to "b=c".
            preferences.set(name, trimmed(line.substr(equals + 1)));
        }
    }
    return preferences;
}

std::optional<std::string> Preferences::value(const std::string& name) const
{
    for (const auto& [key, value] : entries_) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

void Preferences::set(const std::string& name, const std::string& value)
{
    for (auto& [key, existing] : entries_) {
        if (key == name) {
            existing = value;
            return;
        }
    }
    entries_.emplace_back(name, value);
}

std::string Preferences::Bytes() const
{
    std::string bytes = "# Relivo's preferences, one name=value a line\n";
    for (const auto& [key, value] : entries_) {
        bytes += key + "=" + value + "\n";
    }
    return bytes;
}

std::string ConfigFolderFor(const char* xdgConfigHome, const char* home)
{
    // A relative or empty path counts as unset and falls through to home.
    if (isAbsolute(xdgConfigHome)) {
        return std::string(xdgConfigHome) + "/relivo";
    }
    if (isAbsolute(home)) {
        return std::string(home) + "/.config/relivo";
    }
    return {};
}

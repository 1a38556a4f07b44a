#pragma once
// Command-line parsing for relivo-cli: positional arguments, options with a value, flags, and the
// number formats the commands take (N, WxH, A,B,...).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct CommandLine {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;  // "--size" -> "560x400"
    std::set<std::string> flags;                 // "--raw"

    bool has(const std::string& option) const { return options.count(option) != 0 || flags.count(option) != 0; }
};

// Splits args into positional arguments, the options named in valued (each takes the next
// argument) and the flags. An unknown option, a missing value or a repeated option is an error,
// returned as its text.
std::optional<std::string> parseCommandLine(const std::vector<std::string>& args, const std::set<std::string>& valued,
                                            const std::set<std::string>& flags, CommandLine& out);

// A decimal integer within [low, high], the whole text.
std::optional<int> parseInt(const std::string& text, int low, int high);
// "WxH" with both parts within [low, high].
std::optional<std::pair<int, int>> parseSize(const std::string& text, int low, int high);
// count comma-separated integers, each within [low, high].
std::optional<std::vector<int>> parseList(const std::string& text, std::size_t count, int low, int high);

// Parses option into value when present; an error text when present but not valid.
std::optional<std::string> intOption(const CommandLine& line, const std::string& option, int low, int high, int& value);
std::optional<std::string> sizeOption(const CommandLine& line, const std::string& option, int low, int high,
                                      std::pair<int, int>& value);

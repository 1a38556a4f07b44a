/*
 * Sorts command-line arguments into positional arguments, options and flags, and turns option
 * texts into range-checked numbers. parseCommandLine stores values unread; intOption and
 * sizeOption later look an option up and convert its text. Lists and sizes pass each part through
 * parseInt, so they refuse what it refuses. Returned error texts use nullopt for success, while
 * the number parsers use it for failure.
 */
#include "cli_args.h"

#include <charconv>

std::optional<std::string> parseCommandLine(const std::vector<std::string>& args, const std::set<std::string>& valued,
                                            const std::set<std::string>& flags, CommandLine& out)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone - or a text such as -5 lacks the leading -- and counts as positional, so - can
        // stand where a file name is expected.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            out.positional.push_back(arg);
            continue;
        }
        if (out.has(arg)) {
            return "option " + arg + " given twice";
        }
        if (flags.count(arg) != 0) {
            out.flags.insert(arg);
        } else if (valued.count(arg) != 0) {
            if (i + 1 >= args.size()) {
                return "option " + arg + " needs a value";
            }
            // The next argument is taken whatever it looks like, even with leading dashes; ++i
            // keeps the loop from reading it again.
            out.options[arg] = args[++i];
        } else {
            return "unknown option " + arg;
        }
    }
    return std::nullopt;
}

std::optional<int> parseInt(const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a minus sign but no plus sign or leading blanks, and reports overflow as an
    // error. With 12x it stops before the x, so at != end refuses the text.
    if (text.empty() || error != std::errc{} || at != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> parseList(const std::string& text, std::size_t count, int low, int high)
{
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const auto value = parseInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start),
                                    low, high);
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string::npos) {
            break;
        }
        // After a trailing comma start equals the text's length, so the next part is empty and
        // parseInt refuses it: 1,2, fails for any count.
        start = comma + 1;
    }
    if (values.size() != count) {
        return std::nullopt;
    }
    return values;
}

std::optional<std::pair<int, int>> parseSize(const std::string& text, int low, int high)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto width = parseInt(text.substr(0, x), low, high);
    // Only the first x splits: 560x400x2 leaves 400x2 as the height, which is refused.
    const auto height = parseInt(text.substr(x + 1), low, high);
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

std::optional<std::string> intOption(const CommandLine& line, const std::string& option, int low, int high, int& value)
{
    const auto found = line.options.find(option);
    if (found == line.options.end()) {
        // An absent option is no error and leaves value alone, so the caller's default stands.
        return std::nullopt;
    }
    const auto parsed = parseInt(found->second, low, high);
    if (!parsed) {
        return option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    }
    value = *parsed;
    return std::nullopt;
}

std::optional<std::string> sizeOption(const CommandLine& line, const std::string& option, int low, int high,
                                      std::pair<int, int>& value)
{
    const auto found = line.options.find(option);
    if (found == line.options.end()) {
        return std::nullopt;
    }
    const auto parsed = parseSize(found->second, low, high);
    if (!parsed) {
        return option + " takes WxH, each from " + std::to_string(low) + " to " + std::to_string(high);
    }
    value = *parsed;
    return std::nullopt;
}

#pragma once
// The commands of relivo-cli. Each takes the arguments after its name and returns the exit code.
#include <string>
#include <vector>

namespace exit_code {
constexpr int kOk = 0;
constexpr int kUsage = 1;        // wrong arguments: usage printed
constexpr int kBadInput = 2;     // an input file could not be read (its reader's message printed)
constexpr int kGenerator = 3;    // the stereogram generator refused the request (its message printed)
constexpr int kOutputFailed = 4; // the output could not be made or written (message printed)
}  // namespace exit_code

struct Command {
    const char* name;
    const char* usage;    // the synopsis and options, printed by --help and on wrong arguments
    int (*run)(const std::vector<std::string>& args);
};

extern const Command kNewCommand;
extern const Command kRenderCommand;
extern const Command kBrushCommand;
extern const Command kImportCommand;
extern const Command kInfoCommand;
extern const Command kEditCommand;
extern const Command kAnimateCommand;
extern const Command kPrintCommand;

// Prints "relivo-cli NAME: problem" and the command's usage to stderr; returns kUsage.
int usageError(const Command& command, const std::string& problem);
// True when args ask for help; prints the usage to stdout.
bool helpRequested(const Command& command, const std::vector<std::string>& args);

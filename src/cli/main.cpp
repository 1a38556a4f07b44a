// relivo-cli: makes, imports, inspects, edits and renders Relivo designs without a display.
#include "commands.h"

#include <cstdio>
#include <cstring>

namespace {

// A command is found only through this table. The help text in printOverview is not built from it,
// so a new command needs an entry here and a line there.
const Command* const kCommands[] = {&kNewCommand, &kRenderCommand, &kBrushCommand, &kImportCommand, &kInfoCommand,
                                     &kEditCommand, &kAnimateCommand, &kPrintCommand};

void printOverview(std::FILE* out)
{
    std::fputs("usage: relivo-cli COMMAND [ARGS...]\n\n"
               "Commands:\n"
               "  new      write a new design file (flat depth, generated strip)\n"
               "  render   render a design's depth view, strip view or stereogram as BMP, PNG or raw bytes\n"
               "  brush    print a brush footprint\n"
               "  import   make a design from a grey-scale picture (PNG, PGM or BMP)\n"
               "  info     print the kind, sizes, strips and colours of a design or object file\n"
               "  edit     apply brush, knife, line and fill steps to a design\n"
               "  animate  write an animation (.rda) as an animated GIF\n"
               "  print    print the stereogram to a PDF file at exact physical size\n\n"
               "Every command takes --help.\n",
               out);
}

}  // namespace

// Returns the usage exit code as well as printing, so a command can end with the result of this
// call.
int usageError(const Command& command, const std::string& problem)
{
    std::fprintf(stderr, "relivo-cli %s: %s\n\n%s", command.name, problem.c_str(), command.usage);
    return exit_code::kUsage;
}

// Looks at each argument, whatever stands before it, so "-h" given as the value of an option also
// counts as a request for help.
bool helpRequested(const Command& command, const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(command.usage, stdout);
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv)
{
    // A missing command is an error, so the overview goes to stderr with the usage code; help that
    // was asked for goes to stdout with the success code.
    if (argc < 2) {
        printOverview(stderr);
        return exit_code::kUsage;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printOverview(stdout);
        return exit_code::kOk;
    }
    for (const Command* command : kCommands) {
        if (std::strcmp(argv[1], command->name) == 0) {
            // The program name and the command name are left out: "relivo-cli info x" gives {"x"},
            // and "relivo-cli info" gives an empty list.
            const std::vector<std::string> args(argv + 2, argv + argc);
            // Asked before run, so a command line that contains a help flag does none of the
            // command's work.
            if (helpRequested(*command, args)) {
                return exit_code::kOk;
            }
            return command->run(args);
        }
    }
    std::fprintf(stderr, "relivo-cli: unknown command %s\n\n", argv[1]);
    printOverview(stderr);
    return exit_code::kUsage;
}

#pragma once
// Runs the built relivo-cli and captures its exit code, standard output and standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string quoted(const std::string& arg)
{
    std::string q = "'";
    for (char c : arg) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

// shellPrefix goes before the command in the shell (limits, a time-out); input, when given, is the
// file standard input reads.
inline CliResult runCli(const std::vector<std::string>& args, const std::string& shellPrefix = "",
                        const std::string& input = "")
{
    // CTest runs test cases in parallel processes, so each process has its own capture files.
    const std::string id = std::to_string(getpid());
    const std::string out = testing::TempDir() + "cli_stdout_" + id;
    const std::string err = testing::TempDir() + "cli_stderr_" + id;
    std::string command = shellPrefix + " " + quoted(RELIVO_CLI);
    for (const std::string& arg : args) {
        command += " " + quoted(arg);
    }
    command += " >" + quoted(out) + " 2>" + quoted(err);
    if (!input.empty()) {
        command += " <" + quoted(input);
    }
    const int status = std::system(command.c_str());
    CliResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readWhole(out);
    result.err = readWhole(err);
    return result;
}

inline std::string tempPath(const std::string& name) { return testing::TempDir() + name; }

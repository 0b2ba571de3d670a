#pragma once
// Process: starts another program directly, without a shell, so no argument is ever read as a
// command. A command line is split into words as a shell would (quotes and backslashes), with
// nothing expanded.

#include <string>
#include <string_view>
#include <vector>

namespace kesh {

class Process {
public:
    // Starts `program` (looked up on PATH when it has no '/') with `arguments`, in
    // `workingDirectory` when not empty. When `waitForExit`: the exit code (128 + signal when
    // killed); otherwise 0 once started. -1 when it could not be started (logged).
    static int Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingDirectory = "",
                   bool waitForExit = true);
    // As Run, without logging: -1 with `error` set ("<reason>") when the program could not be
    // started, so callers can say what they were trying to do.
    static int Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingDirectory,
                     bool waitForExit, std::string* error);
    static std::vector<std::string> SplitArguments(std::string_view commandLine);
};

}  // namespace kesh

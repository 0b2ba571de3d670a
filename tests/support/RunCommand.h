#pragma once
// RunCommand: runs a shell command line for the end-to-end tests and collects what it prints.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kesh::test {

struct CommandResult {
    bool started = false;
    std::string output;  // standard output (add " 2>&1" to the line for the errors too)
    int exitCode = -1;   // -1 unless it exited normally
    bool signalled = false;
};

inline CommandResult RunCommand(const std::string& commandLine) {
    CommandResult r;
    FILE* p = popen(commandLine.c_str(), "r");
    if (!p) return r;
    r.started = true;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int status = pclose(p);
    r.signalled = status != -1 && WIFSIGNALED(status);
    r.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace kesh::test

/*
 * Splits a command line into words and starts a child process from a program and its arguments,
 * either waiting for its exit code or leaving it to run.
 */
#include "engine/platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Debug.h"

extern char** environ;

namespace kesh {

// Quotes group blanks and vanish from the word, so a"b c"d gives "ab cd"; inWord lets "" yield an
// empty word, which an empty `word` alone could not show.
std::vector<std::string> Process::SplitArguments(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inQuotes = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

int Process::Run(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& workingDirectory, bool waitForExit) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    pid_t pid = 0;
    // rc is the error number itself, since posix_spawnp does not report through errno.
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Debug::LogError("cannot start " + program + ": " + std::strerror(rc));
        return -1;
    }
    if (!waitForExit) {
        // The thread reaps the child, which would otherwise stay a zombie after it ends.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return 0;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell's convention: a child killed by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace kesh

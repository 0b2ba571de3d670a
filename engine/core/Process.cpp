/*
 * Splits command lines into words and starts programs through posix_spawnp, which gets each
 * argument as a separate string. Run is Start plus logging. Start either waits and turns the wait
 * status into an exit code, or leaves the wait to a detached thread and returns at once.
 */
#include "engine/core/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Debug.h"

// POSIX leaves this declaration to the program; passing it on gives the child our environment.
extern char** environ;

namespace kesh {

// As a shell splits words, without expanding anything: blanks separate words; single quotes keep
// everything up to the next one; double quotes group a word, where a backslash escapes only
// '"', '\\', '$' and '`'; outside quotes a backslash keeps the next character as it is.
std::vector<std::string> Process::SplitArguments(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    enum class Quote { None, Single, Double } quote = Quote::None;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        bool hasNext = i + 1 < line.size();
        if (quote == Quote::Single) {
            if (c == '\'')
                quote = Quote::None;
            else
                word += c;
        } else if (quote == Quote::Double) {
            if (c == '"')
                quote = Quote::None;
            else if (c == '\\' && hasNext && std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos)
                word += line[++i];
            else
                word += c;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            // Set before the character is looked at, so an opening quote alone starts a word: a ""
            // b gives three words, the second empty.
            inWord = true;
            if (c == '\'')
                quote = Quote::Single;
            else if (c == '"')
                quote = Quote::Double;
            else if (c == '\\' && hasNext)
                word += line[++i];
            else
                word += c;
        }
    }
    // The last word has no blank after it to push it; an unclosed quote also ends here, with its
    // text kept.
    if (inWord) words.push_back(word);
    return words;
}

int Process::Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingDirectory,
                 bool waitForExit) {
    std::string error;
    int code = Start(program, arguments, workingDirectory, waitForExit, &error);
    if (code == -1 && !error.empty()) Debug::LogError("cannot start " + program + ": " + error);
    return code;
}

int Process::Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingDirectory,
                   bool waitForExit, std::string* error) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    // The list must end in null. Its pointers borrow from the caller's strings, which outlive the
    // spawn call.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory in the child alone; ours stays as it is.
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns its error number instead of setting errno.
    if (rc != 0) {
        if (error) *error = std::strerror(rc);
        return -1;
    }
    if (!waitForExit) {
        // Reaped off the caller's thread: some programs (a desktop's URL opener) keep running.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return 0;
    }
    int status = 0;
    // A signal handler can interrupt the wait before the child has ended, so it is tried again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit code lies in 0..255, so it can't be mistaken for the -1 of a failed start. A child
    // killed by signal 9 gives 137.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace kesh

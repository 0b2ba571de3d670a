/*
 * Turns the command line into options, then prints usage, reports an error or runs the game.
 */
#include <cstdio>

#include "app/GameApp.h"
#include "engine/core/Registration.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kesh::AppOptions options = kesh::ParseOptions(args);
    // Help combined with a bad option falls through to the error branch and exit code 2.
    if (options.help && options.error.empty()) {
        std::fputs(kesh::UsageText().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", options.error.c_str(), kesh::UsageText().c_str());
        return 2;
    }
    kesh::RegisterLinkedTypes();
    return kesh::RunGame(options);
}

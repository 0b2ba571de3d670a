// The engine's internals stay private behind EngineAccess: no engine header declares an
// Internal_ member (or a member it calls engine-internal) where anyone may reach it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

struct Body {
    int depth;      // brace depth inside the class body
    bool isPublic;  // the access in force
};

// "file:line: text" for every Internal_ declaration or engine-internal note in a public part of a
// class, in one header's text. A rough reader: it knows class heads, access labels and braces.
std::vector<std::string> PublicInternals(const std::string& name, std::istream& in) {
    static const std::regex head(R"(^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+\w+[^;]*$)");
    static const std::regex access(R"(^\s*(public|protected|private)\s*:)");
    // A declared name follows a type or a specifier, not a member access; bodies are not read.
    static const std::regex internal(R"((?:^|[\s*&])Internal_\w+\s*[(;={]|[Ee]ngine-internal)");
    std::vector<std::string> found;
    std::vector<Body> bodies;
    int depth = 0;
    bool pendingHead = false, pendingPublic = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (std::regex_search(line, m, head)) {
            pendingHead = true;
            pendingPublic = m[1] == "struct";
        }
        if (std::regex_search(line, m, access) && !bodies.empty() && bodies.back().depth == depth)
            bodies.back().isPublic = m[1] == "public";
        bool atBody = !bodies.empty() && bodies.back().depth == depth;
        std::string declared = line.substr(0, line.find('{'));
        if (atBody && bodies.back().isPublic && std::regex_search(declared, internal))
            found.push_back(name + ":" + std::to_string(number) + ": " + line);
        for (char c : line) {
            if (c == '{') {
                ++depth;
                if (pendingHead) bodies.push_back({depth, pendingPublic});
                pendingHead = false;
            } else if (c == '}') {
                if (!bodies.empty() && bodies.back().depth == depth) bodies.pop_back();
                --depth;
            }
        }
        if (line.find(';') != std::string::npos && line.find('{') == std::string::npos) pendingHead = false;
    }
    return found;
}

TEST(EngineAccess, ReaderFindsPublicInternalsOnly) {
    struct Case {
        const char* text;
        size_t expected;
    } cases[] = {
        {"class A {\npublic:\n    void Internal_Tick();\n};\n", 1},
        {"struct B {\n    int Internal_count = 0;\n};\n", 1},
        {"class C {\n    void Internal_Tick();\n};\n", 0},
        {"class D {\npublic:\n    void Run();\nprivate:\n    friend struct EngineAccess;\n    void Internal_Tick();\n};\n", 0},
        {"class E {\npublic:\n    // Engine-internal.\n    int owner = 0;\n};\n", 1},
        {"class F {\npublic:\n    void Run() {\n        Internal_Tick();\n    }\n};\n", 0},
        {"class H {\npublic:\n    H(const H& o) : n(o.Internal_Count()) {}\n    void Run() { Internal_Tick(); }\n};\n", 0},
        {"class J {\npublic:\n    static inline int Internal_hook = 0;\n    const int& Internal_Ref() const;\n};\n", 2},
        {"template <class T>\nclass G {\nprotected:\n    void Internal_Tick();\npublic:\n    void Run();\n};\n", 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(PublicInternals("case.h", in).size(), c.expected) << c.text;
    }
}

TEST(EngineAccess, NoEngineHeaderShowsItsInternals) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceDir() / "engine")) {
        if (entry.path().extension() != ".h" || entry.path().filename() == "EngineAccess.h") continue;
        std::ifstream in(entry.path());
        for (std::string& f : PublicInternals(entry.path().lexically_relative(test::SourceDir()).string(), in))
            found.push_back(std::move(f));
    }
    std::string shown;
    for (const std::string& f : found) shown += f + "\n";
    EXPECT_TRUE(found.empty()) << "make these private and reach them through EngineAccess:\n" << shown;
}

}  // namespace
}  // namespace kesh

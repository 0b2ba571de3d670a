// After RegisterLinkedTypes every type the tree defines with KESH_TYPE / KESH_TYPE_NAMED is in the
// registry, every engine module is registered and every resource loader is in place: a type left
// out of its library's registration function fails here instead of going missing at run time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Registration.h"
#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

struct Found {
    std::string name;   // as the registry knows it
    std::string where;  // file:line
};

// Every match of `pattern` in the library and program sources; `name` makes the expected name
// from the match.
template <class Name>
std::vector<Found> Scan(const std::regex& pattern, Name name) {
    std::vector<Found> found;
    for (const char* root : {"engine", "framework", "game", "kits", "app"}) {
        std::filesystem::path folder = test::SourceDir() / root;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it) {
                int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + it->position(), '\n'));
                std::string file = std::filesystem::relative(entry.path(), test::SourceDir()).string();
                found.push_back({name(*it), file + ":" + std::to_string(line)});
            }
        }
    }
    return found;
}

TEST(Registration, EveryDefinedTypeIsRegistered) {
    const std::regex plain(R"(^KESH_TYPE\(\s*([^)]+?)\s*\))", std::regex::multiline);
    const std::regex named(R"(^KESH_TYPE_NAMED\(\s*[^,]+?\s*,\s*"([^"]+)\"\s*\))", std::regex::multiline);
    auto types = Scan(plain, [](const std::smatch& m) { return detail::NormaliseTypeName(m[1].str()); });
    auto namedTypes = Scan(named, [](const std::smatch& m) { return m[1].str(); });
    types.insert(types.end(), namedTypes.begin(), namedTypes.end());
    ASSERT_GT(types.size(), 200u) << "the scan found too few types";
    for (const auto& t : types)
        EXPECT_NE(TypeRegistry::Get().Find(t.name), nullptr)
            << t.where << ": " << t.name << " is not registered; list it in its library's Registration.cpp";
}

TEST(Registration, EveryModuleAndLoaderIsRegistered) {
    const std::regex module(R"(RegisterModule\(\s*(?:EngineModule\s*)?\{\s*"([^"]+)\")");
    auto modules = Scan(module, [](const std::smatch& m) { return m[1].str(); });
    ASSERT_GE(modules.size(), 10u);
    const std::vector<std::string> names = Engine::ModuleNames();
    for (const auto& m : modules)
        EXPECT_EQ(std::count(names.begin(), names.end(), m.name), 1)
            << m.where << ": module " << m.name << " is not registered exactly once";

    const std::regex loader(R"(RegisterLoader\(\s*([A-Za-z_:]+)::StaticType\(\))");
    auto loaders = Scan(loader, [](const std::smatch& m) { return detail::NormaliseTypeName(m[1].str()); });
    ASSERT_GE(loaders.size(), 5u);
    const std::vector<const TypeInfo*> types = Resources::LoaderTypes();
    for (const auto& l : loaders)
        EXPECT_TRUE(std::any_of(types.begin(), types.end(), [&](const TypeInfo* t) { return t->name == l.name; }))
            << l.where << ": no resource loader for " << l.name;
}

// A class that keeps its run's state in a nested RunData (read through RunState::Get<RunData>)
// registers it, so that it is made with the others in layer order; a template's state joins on
// first use and is not listed.
TEST(Registration, EveryRunStateOfAClassIsRegistered) {
    const std::regex head(R"(^(?:class|struct) ([A-Za-z_]\w*)\b)");
    const std::regex read(R"(static RunData& Run\(\) \{ return (?:kesh::)?RunState::Get<RunData>\(\); \})");
    const std::vector<std::string> names = RunState::Names();
    int classes = 0;
    for (const char* root : {"engine", "framework", "game", "kits"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceDir() / root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string line, previous, owner;
            bool isTemplate = false;
            for (int number = 1; std::getline(in, line); ++number, previous = line) {
                std::smatch m;
                if (std::regex_search(line, m, head) && !line.ends_with(";")) {
                    owner = m[1].str();
                    isTemplate = previous.starts_with("template");
                }
                if (!std::regex_search(line, read) || isTemplate) continue;
                ++classes;
                // The mangled name of Owner::RunData holds "<length>Owner7RunData".
                std::string key = std::to_string(owner.size()) + owner + "7RunData";
                EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(key) != std::string::npos; }))
                    << std::filesystem::relative(entry.path(), test::SourceDir()).string() << ":" << number << ": " << owner
                    << "::RunData is not registered; list it in its library's Registration.cpp";
            }
        }
    }
    EXPECT_GE(classes, 40);
}

TEST(Registration, RegisteringAgainChangesNothing) {
    const size_t types = TypeRegistry::Get().All().size();
    const std::vector<std::string> modules = Engine::ModuleNames();
    const std::vector<std::string> libraries = TypeRegistry::Get().Libraries();
    ASSERT_FALSE(libraries.empty());
    RegisterLinkedTypes();
    EXPECT_EQ(TypeRegistry::Get().All().size(), types);
    EXPECT_EQ(Engine::ModuleNames(), modules);
    EXPECT_EQ(TypeRegistry::Get().Libraries(), libraries);
}

}  // namespace
}  // namespace kesh

// Every placeable type of the game's world, progression and screens libraries is used by some
// bundled content, or is named in tests/content/UnusedGameTypes.txt with the reason it stays unused.
// Content names a type as a component of an object, as the "type" of a settings asset, or as the
// "$type" of a record; records held by value and types that cannot be made (abstract) are never
// named, so they are not counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/JsonIO.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

namespace fs = std::filesystem;

// The folders whose types the content must reach.
constexpr const char* CoveredLibraries[] = {"game/world", "game/progression", "game/screens"};

// Type name -> the source line that defines it.
std::map<std::string, std::string> DefinedTypes(const fs::path& root) {
    const std::regex plain(R"(^KESH_TYPE\(\s*([^)]+?)\s*\))", std::regex::multiline);
    const std::regex named(R"(^KESH_TYPE_NAMED\(\s*[^,]+?\s*,\s*"([^"]+)\"\s*\))", std::regex::multiline);
    std::map<std::string, std::string> found;
    for (const char* library : CoveredLibraries) {
        for (const auto& entry : fs::recursive_directory_iterator(root / library)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            const std::string source = FileRead::Text(entry.path().string()).value.value_or("");
            auto add = [&](const std::regex& pattern, bool normalise) {
                for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it) {
                    int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + it->position(), '\n'));
                    std::string name = normalise ? detail::NormaliseTypeName((*it)[1].str()) : (*it)[1].str();
                    found[name] = fs::relative(entry.path(), root).string() + ":" + std::to_string(line);
                }
            };
            add(plain, true);
            add(named, false);
        }
    }
    return found;
}

// A type content can name: a component or settings asset that can be made.
bool Placeable(const TypeInfo& type) {
    return type.factory && (type.isComponent || type.IsA(ScriptableObject::StaticType()));
}

// The type names one document uses: components of its objects, its own settings type, "$type"s.
void CollectTypes(const Json& j, bool isComponent, std::set<std::string>& out, int depth = 0) {
    if (depth > JsonIO::MaxDepth) return;
    if (j.is_array()) {
        for (const auto& item : j) CollectTypes(item, isComponent, out, depth + 1);
        return;
    }
    if (!j.is_object()) return;
    if (isComponent) {
        if (auto t = j.find("type"); t != j.end() && t->is_string()) out.insert(t->get<std::string>());
    }
    if (auto t = j.find("$type"); t != j.end() && t->is_string()) out.insert(t->get<std::string>());
    for (const auto& [key, value] : j.items()) CollectTypes(value, key == "components", out, depth + 1);
}

std::set<std::string> TypesOfDocument(const Json& doc) {
    std::set<std::string> out;
    if (doc.is_object())
        if (auto t = doc.find("type"); t != doc.end() && t->is_string()) out.insert(t->get<std::string>());
    CollectTypes(doc, false, out);
    return out;
}

// Type name -> the first content file that uses it.
std::map<std::string, std::string> UsedTypes(const fs::path& content) {
    std::map<std::string, std::string> used;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        JsonReadResult read = JsonIO::ParseFile(entry.path().string());
        if (!read) continue;
        for (const std::string& name : TypesOfDocument(*read.json))
            used.emplace(name, fs::relative(entry.path(), content).string());
    }
    return used;
}

struct Listed {
    std::string reason;
    int line = 0;
};

// "Type  reason" lines; '#' starts a comment line. A line without a reason is kept with an empty one.
std::map<std::string, Listed> ReadAllowList(const std::string& text) {
    std::map<std::string, Listed> listed;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        size_t end = line.find_first_of(" \t", start);
        std::string name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string reason;
        if (end != std::string::npos) {
            size_t from = line.find_first_not_of(" \t", end);
            if (from != std::string::npos) reason = line.substr(from);
        }
        listed[name] = {reason, number};
    }
    return listed;
}

// Every fault of the comparison, one line each, in name order.
std::vector<std::string> CoverageFaults(const std::set<std::string>& placeable, const std::map<std::string, std::string>& used,
                                        const std::map<std::string, Listed>& listed) {
    std::vector<std::string> faults;
    for (const std::string& name : placeable) {
        bool isUsed = used.count(name) > 0;
        auto l = listed.find(name);
        if (!isUsed && l == listed.end())
            faults.push_back(name + ": no content uses it; place it in the sample content or list it with its reason");
        else if (isUsed && l != listed.end())
            faults.push_back("line " + std::to_string(l->second.line) + ": " + name + " is listed but " + used.at(name) + " uses it");
    }
    for (const auto& [name, l] : listed) {
        if (!placeable.count(name))
            faults.push_back("line " + std::to_string(l.line) + ": " + name + " is not a placeable type of the game any more");
        else if (l.reason.empty())
            faults.push_back("line " + std::to_string(l.line) + ": " + name + " has no reason");
    }
    return faults;
}

TEST(ContentCoverage, DocumentTypesComeFromComponentsSettingsAndRecords) {
    // A callback's "type" names the component it calls, not one placed; a status's "type" and a
    // field called "type" are values.
    const Json doc = Json::parse(R"({
        "type": "SettingsKind",
        "objects": [{"components": [{"type": "Outer", "fields": {"type": "NotAType", "statusParams": [{"type": "GameStatus", "id": "a"}],
                                      "onClick": [{"type": "Callee", "method": "Go"}]}}],
                     "children": [{"components": [{"type": "Inner"}],
                                   "children": [{"components": [{"type": "Deep", "fields": {"rule": {"$type": "Rule"}}}]}]}]}]
    })");
    EXPECT_EQ(TypesOfDocument(doc), (std::set<std::string>{"Deep", "Inner", "Outer", "Rule", "SettingsKind"}));
}

TEST(ContentCoverage, ComparisonNamesUnusedStaleAndUnexplainedTypes) {
    const std::map<std::string, Listed> listed =
        ReadAllowList("# comment\n\nListedUnused   editor tool\nListedUsed  used by code only\nGone  was removed\nBare\n");
    EXPECT_EQ(listed.at("ListedUnused").reason, "editor tool");
    const std::set<std::string> placeable{"Used", "Unused", "ListedUnused", "ListedUsed", "Bare"};
    const std::map<std::string, std::string> used{{"Used", "Scenes/A.json"}, {"ListedUsed", "Scenes/B.json"}};
    EXPECT_EQ(CoverageFaults(placeable, used, listed),
              (std::vector<std::string>{"line 4: ListedUsed is listed but Scenes/B.json uses it",
                                        "Unused: no content uses it; place it in the sample content or list it with its reason",
                                        "line 6: Bare has no reason",
                                        "line 5: Gone is not a placeable type of the game any more"}));
}

TEST(ContentCoverage, EveryGameTypeIsUsedByContentOrListed) {
    const fs::path root = SourceDir();
    const std::map<std::string, std::string> defined = DefinedTypes(root);
    ASSERT_GT(defined.size(), 200u) << "the scan found too few game types";
    std::set<std::string> placeable;
    for (const auto& [name, where] : defined) {
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        ASSERT_NE(type, nullptr) << where << ": " << name << " is not registered";
        if (Placeable(*type)) placeable.insert(name);
    }
    const std::map<std::string, std::string> used = UsedTypes(root / "content");
    const auto listFile = root / "tests/content/UnusedGameTypes.txt";
    auto listText = FileRead::Text(listFile.string());
    ASSERT_TRUE(listText) << listText.error;
    for (const std::string& fault : CoverageFaults(placeable, used, ReadAllowList(*listText.value)))
        ADD_FAILURE() << "UnusedGameTypes.txt: " << fault;
}

}  // namespace
}  // namespace kesh::test

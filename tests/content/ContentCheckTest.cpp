// Every name the bundled content gives names something the content holds: statuses, audio ids
// and their clips, templates, screens, localisation ids, scenes, years, sprites and skeletons.
// Names come from component fields of scenes, templates and settings assets, from the tables in
// Resources/Config and from the input scripts. A new kind of reference is one row of `rules`
// (a component field) or one more source in `CollectTables`.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FileRead.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "framework/tables/CSV.h"
#include "game/progression/TMPParserTranser.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives an empty string, so searches in it simply find nothing.
std::string ReadText(const fs::path& file) { return FileRead::Text(file.string()).value.value_or(""); }

// The kind picks both the lookup in Holds and the word in the report. A new kind needs a case in
// each: without one Holds returns false and every reference of that kind is reported, under the
// name "?".
enum class Kind { Status, Audio, AudioClip, Template, Screen, Localisation, Scene, Year, Sprite, Skeleton, Material };

// These words open the report lines, and the expected lines of FindsEachKindOfDanglingName begin
// with them, so a change here has to be made there too.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Status:
            return "status";
        case Kind::Audio:
            return "audio id";
        case Kind::AudioClip:
            return "audio clip";
        case Kind::Template:
            return "template";
        case Kind::Screen:
            return "screen";
        case Kind::Localisation:
            return "localisation id";
        case Kind::Scene:
            return "scene";
        case Kind::Year:
            return "year";
        case Kind::Sprite:
            return "sprite";
        case Kind::Skeleton:
            return "skeleton";
        case Kind::Material:
            return "material";
    }
    return "?";
}

// A field that names something: in components of `type` ("*": any), every value under a key
// `key` at any depth of the fields; with `method`, only in a bound call to that method. `prefix`
// is put before the name (clips of the audio settings live under "Audios/"). A `required` field
// left empty is a fault too.
struct Rule {
    // Compared with the "type" of the component that owns the fields, not with a "type" inside a
    // nested value such as a status object.
    const char* type;
    const char* key;
    Kind kind;
    // Compared with the "method" that stands beside the key in the same object. The empty default
    // turns the condition off.
    const char* method = "";
    // For a status this also chooses how the value is read: with no prefix it is a {"type", "id"}
    // object, with one it is a plain id, so "1909B-1" under "Diary:" becomes "Diary:1909B-1".
    const char* prefix = "";
    // Only an empty string in a field that is present counts; a field left out of the document is
    // not visited at all.
    bool required = false;
};

// Each row is tried for each key, with no stop at the first match, so several rows may share a
// key. The two "arg" rows rely on this: {"method": "OpenWindow", "arg": "Letter"} gives the screen
// Letter, while the EnterYearNamed row passes over it.
const Rule rules[] = {
    {"*", "audioId", Kind::Audio},
    {"*", "audioId1", Kind::Audio},
    {"*", "audioId2", Kind::Audio},
    {"*", "clickAudioId", Kind::Audio},
    {"*", "tipAudioId", Kind::Audio},
    {"*", "upAudioId", Kind::Audio},
    {"*", "openAudioId", Kind::Audio},
    {"*", "closeAudioId", Kind::Audio},
    {"*", "pageAudioId", Kind::Audio},
    {"*", "bgmId", Kind::Audio},
    {"AudioSystemSetting", "matchAudioId", Kind::Audio},
    {"AudioSystemSetting", "audioPath", Kind::AudioClip, "", "Audios/"},
    {"AudioSystemSetting", "randomAudios", Kind::AudioClip, "", "Audios/"},
    {"AudioSource", "clip", Kind::AudioClip},
    {"*", "statusParam", Kind::Status},
    {"*", "statusParams", Kind::Status},
    {"*", "gameStatusParam", Kind::Status},
    {"*", "negationGameStatusParam", Kind::Status},
    {"*", "gameStatus", Kind::Status},
    {"*", "status", Kind::Status},
    {"world.SetDiaryAction", "diaryId", Kind::Status, "", "Diary:"},
    {"world.SurveyAction", "surveyID", Kind::Status, "", "Survey:"},
    {"world.MiniGameAction", "miniGameID", Kind::Status, "", "MiniGame:"},
    {"world.PropItemAction", "propItemId", Kind::Status, "", "PropItem:"},
    {"world.MiniGameUnlockMotionAction", "propItemId", Kind::Status, "", "PropItem:"},
    {"world.AchievementUnlockAction", "id", Kind::Status, "", "Achievement:"},
    {"world.YearAction", "yearId", Kind::Year},
    {"KeshManager", "camreaFadePrefab", Kind::Template},
    {"KeshManager", "darkPrefab", Kind::Template},
    {"ScreenHost", "darkPrefab", Kind::Template},
    {"DrawLine", "lineInstance", Kind::Template},
    {"Examle_LobbyView", "roomListPrefab", Kind::Template},
    {"ExampleSaveSlot", "slotItem", Kind::Template},
    {"ShipInstaceList", "cellTemplate", Kind::Template},
    {"TouchEffect", "instance", Kind::Template},
    {"KeshSetting", "menuView", Kind::Screen},
    {"KeshSetting", "gameView", Kind::Screen},
    {"demo.MotionsDemo", "firstView", Kind::Screen},
    {"demo.ScreensDemo", "firstView", Kind::Screen},
    {"demo.ScreensDemo", "autoOpenWindow", Kind::Screen},
    {"WindowOpenEvent", "windowName", Kind::Screen},
    {"world.WindowAction", "screenName", Kind::Screen},
    {"*", "arg", Kind::Screen, "OpenWindow"},
    {"*", "arg", Kind::Year, "EnterYearNamed"},
    {"LocalizationLabel", "key", Kind::Localisation},
    {"UI_CurtainCallView", "namelist", Kind::Localisation},
    {"world.SetDiaryAction", "tipId", Kind::Localisation},
    {"RichTagSettings", "localizeId", Kind::Localisation},
    {"demo.DemoTour", "scenes", Kind::Scene},
    {"GotoLevelTrigger", "level", Kind::Scene, "", "", true},
    {"SceneSequence", "additiveScenes", Kind::Scene},
    {"world.LevelAction", "nextSceneName", Kind::Scene, "", "Level"},
    {"world.LevelAction", "nextChapterName", Kind::Scene, "", "Level"},
    {"KeshSetting", "firstScene", Kind::Scene},
    {"KeshSetting", "mainScene", Kind::Scene},
    {"KeshSetting", "gameScene", Kind::Scene},
    {"SpriteRenderer", "sprite", Kind::Sprite},
    {"Image", "sprite", Kind::Sprite},
    {"Light2D", "lightCookieSprite", Kind::Sprite},
    {"SpriteRenderer", "material", Kind::Material},
    {"SkeletonGraphic", "skeletonDataAsset", Kind::Skeleton},
    {"WorldSkeleton", "skeletonDataAsset", Kind::Skeleton},
};

struct Reference {
    Kind kind;
    // The name with its prefix already in place. Empty only for a required field that was left
    // blank, which DanglingNames reports without a lookup.
    std::string name;
    // File and path inside it, or table and row key; used for the report alone.
    std::string where;
};

// What the content holds, read from one content folder.
class ContentIndex {
public:
    // The parameter hides the member and has been moved from by the time the body runs, so the
    // body reads `this->root`. The tables are loaded once here, and the lookups in Holds then work
    // on these sets.
    explicit ContentIndex(fs::path root) : root(std::move(root)) {
        Json audio = ParseOrNull(this->root / "Resources/AudioSystemSetting.json");
        if (audio.is_object())
            for (const Json& param : audio["fields"].value("audioParams", Json::array())) audioIds.insert(param.value("audioId", ""));
        CSV languages = Table("language");
        for (const CSVRow& row : languages.LineDatas()) {
            const std::string* file = row.Find("file");
            // Taking the reference creates the language's entry even when its table turns out to
            // be missing. Its set then stays empty, so ids are reported as lacking in that
            // language besides the line about the missing file.
            std::set<std::string>& ids = texts[row.Key()];
            if (!file || !fs::exists(this->root / "Resources/Config" / (*file + ".csv"))) {
                missingTextTables.push_back(row.Key());
                continue;
            }
            CSV textTable = Table(*file);
            for (const CSVRow& text : textTable.LineDatas()) ids.insert(text.Key());
        }
        // A levelVO cell lists years separated by ';', each with parts separated by '#'. From
        // "1908#a#Level1908B#1;1909#b#Level1909B#1;" in row C1-S1-B come Level1908B and
        // Level1909B, both mapped to C1-S1-B.
        for (const char* table : {"ChapterB", "ChapterG"}) {
            CSV chapters = Table(table);
            for (const CSVRow& row : chapters.LineDatas()) {
                const std::string* cell = row.Find("levelVO");
                for (const std::string& year : Split(cell ? *cell : "", ';')) {
                    std::vector<std::string> parts = Split(year, '#');
                    // Shorter entries have no third part and are passed over. If two chapters list
                    // the same year, the one read later replaces the earlier.
                    if (parts.size() > 2) years[parts[2]] = row.Key();
                }
            }
        }
        // Kinds that share a table each get a set of their own: PropItem, PropItemGet and
        // PropItemUse all hold the row keys of item.
        for (const auto& [kind, table] : statusTables) {
            CSV rows = Table(table);
            for (const CSVRow& row : rows.LineDatas()) statusIds[kind].insert(row.Key());
        }
    }

    CSV Table(const std::string& name) const {
        fs::path file = root / "Resources/Config" / (name + ".csv");
        CSV csv;
        // A table without a file stays empty, so callers can loop over its rows without a test.
        // The small test folder relies on this, as it writes no ChapterG table.
        if (fs::exists(file)) csv.Init(ReadText(file));
        return csv;
    }

    // Whether the name exists; `why` says where it was looked for when it does not.
    bool Holds(const Reference& ref, std::string& why) const {
        // The reason is filled in before the result is known, so `why` means something only when
        // the answer is false.
        switch (ref.kind) {
            case Kind::Audio:
                why = "no audio id of AudioSystemSetting";
                return audioIds.contains(ref.name);
            case Kind::AudioClip:
                return Resolves(ref.name, AudioClip::StaticType(), why);
            case Kind::Template:
                return Resolves(ref.name, GameObject::StaticType(), why);
            case Kind::Sprite:
                return Resolves(ref.name, Sprite::StaticType(), why);
            case Kind::Skeleton:
                return Resolves(ref.name, SkeletonDataAsset::StaticType(), why);
            case Kind::Material:
                return Resolves(ref.name, Material::StaticType(), why);
            // Either folder will do. Resolves overwrites its last argument, so the two lookups get
            // a string of their own and the message that names both folders survives.
            case Kind::Screen: {
                std::string unused;
                why = "no template under Views or Windows";
                return Resolves("Views/" + ref.name, GameObject::StaticType(), unused) ||
                       Resolves("Windows/" + ref.name, GameObject::StaticType(), unused);
            }
            case Kind::Scene:
                why = "no file Scenes/" + ref.name + ".json";
                return fs::exists(root / "Scenes" / (ref.name + ".json"));
            case Kind::Year:
                why = "no year of the chapter tables";
                return years.contains(ref.name);
            // The id has to be in every language's table, and the message lists each language that
            // lacks it. In the small test "bye" is in the English table only, so the reason ends
            // in "table of Chinese".
            case Kind::Localisation: {
                std::string lacking;
                for (const auto& [language, ids] : texts)
                    if (!ids.contains(ref.name)) lacking += " " + language;
                why = "not in the text table of" + lacking;
                return lacking.empty();
            }
            case Kind::Status: {
                // Only the first colon separates, so an id may itself contain colons.
                // "PropItemGet:P3" splits into PropItemGet and P3.
                size_t colon = ref.name.find(':');
                std::string type = ref.name.substr(0, colon), id = ref.name.substr(colon + 1);
                // Years have no table in statusTables; their names come from the levelVO cells of
                // the chapters.
                if (type == "Year") {
                    why = "no year of the chapter tables";
                    return years.contains(id);
                }
                auto table = statusTables.find(type);
                if (table == statusTables.end()) return true;  // a kind with no table of ids
                why = "no row of Config/" + table->second;
                return statusIds.at(type).contains(id);
            }
        }
        return false;
    }

    // The year's chapter, for the check that its scene holds it.
    const std::map<std::string, std::string>& Years() const { return years; }
    const std::vector<std::string>& MissingTextTables() const { return missingTextTables; }
    const std::map<std::string, std::set<std::string>>& Texts() const { return texts; }

    // Empty parts between separators are kept, while an empty last part is dropped: "a;;b" gives
    // "a", "" and "b", "a;" gives just "a", and an empty text gives no parts.
    static std::vector<std::string> Split(const std::string& text, char separator) {
        std::vector<std::string> parts;
        std::string part;
        for (char c : text) {
            if (c == separator) {
                parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        if (!part.empty()) parts.push_back(part);
        return parts;
    }

    // An unreadable file gives null, and text that is not valid JSON gives a discarded value
    // instead of an exception. Neither is an object or an array, so the walkers return at once.
    static Json ParseOrNull(const fs::path& file) {
        FileContent<std::string> text = FileRead::Text(file.string());
        return text ? Json::parse(*text.value, nullptr, false) : Json();
    }

private:
    // Resources::FindFile is not given `root`, so the tests call UseContent with the same folder
    // before they build an index. The type is passed along with the path, so a lookup asks for one
    // type of resource.
    bool Resolves(const std::string& path, const TypeInfo& type, std::string& why) const {
        why = "no resource of that path";
        return !Resources::FindFile(path, type).empty();
    }

    // Which table lists the ids of a status kind.
    const std::map<std::string, std::string> statusTables = {
        {"GameStatus", "gameStatus"},   {"Diary", "diary"},   {"Survey", "survey"},     {"PropItemGet", "item"},
        {"PropItemUse", "item"},        {"PropItem", "item"}, {"MiniGame", "minigame"}, {"MiniGameWindow", "minigame"},
        {"Achievement", "achievement"},
    };

    fs::path root;
    std::set<std::string> audioIds;
    // Language key to the text ids of its table. LanguagesShareTheirIds compares these sets with
    // each other.
    std::map<std::string, std::set<std::string>> texts;
    std::vector<std::string> missingTextTables;
    // Year name to the key of the chapter that lists it, such as Level1908B to C1-S1-B.
    std::map<std::string, std::string> years;
    std::map<std::string, std::set<std::string>> statusIds;
};

// A status object {"type", "id"} as "type:id"; the default kind is a game status.
void AddStatus(const Json& value, const std::string& where, std::vector<Reference>& out) {
    // Lists are flattened by recursion, and each element's index goes into its location.
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) AddStatus(value[i], where + "/" + std::to_string(i), out);
        return;
    }
    // Objects without a string id are passed over, and so is an empty id below: a status left
    // unset is no fault.
    if (!value.is_object() || !value.contains("id") || !value["id"].is_string()) return;
    std::string id = value["id"].get<std::string>();
    if (id.empty()) return;
    // {"type": "GameStatus", "id": "window"} and {"id": "window"} both become "GameStatus:window",
    // the form that Holds takes apart again.
    out.push_back({Kind::Status, value.value("type", std::string("GameStatus")) + ":" + id, where});
}

// Turns one field value into references. A plain status goes to AddStatus; other values are taken
// as a string or a flat list of strings, and anything else in them is ignored.
void AddNames(const Json& value, const Rule& rule, const std::string& where, std::vector<Reference>& out) {
    if (rule.kind == Kind::Status && std::string(rule.prefix).empty()) return AddStatus(value, where, out);
    auto add = [&](const Json& v, const std::string& at) {
        if (!v.is_string()) return;
        std::string name = v.get<std::string>();
        // The empty name is recorded on purpose: DanglingNames turns it into a "none given" line.
        // This test has to come before the one that drops empty names.
        if (name.empty() && rule.required) {
            out.push_back({rule.kind, "", at});
            return;
        }
        // Both an empty string and the word "None" stand for no choice, so neither is looked up.
        if (name.empty() || name == "None") return;
        if (rule.kind == Kind::Status)  // a status id of a fixed kind: the prefix names it
            out.push_back({Kind::Status, std::string(rule.prefix) + name, at});
        else
            out.push_back({rule.kind, rule.prefix + name, at});
    };
    if (value.is_array())
        for (size_t i = 0; i < value.size(); ++i) add(value[i], where + "/" + std::to_string(i));
    else
        add(value, where);
}

// Every value of the fields under a rule's key, at any depth.
void WalkFields(const Json& node, const std::string& type, const std::string& where, std::vector<Reference>& out) {
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) WalkFields(node[i], type, where + "/" + std::to_string(i), out);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        std::string at = where + "/" + key;
        for (const Rule& rule : rules) {
            if (key != rule.key || (std::string(rule.type) != "*" && type != rule.type)) continue;
            if (*rule.method && node.value("method", "") != rule.method) continue;
            AddNames(value, rule, at, out);
        }
        // The walk goes on into a value even after a rule has matched it, because the value may
        // hold further keys. The audioId inside an eventAudios list is found this way.
        WalkFields(value, type, at, out);
    }
}

// Components ({"type", "fields"}: scene objects' components and settings assets) and template
// placements of one document.
void WalkDocument(const Json& node, const std::string& where, std::vector<Reference>& out) {
    // Indexes and keys build a path as the walk descends, as in
    // "Scenes/LevelC1-S1-B.json#/objects/0/children/3/components/7/fields/level".
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) WalkDocument(node[i], where + "/" + std::to_string(i), out);
        return;
    }
    if (!node.is_object()) return;
    // A placement is recorded wherever it stands in the tree, and the walk still continues into
    // the same node for its components and children.
    if (node.contains("template") && node["template"].is_string()) out.push_back({Kind::Template, node["template"], where + "/template"});
    if (node.contains("type") && node["type"].is_string() && node.contains("fields"))
        WalkFields(node["fields"], node["type"], where + "/fields", out);
    // "fields" is left to WalkFields, which knows the component's type. Walking it here as well
    // would take a nested object with "type" and "fields" for a component and a "template" key for
    // a placement.
    for (const auto& [key, value] : node.items())
        if (key != "fields") WalkDocument(value, where + "/" + key, out);
}

// Tells scenes, templates and settings from other assets by file name: "Cup.json" is a document,
// "Cup.sprite.json" is not. The longer endings must be tested first, since they too end in
// ".json".
bool IsDocument(const fs::path& file) {
    std::string name = file.filename().string();
    for (const char* asset : {".skeleton.json", ".sheet.json", ".sprite.json", ".mat.json", ".font.json"})
        if (name.ends_with(asset)) return false;
    return name.ends_with(".json");
}

// Names taken from the tables rather than from components.
void CollectTables(const ContentIndex& index, std::vector<Reference>& out) {
    // Table and column of text ids (a cell may list several, separated by ';').
    const std::pair<const char*, const char*> texts[] = {
        {"item", "textID"}, {"survey", "textID"}, {"achievement", "title"}, {"achievement", "lockDesc"}, {"achievement", "unlockDesc"},
    };
    for (const auto& [table, column] : texts) {
        CSV rows = index.Table(table);
        for (const CSVRow& row : rows.LineDatas()) {
            // Find gives null when the row has no such column, which then counts as an empty cell
            // with no ids.
            const std::string* ids = row.Find(column);
            for (const std::string& id : ContentIndex::Split(ids ? *ids : "", ';'))
                if (!id.empty()) out.push_back({Kind::Localisation, id, std::string("Config/") + table + ".csv " + row.Key()});
        }
    }
    // Each chapter row needs a scene named "Level" plus its key, so row C9-S1-B asks for
    // Scenes/LevelC9-S1-B.json.
    for (const char* table : {"ChapterB", "ChapterG"}) {
        CSV rows = index.Table(table);
        for (const CSVRow& row : rows.LineDatas())
            out.push_back({Kind::Scene, "Level" + row.Key(), std::string("Config/") + table + ".csv " + row.Key()});
    }
}

// Scenes the input scripts start in (their "--scene" lines) and the level scenes their steps'
// object paths begin with.
void CollectScripts(const fs::path& root, std::vector<Reference>& out) {
    // The folder may be absent; directory_iterator would throw on it.
    if (!fs::is_directory(root / "Scripts")) return;
    // Matches anywhere in the text, comment lines included: "# kesh --headless --scene Elsewhere"
    // gives Elsewhere.
    const std::regex start(R"(--scene\s+([A-Za-z0-9_-]+))");
    // The step word has to open a line, and a '/' has to follow the scene name. "wait for
    // LevelGone/Door 2" therefore gives LevelGone, while a path that does not begin with "Level"
    // gives nothing.
    const std::regex step(
        R"((?:^|\n)\s*(?:click|press|release|drag|wait for|assert active|assert text|assert value|assert on)\s+(Level[A-Za-z0-9_-]*)/)");
    for (const auto& entry : fs::directory_iterator(root / "Scripts")) {
        std::string text = ReadText(entry.path()), where = "Scripts/" + entry.path().filename().string();
        for (const std::regex* names : {&start, &step})
            for (auto it = std::sregex_iterator(text.begin(), text.end(), *names); it != std::sregex_iterator(); ++it)
                out.push_back({Kind::Scene, (*it)[1].str(), where});
    }
}

// Every reference of the content that names nothing, one line each.
std::vector<std::string> DanglingNames(const fs::path& root) {
    // The index is complete before any reference is looked up. References from documents, tables
    // and scripts are gathered into one list first and then checked in a single pass.
    ContentIndex index(root);
    std::vector<Reference> refs;
    for (const char* folder : {"Scenes", "Resources"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // The folders are walked to any depth, and tables, sounds and the like drop out here
            // because they are not documents.
            if (!entry.is_regular_file() || !IsDocument(entry.path())) continue;
            Json doc = ContentIndex::ParseOrNull(entry.path());
            WalkDocument(doc, fs::relative(entry.path(), root).string() + "#", refs);
        }
    }
    CollectTables(index, refs);
    CollectScripts(root, refs);
    std::vector<std::string> dangling;
    for (const std::string& language : index.MissingTextTables()) dangling.push_back("text table of language " + language + ": no file");
    for (const Reference& ref : refs) {
        std::string why;
        if (ref.name.empty())
            dangling.push_back(std::string(KindName(ref.kind)) + " at " + ref.where + ": none given");
        else if (!index.Holds(ref, why)) dangling.push_back(std::string(KindName(ref.kind)) + " " + ref.name + " at " + ref.where + ": " + why);
    }
    // Each year of a chapter is a room of that chapter's scene.
    for (const auto& [year, chapter] : index.Years()) {
        fs::path scene = root / "Scenes" / ("Level" + chapter + ".json");
        if (!fs::exists(scene)) continue;  // the chapter's own line reports it
        std::string text = ReadText(scene);
        // This is a search in the raw text, so it matches only with exactly one space after the
        // colon. The closing quote keeps a longer name from passing for a shorter one: Level1908
        // is not found in "Level1908B".
        if (text.find("\"name\": \"" + year + "\"") == std::string::npos)
            dangling.push_back("year " + year + " of chapter " + chapter + ": no object of that name in its scene");
    }
    // unique removes only neighbours, so the sort must come first. Equal lines do occur: a
    // script's location is just its file name, and two steps in the same missing scene give the
    // same text.
    std::sort(dangling.begin(), dangling.end());
    dangling.erase(std::unique(dangling.begin(), dangling.end()), dangling.end());
    return dangling;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, EveryNameTheBundledContentGivesExists) {
    fs::path root = SourceDir() / "content";
    // Has to precede DanglingNames, whose resource lookups go through Resources instead of the
    // path passed in.
    UseContent(root);
    std::vector<std::string> dangling = DanglingNames(root);
    EXPECT_TRUE(dangling.empty()) << Lines(dangling);
}

TEST_F(ContentCheckTest, LanguagesShareTheirIds) {
    fs::path root = SourceDir() / "content";
    UseContent(root);
    ContentIndex index(root);
    // Stops the test when there are fewer than two languages, and so also guards the begin() that
    // is dereferenced next.
    ASSERT_GE(index.Texts().size(), 2u);
    // Comparing each language with the first is enough, since sets that equal the same set equal
    // each other. The first is also compared with itself, which gives no difference.
    const auto& [first, ids] = *index.Texts().begin();
    for (const auto& [language, other] : index.Texts()) {
        std::vector<std::string> onlyOne;
        // Gives the ids found in just one of the two sets. It needs sorted input, which std::set
        // provides.
        std::set_symmetric_difference(ids.begin(), ids.end(), other.begin(), other.end(), std::back_inserter(onlyOne));
        EXPECT_TRUE(onlyOne.empty()) << first << " / " << language << ":\n" << Lines(onlyOne);
    }
}

// A small content folder with one good and one dangling name of each kind: the check finds the
// dangling ones and only those.
TEST_F(ContentCheckTest, FindsEachKindOfDanglingName) {
    WriteContent("Resources/Config/language.csv",
                 "id,file,displayName\nEnglish,localization_en,English\nChinese,localization_zh,Chinese\n");
    // "bye" is missing from the Chinese table below, so the tipId that uses it must be reported
    // although English has it.
    WriteContent("Resources/Config/localization_en.csv", "id,text,note\nhello,Hello,\nbye,Bye,\n");
    WriteContent("Resources/Config/localization_zh.csv", "id,text,note\nhello,Ni hao,\n");
    WriteContent("Resources/Config/gameStatus.csv", "id,text,statusArr\ndoor,,\n");
    WriteContent("Resources/Config/diary.csv", "id,statusArr\n1908B-1,\n");
    WriteContent("Resources/Config/achievement.csv", "id,title,lockDesc,unlockDesc,type,nameDesc\nA1,hello,hello,no_text,1,\n");
    WriteContent("Resources/Config/item.csv", "id,textID,note,combineIds,combinedItemId\nP1,hello,,,\nP2,gone_text,,,\n");
    // C1-S1-B has a scene that holds Level1908B but not Level1909B. C9-S1-B has no scene, so only
    // the scene is reported and its year Level1950B is not.
    WriteContent("Resources/Config/ChapterB.csv",
                 "id,levelVO\nC1-S1-B,1908#a#Level1908B#1;1909#b#Level1909B#1;\nC9-S1-B,1950#c#Level1950B#1;\n");
    // Both clip paths get the "Audios/" prefix, and only Room/Knock has a file, so Room/Creak is
    // the dangling one.
    WriteContent("Resources/AudioSystemSetting.json",
                 R"({"type": "AudioSystemSetting", "fields": {"audioParams": [{"audioId": "knock", "audioPath": "Room/Knock"},
                     {"audioId": "creak", "audioPath": "Room/Creak"}]}})");
    WriteContent("Resources/Audios/Room/Knock.wav", "RIFF");
    WriteContent("Resources/Prefabs/Cup.json", R"({"root": {"name": "Cup"}})");
    WriteContent("Resources/Windows/Note.json", R"({"root": {"name": "Note"}})");
    // Good and dangling names stand side by side: Cup and Saucer, door and window, Note and
    // Letter. The call to "Other" must give nothing, because no rule names that method. The empty
    // level of GotoLevelTrigger tests the required field.
    WriteContent("Scenes/LevelC1-S1-B.json", R"({"objects": [{"name": "LevelC1-S1-B", "children": [{"name": "Level1908B"},
        {"template": "Prefabs/Cup"}, {"template": "Prefabs/Saucer"},
        {"name": "Door", "components": [
          {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "GameStatus", "id": "door"}, {"type": "GameStatus", "id": "window"},
                                                                 {"type": "PropItemGet", "id": "P3"}, {"type": "Year", "id": "Level1912B"}]}},
          {"type": "ClickSpinePlayArea", "fields": {"audioId1": "knock", "eventAudios": [{"audioId": "bang"}]}},
          {"type": "world.SetDiaryAction", "fields": {"diaryId": "1909B-1", "tipId": "bye"}},
          {"type": "Button", "fields": {"onClick": [{"method": "OpenWindow", "arg": "Note"}, {"method": "OpenWindow", "arg": "Letter"},
                                                    {"method": "EnterYearNamed", "arg": "Level1920B"}, {"method": "Other", "arg": "Anything"}]}},
          {"type": "world.AchievementUnlockAction", "fields": {"id": "A9"}},
          {"type": "world.LevelAction", "fields": {"nextSceneName": "C1-S1-B", "nextChapterName": "C7-S1-B"}},
          {"type": "demo.DemoTour", "fields": {"scenes": ["LevelC1-S1-B", "Nowhere"]}},
          {"type": "GotoLevelTrigger", "fields": {"level": ""}}]}]}]})");
    // The first line tests the scene option, the click names a scene that exists, and the wait
    // names one that does not.
    WriteContent("Scripts/walk.txt",
                 "# kesh --headless --scene Elsewhere --script walk.txt\nclick LevelC1-S1-B/Level1908B\nwait for LevelGone/Door 2\n");
    UseContent(content.path());
    std::string found = Lines(DanglingNames(content.path()));
    const std::vector<std::string> expected = {
        "audio clip Audios/Room/Creak",
        "audio id bang",
        "localisation id bye",
        "localisation id gone_text at Config/item.csv P2",
        "scene LevelC9-S1-B at Config/ChapterB.csv",
        "scene Nowhere",
        "scene at Scenes/LevelC1-S1-B.json#/objects/0/children/3/components/7/fields/level: none given",
        "scene LevelC7-S1-B at Scenes/",
        "status Achievement:A9",
        "localisation id no_text at Config/achievement.csv A1",
        "scene Elsewhere at Scripts/walk.txt",
        "scene LevelGone at Scripts/walk.txt",
        "screen Letter",
        "status Diary:1909B-1",
        "status GameStatus:window",
        "status PropItemGet:P3",
        "status Year:Level1912B",
        "template Prefabs/Saucer",
        "year Level1920B",
        "year Level1909B of chapter C1-S1-B",
    };
    // Each entry is only a part of its line, so this proves that the fault is found but not that
    // nothing else is. The line count after it does that.
    for (const std::string& line : expected) EXPECT_NE(found.find(line), std::string::npos) << line << "\n" << found;
    // Lines ends each entry with a newline, so newlines count the entries. One report too many
    // fails here even when every expected text was found.
    EXPECT_EQ(std::count(found.begin(), found.end(), '\n'), static_cast<long>(expected.size())) << found;
}

// The bundled rich-text model answers the game's short tags; an unknown value passes through.
class BundledRichModelTest : public EngineTest {
protected:
    void SetUp() override {
        // The fixture's own set-up runs first, then the bundled content is chosen for the test.
        EngineTest::SetUp();
        UseContent(SourceDir() / "content");
    }
};

TEST_F(BundledRichModelTest, ShortTagsBecomeTextMeshTags) {
    struct RichCase {
        const char* text;
        const char* expected;
    };
    // The colour and size behind "brass" and "small" are expected from the bundled content, so a
    // change to those values there must be made here too. The closing tags are translated along
    // with the opening ones.
    const RichCase cases[] = {
        {"<c=brass>type</c> case", "<color=#B88F4C>type</color> case"},
        {"<s=small>print</s>", "<size=80%>print</size>"},
        {"<c=#102030>x</c>", "<color=#102030>x</color>"},
    };
    for (const RichCase& c : cases) EXPECT_EQ(TMPParserTranser::TextTransRich(c.text), c.expected) << c.text;
    // Also asks that none of the cases, the unknown value included, leaves a log entry that
    // mentions RichModel.
    EXPECT_FALSE(log.Contains("RichModel"));
}

}  // namespace
}  // namespace kesh::test

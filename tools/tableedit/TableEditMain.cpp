// kesh_table_edit: lists or edits one of the game's tables in a content folder and writes it back.
//
//   kesh_table_edit --content DIR TABLE list
//   kesh_table_edit --content DIR TABLE show ID
//   kesh_table_edit --content DIR TABLE set ID HEADER VALUE [--out FILE]
//   kesh_table_edit --content DIR TABLE clone ID NEWID [--out FILE]
//   kesh_table_edit --content DIR TABLE add ID [--under ID] [--out FILE]
//   kesh_table_edit --content DIR TABLE delete ID [--out FILE]
//
// TABLE is a file of DIR/Resources/Config without ".csv". Exit status: 0 done, 1 refused (an
// unknown id or column, a taken id), 2 usage, 3 no such table.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Registration.h"
#include "engine/scene/Engine.h"
#include "framework/tables/TableEditSession.h"
#include "game/progression/EditableTables.h"

namespace {

constexpr const char* usage =
    "usage: kesh_table_edit --content DIR TABLE COMMAND [ARGS] [--out FILE]\n"
    "  list                      every row: id, then its label\n"
    "  show ID                   the row's cells, one \"header=value\" a line\n"
    "  set ID HEADER VALUE       change one cell\n"
    "  clone ID NEWID            copy a row under a new id, right after it\n"
    "  add ID [--under ID]       a default row, after the given row or at the end\n"
    "  delete ID                 remove the row\n"
    "TABLE names DIR/Resources/Config/TABLE.csv; the edit is written back to it (or to FILE).\n";

// Returns the exit status, so main can print and leave in one statement.
int Usage(const std::string& why) {
    std::fprintf(stderr, "%s\n%s", why.c_str(), usage);
    return 2;
}

// Main stores this result instead of returning it, because the engine still has to be shut down by
// then.
int Refused(const std::string& why) {
    std::fprintf(stderr, "refused: %s\n", why.c_str());
    return 1;
}

// A data folder of the run's own, removed when the tool ends.
struct ScratchData {
    // The process id in the name keeps runs at the same time apart, for example
    // kesh-table-edit-4242. Errors in making or removing the folder are ignored.
    std::filesystem::path path;
    ScratchData() {
        std::error_code ec;
        path = std::filesystem::temp_directory_path(ec) / ("kesh-table-edit-" + std::to_string(getpid()));
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchData() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Leaves `text` untouched when the file cannot be opened. Binary mode keeps the line endings as
// they are in the file.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Writes beside the target first, so a failed write leaves the old file whole.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temporary = path;
    // Appends to the whole name, so Items.csv gives Items.csv.tmp in the same folder, and the
    // rename stays within one file system.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Brings buffered write errors to light before the old file is replaced. The end of the
        // block then closes the stream ahead of the rename.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string content;
    std::string out;
    std::string under;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves `i` past the value, so the loop does not read it again as an argument. The next
        // word is taken whatever it looks like: after --out, even --under counts as a file name.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--content") {
            if (!value(content)) return Usage("--content needs a folder");
        } else if (arg == "--out") {
            if (!value(out)) return Usage("--out needs a file");
        } else if (arg == "--under") {
            if (!value(under)) return Usage("--under needs an id");
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        } else {
            // Options may stand anywhere between the positional words. An unknown word with a dash
            // lands here too, which lets `set` take -5 as its VALUE.
            args.push_back(arg);
        }
    }
    if (content.empty()) return Usage("no --content folder");
    if (args.size() < 2) return Usage("no table or command");
    const std::string& name = args[0];
    const std::string& command = args[1];
    const struct {
        const char* command;
        size_t arguments;
    } commands[] = {{"list", 0}, {"show", 1}, {"set", 3}, {"clone", 2}, {"add", 1}, {"delete", 1}};
    bool known = false;
    for (const auto& c : commands)
        if (command == c.command) {
            // The 2 stands for TABLE and the command itself, so `set` needs five words. The
            // args[2] to args[4] used further down rely on this check.
            if (args.size() != c.arguments + 2) return Usage(command + " takes " + std::to_string(c.arguments) + " argument(s)");
            known = true;
        }
    if (!known) return Usage("unknown command " + command);
    if (!under.empty() && command != "add") return Usage("--under goes with add");

    const kesh::EditableTable* editable = kesh::FindEditableTable(name);
    std::filesystem::path file = std::filesystem::path(content) / "Resources" / "Config" / (name + ".csv");
    std::string text;
    // Checked before the file is read, so a CSV that exists but is not an editable table is also
    // refused with 3.
    if (!editable) {
        std::fprintf(stderr, "no editable table %s\n", name.c_str());
        return 3;
    }
    if (!ReadFile(file, text)) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return 3;
    }

    kesh::RegisterLinkedTypes();
    ScratchData data;
    kesh::EngineConfig config;
    config.contentDir = content;
    config.dataDir = data.path.string();
    config.headless = true;
    // Comes after the checks that return early, so none of those has an engine to shut down.
    kesh::Engine::Init(config);

    int status = 0;
    {
        // The inner block destroys the session and then the table before Engine::Shutdown runs.
        std::unique_ptr<kesh::IConfig> table = editable->make();
        kesh::TableEditSession session(*table, kesh::CSV(name, text));
        std::string why;
        // The commands that only read clear this, so they never reach the write at the end.
        bool changed = true;
        if (command == "list") {
            for (const auto& item : session.Items())
                std::printf("%s\t%s\n", item->IdValue().c_str(), item->displayName.c_str());
            changed = false;
        } else if (command == "show") {
            const kesh::TableData* cells = session.Cells(args[2]);
            if (!cells) {
                status = Refused("no row " + args[2]);
            } else {
                // Prints in the order of the table's headers, and leaves out a header the row has
                // no cell for.
                for (const std::string& header : table->Headers())
                    if (auto cell = cells->find(header); cell != cells->end())
                        std::printf("%s=%s\n", header.c_str(), cell->second.c_str());
            }
            changed = false;
        } else if (command == "set") {
            if (!session.Set(args[2], args[3], args[4], &why)) status = Refused(why);
        } else if (command == "clone") {
            if (!session.Clone(args[2], args[3], &why)) status = Refused(why);
        } else if (command == "add") {
            // `under` is empty when --under was not given, which is the case for a row at the end.
            if (!session.Create(args[2], under, &why)) status = Refused(why);
        } else if (command == "delete") {
            if (!session.Delete(args[2], &why)) status = Refused(why);
        }
        // A refused edit leaves the file as it was.
        if (changed && status == 0) {
            std::filesystem::path target = out.empty() ? file : std::filesystem::path(out);
            if (!WriteFile(target, session.WriteBack())) {
                std::fprintf(stderr, "cannot write %s\n", target.string().c_str());
                // The same status as for a table that could not be read.
                status = 3;
            }
        }
    }
    // Refusals and failed writes get here too, since they set `status` and do not return. The
    // scratch folder is removed after this, when main ends.
    kesh::Engine::Shutdown();
    return status;
}

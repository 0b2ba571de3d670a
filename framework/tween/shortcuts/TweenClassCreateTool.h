#pragma once
// TweenClassCreateTool: writes the sources of the short-form tween classes
// (TweenToShortCutExtensions, TweenFromShortCutExtensions, TweenParamShortCutExtensions) from the
// member tables of ShortcutExtensions, KeshTweenModuleSprite and KeshTweenModuleUI, by filling
// text templates: one member text per qualifying member, joined into a class template. The build
// runs it (tools/tweenclass) into the build folder, and the tween library compiles what it wrote.
// It stands on the standard library alone, so that the build can run it before the engine exists.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kesh::KeshGame::Tween {

// One row of a member table, as the tool reads it.
struct TweenClassMember {
    std::string owner;  // the class holding the member
    std::string shape;
    std::string name;
    std::string target;
    std::string valueType;
    std::string getter;  // code reading the property from `t`
};

class TweenClassCreateTool {
public:
    // The templates of one family. Member placeholders: "{Method}" (the form's name), "{Member}"
    // (the member it calls), "{Class}" (the member's class), "{Type0}" (target type), "{Type1}"
    // (parameter class), "{Type2}" (value type), "{FromValue}" (the current value, read from
    // `target`). The class templates take the joined member texts at "{0}".
    struct Family {
        std::string className;
        std::string declarationTemp;
        std::string definitionTemp;
        std::string headerTemp;
        std::string classTemp;
    };

    Family param = DefaultParamFamily();
    // The Param form of the material member, which takes the property name before the parameters.
    std::string materialDeclarationTemp;
    std::string materialDefinitionTemp;
    Family to = DefaultToFamily();
    Family from = DefaultFromFamily();
    // The listing of the written members, for the tests of the short forms.
    std::string listingTemp;

    // Member texts of the file being made.
    std::vector<std::string> resultDatas;
    std::vector<std::string> resultDeclarations;

    // Where the files go ("framework/tween/shortcuts" below it), and where the tool reports.
    std::filesystem::path outputFolder;
    std::function<void(const std::string&)> log = [](const std::string&) {};

    TweenClassCreateTool();

    // Each writes its header and source; false (with a log line) when a file could not be written
    // or a table row has a shape the tool does not know.
    bool CreateParamClass();
    bool CreateToClass();
    bool CreateFromClass();
    bool CreateListing();
    bool CreateAll() { return CreateParamClass() && CreateToClass() && CreateFromClass() && CreateListing(); }

    // The rows of the three member tables, in class order.
    static const std::vector<TweenClassMember>& Members();
    // The parameter class of a value type; empty when it has none.
    static std::string GetParamTypeStr(const std::string& valueType);
    // The name written for a value type.
    static std::string GetRealTypeStr(const std::string& valueType);
    // The names of the files written, relative to the output folder.
    static std::vector<std::string> FileNames();

    // Joins data with a blank line between texts, puts the result at "{0}" of tempText, and writes
    // it to fileName in the output folder, replacing the file; logs "创建完成" once written.
    bool WriteFile(const std::vector<std::string>& data, const std::string& tempText, const std::string& fileName);

private:
    static Family DefaultParamFamily();
    static Family DefaultToFamily();
    static Family DefaultFromFamily();
    bool CollectTypeByParam(const std::string& owner);
    bool CollectTypeByTo(const std::string& owner, const Family& family);
    bool CreateValueFormClass(const Family& family);
    bool KnownShape(const TweenClassMember& member);
};

}  // namespace kesh::KeshGame::Tween

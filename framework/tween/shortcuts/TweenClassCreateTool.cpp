/*
 * Turns the rows of the shortcut member tables into C++ source text and writes it to disk.
 * Members() holds the rows; a Create call walks them, drops those that HasParamForm or
 * HasValueForms refuses, fills a member template for the rest and hands the texts to WriteFile,
 * which joins them into a file template. The class-making calls share resultDeclarations and
 * resultDatas and clear them first, so they have to run one after another on a tool object. The
 * listing applies the same two filters as the classes, which keeps it in step with the members
 * written. An unknown shape or a failed write ends the call with false.
 */
#include "framework/tween/shortcuts/TweenClassCreateTool.h"

#include <cctype>
#include <fstream>
#include <set>
#include <system_error>

#include "framework/tween/shortcuts/KeshTweenModuleMembers.h"
#include "framework/tween/shortcuts/ShortcutMembers.h"

namespace kesh::KeshGame::Tween {

namespace {

// Shapes whose members take a start and an end value after the duration: they have every form.
const std::set<std::string> valueShapes{"Value",      "ValueOrCurrent", "Snap",     "AxisSnap",  "Axis",   "Euler",
                                        "Shake",      "ShakeSnap",      "Punch",    "PunchSnap", "Colour", "ColourOrCurrent",
                                        "SpriteFade", "Fade",           "ClampEnd", "AxisSnap2"};
// Shapes with a Param form only: their values are no property that a To form could start from.
const std::set<std::string> paramOnlyShapes{"Uniform", "Resize", "Material"};
// Shapes with no short form.
const std::set<std::string> formlessShapes{"LookAt", "Bezier", "Pivot", "PivotAxis"};
// The framework's group members keep to their long forms, and TweenMoveLocal is the older name
// of a world-slot local move.
const std::set<std::string> formlessTargets{"IAlphaGroup", "IColourGroup"};
const std::set<std::string> formlessMembers{"TweenMoveLocal"};
// Param forms also written under another name: (member, alias).
const std::vector<std::pair<std::string, std::string>> paramAliases{{"TweenLocalMove", "TweenMoveLocalMove"}};

// Ends with a line break because the templates append their next line directly after it.
const char* const generatedNote =
    "// Written by the tween class generator from the shortcut member tables; edit the tables, not this file.\n";

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again: "aa" with "a" to "ab" gives "abab" and stops. The placeholder must not be
// empty, since an empty string is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for bytes outside ASCII.
bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The getter of a table row as an expression on `target`: outer parentheses dropped, the
// identifier t renamed where it stands alone (not as a member after '.', "->" or "::").
std::string FromValueOf(const std::string& getter) {
    // For example "(Get(t).t)" becomes "Get(target).t": the first t follows a parenthesis and is
    // renamed, the second follows a dot and stays.
    std::string code = getter;
    // Looks at the first and last characters alone, so that pair has to enclose the whole
    // expression. In the tables the parentheses keep commas inside a getter from splitting the
    // macro argument.
    if (code.size() >= 2 && code.front() == '(' && code.back() == ')') code = code.substr(1, code.size() - 2);
    std::string out;
    for (size_t i = 0; i < code.size();) {
        if (!IdentifierChar(code[i])) {
            out += code[i++];
            continue;
        }
        // Takes the longest run of identifier characters, so the t inside a word such as "tint" is
        // not mistaken for the variable.
        size_t end = i;
        while (end < code.size() && IdentifierChar(code[end])) ++end;
        std::string word = code.substr(i, end - i);
        // Checks the characters directly before the word. The tests on i come first because i - 2
        // would wrap around at the start of the text and make compare throw.
        bool member =
            (i >= 1 && code[i - 1] == '.') || (i >= 2 && (code.compare(i - 2, 2, "->") == 0 || code.compare(i - 2, 2, "::") == 0));
        out += word == "t" && !member ? "target" : word;
        i = end;
    }
    return out;
}

// Leaves "{Type1}" in place, as the parameter class is known to the Param collector alone. method
// and m.name differ for an alias: the form carries the alias, while its body calls the member's
// own name.
std::string Fill(std::string text, const TweenClassMember& m, const std::string& method) {
    text = ReplaceAll(std::move(text), "{Method}", method);
    text = ReplaceAll(std::move(text), "{Member}", m.name);
    text = ReplaceAll(std::move(text), "{Class}", m.owner);
    text = ReplaceAll(std::move(text), "{Type0}", m.target);
    text = ReplaceAll(std::move(text), "{Type2}", TweenClassCreateTool::GetRealTypeStr(m.valueType));
    // Done last, so that the getter's code is not itself searched for the other placeholders.
    return ReplaceAll(std::move(text), "{FromValue}", FromValueOf(m.getter));
}

// Shapes from the other two sets fail the first test, so those sets need no mention here. The
// target and name exclusions override a shape that would otherwise qualify.
bool HasValueForms(const TweenClassMember& m) {
    return valueShapes.count(m.shape) && !formlessTargets.count(m.target) && !formlessMembers.count(m.name);
}

// The value type of the Param form: the resize takes its two widths as the start and the end.
std::string ParamValueType(const TweenClassMember& m) { return m.shape == "Resize" ? "float" : m.valueType; }

// Wider than HasValueForms in the shapes it accepts, but it also needs a parameter class. A row
// with value type "int", say, gets an empty name from GetParamTypeStr and so no Param form, though
// it may still have To and From forms. A Resize row is looked up as float whatever its value
// column says.
bool HasParamForm(const TweenClassMember& m) {
    if (formlessTargets.count(m.target) || formlessMembers.count(m.name)) return false;
    if (!valueShapes.count(m.shape) && !paramOnlyShapes.count(m.shape)) return false;
    return !TweenClassCreateTool::GetParamTypeStr(ParamValueType(m)).empty();
}

// Sets the order of the members in the written classes. The names must match the owner strings
// given to KESH_TOOL_ROW in Members(), because the collectors compare them as text and pass over
// rows of an owner that is not listed here.
const std::vector<std::string> owners{"ShortcutExtensions", "KeshTweenModuleSprite", "KeshTweenModuleUI"};

}  // namespace

// Built once, on the first call, and kept until the program ends, so callers may hold references
// to the rows.
const std::vector<TweenClassMember>& TweenClassCreateTool::Members() {
// Expands to a lambda that the row macros call at once, which fixes the owner and leaves the five
// texts as arguments.
#define KESH_TOOL_ROW(owner)                                                                                 \
    [](const char* shape, const char* name, const char* target, const char* valueType, const char* getter) { \
        return TweenClassMember{owner, shape, name, target, valueType, getter};                              \
    }
// The # operator takes an argument as it is spelled in the table, without expanding macros in it,
// so the strings hold source text. The property, slot, axis and set columns are dropped. The
// trailing comma lets one table's rows run straight into the next table's within a single
// initialiser list.
#define KESH_TOOL_SHORTCUT(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_TOOL_ROW("ShortcutExtensions")(#shape, #member, #Target, #Value, #get),
#define KESH_TOOL_SPRITE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_TOOL_ROW("KeshTweenModuleSprite")(#shape, #member, #Target, #Value, #get),
#define KESH_TOOL_UI(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_TOOL_ROW("KeshTweenModuleUI")(#shape, #member, #Target, #Value, #get),
    static const std::vector<TweenClassMember> members{KESH_SHORTCUT_MEMBERS(KESH_TOOL_SHORTCUT) KESH_TWEEN_MODULE_SPRITE_MEMBERS(
        KESH_TOOL_SPRITE) KESH_TWEEN_MODULE_UI_MEMBERS(KESH_TOOL_UI)};
#undef KESH_TOOL_UI
#undef KESH_TOOL_SPRITE
#undef KESH_TOOL_SHORTCUT
#undef KESH_TOOL_ROW
    return members;
}

// Compares the exact spelling used in the tables. A new parameter class needs a line here before
// rows of its value type get a Param form, because HasParamForm reads the empty result as a
// refusal.
std::string TweenClassCreateTool::GetParamTypeStr(const std::string& valueType) {
    if (valueType == "float") return "FloatTweenParam";
    if (valueType == "Vector3") return "Vector3TweenParam";
    if (valueType == "Rect") return "RectTweenParam";
    if (valueType == "Color") return "ColorTweenParam";
    return "";
}

// The table's spelling goes into the generated code unchanged, so it has to be a type name that
// compiles inside the Tween namespace.
std::string TweenClassCreateTool::GetRealTypeStr(const std::string& valueType) { return valueType; }

// Written out by hand rather than derived from the families: a changed className, or a further
// file, has to be entered here as well. WriteFile puts the files under framework/tween/shortcuts.
std::vector<std::string> TweenClassCreateTool::FileNames() {
    return {"TweenParamShortCutExtensions.h",
            "TweenParamShortCutExtensions.cpp",
            "TweenToShortCutExtensions.h",
            "TweenToShortCutExtensions.cpp",
            "TweenFromShortCutExtensions.h",
            "TweenFromShortCutExtensions.cpp",
            "TweenShortCutForms.h"};
}

// The three families are already filled by their member initialisers when this body runs; it sets
// the remaining templates.
TweenClassCreateTool::TweenClassCreateTool() {
    materialDeclarationTemp = "    static KeshTweener* {Method}({Type0}* target, const std::string& shaderName, const {Type1}& param);";
    // Differs from the general Param definition by shaderName, which goes to the member ahead of
    // the duration. CollectTypeByParam picks this pair of templates for rows of shape Material.
    materialDefinitionTemp =
        "KeshTweener* TweenParamShortCutExtensions::{Method}({Type0}* target, const std::string& shaderName, const {Type1}& param) {\n"
        "    KeshTweener* tweener = {Class}::{Member}(target, shaderName, param.duration, param.fromValue, param.toValue);\n"
        "    SetBaseParam(tweener, param);\n"
        "    return tweener;\n"
        "}";
    // "{0}" receives both listing macros as one text. The blank line that WriteFile puts between
    // them also separates the two definitions, as a macro's last row carries no backslash.
    listingTemp = std::string("#pragma once\n") + generatedNote +
                  "// To and From forms: ROW(form, class, target type, value type, shape, (current value of t)).\n"
                  "// Param forms: ROW(form, member, class, target type, parameter class, shape, value type, (value of t)).\n"
                  "{0}\n";
}

TweenClassCreateTool::Family TweenClassCreateTool::DefaultParamFamily() {
    Family f;
    f.className = "TweenParamShortCutExtensions";
    f.declarationTemp = "    static KeshTweener* {Method}({Type0}* target, const {Type1}& param);";
    // The member may return null. SetBaseParam accepts that, and the null goes on to the caller.
    f.definitionTemp =
        "KeshTweener* TweenParamShortCutExtensions::{Method}({Type0}* target, const {Type1}& param) {\n"
        "    KeshTweener* tweener = {Class}::{Member}(target, param.duration, param.fromValue, param.toValue);\n"
        "    SetBaseParam(tweener, param);\n"
        "    return tweener;\n"
        "}";
    // The std::string is needed because two character pointers cannot be added. "{0}" should occur
    // once in a file template, as WriteFile replaces each occurrence with the whole joined text.
    f.headerTemp = std::string("#pragma once\n") + generatedNote +
                   "// TweenParamShortCutExtensions: the shortcut members with start, end and settings from one\n"
                   "// parameter object; the settings are copied onto the tween before its first update.\n"
                   "\n"
                   "#include <string>\n"
                   "\n"
                   "#include \"framework/tween/shortcuts/BaseTweenerParam.h\"\n"
                   "#include \"framework/tween/shortcuts/KeshTweenModuleSprite.h\"\n"
                   "#include \"framework/tween/shortcuts/KeshTweenModuleUI.h\"\n"
                   "#include \"framework/tween/shortcuts/ShortcutExtensions.h\"\n"
                   "\n"
                   "namespace kesh::KeshGame::Tween {\n"
                   "\n"
                   "class TweenParamShortCutExtensions {\n"
                   "public:\n"
                   "{0}\n"
                   "\n"
                   "private:\n"
                   "    static void SetBaseParam(KeshTweener* tweener, const BaseTweenerParam& tweenerParam);\n"
                   "};\n"
                   "\n"
                   "}  // namespace kesh::KeshGame::Tween\n";
    // SetBaseParam is spelled out here and declared in the header template above, so its signature
    // has to be changed in both. A new setting in BaseTweenerParam reaches the tween through a
    // further line in this text.
    f.classTemp = std::string(generatedNote) +
                  "#include \"framework/tween/shortcuts/TweenParamShortCutExtensions.h\"\n"
                  "\n"
                  "namespace kesh::KeshGame::Tween {\n"
                  "\n"
                  "// A member that started no tween leaves nothing to set.\n"
                  "void TweenParamShortCutExtensions::SetBaseParam(KeshTweener* tweener, const BaseTweenerParam& tweenerParam) {\n"
                  "    if (!tweener) return;\n"
                  "    tweener->easeMethod = tweenerParam.easeMethod;\n"
                  "    tweener->style = tweenerParam.style;\n"
                  "    tweener->animationCurve = tweenerParam.animationCurve;\n"
                  "    tweener->ignoreTimeScale = tweenerParam.ignoreTimeScale;\n"
                  "    tweener->useFixedTime = tweenerParam.useFixedTime;\n"
                  "    tweener->delay = tweenerParam.delay;\n"
                  "    tweener->duration = tweenerParam.duration;\n"
                  "}\n"
                  "\n"
                  "{0}\n"
                  "\n"
                  "}  // namespace kesh::KeshGame::Tween\n";
    return f;
}

namespace {

// To and From share their shape: a class of static members on the same includes.
TweenClassCreateTool::Family ValueFormFamily(const std::string& className, const std::string& suffix, const std::string& purpose,
                                             const std::string& call) {
    // suffix also picks the parameter's name: "To" gives toValue, anything else fromValue. The
    // call text has to use that same name or the generated code will not compile.
    TweenClassCreateTool::Family f;
    f.className = className;
    f.declarationTemp = "    static KeshTweener* {Method}" + suffix + "({Type0}* target, float duration, {Type2} " +
                        (suffix == "To" ? "toValue" : "fromValue") + ");";
    // The null test stands before the call because "{FromValue}" reads the property through target
    // while the arguments are evaluated. With the getter "(t->alpha)" the To form passes (target,
    // duration, target->alpha, toValue) and the From form (target, duration, fromValue,
    // target->alpha).
    f.definitionTemp = "KeshTweener* " + className + "::{Method}" + suffix + "({Type0}* target, float duration, {Type2} " +
                       (suffix == "To" ? "toValue" : "fromValue") +
                       ") {\n    if (!target) return nullptr;\n    return {Class}::{Member}(target, duration, " + call + ");\n}";
    f.headerTemp = std::string("#pragma once\n") + generatedNote + "// " + className + ": " + purpose +
                   "\n"
                   "\n"
                   "#include \"framework/tween/shortcuts/KeshTweenModuleSprite.h\"\n"
                   "#include \"framework/tween/shortcuts/KeshTweenModuleUI.h\"\n"
                   "#include \"framework/tween/shortcuts/ShortcutExtensions.h\"\n"
                   "\n"
                   "namespace kesh::KeshGame::Tween {\n"
                   "\n"
                   "class " +
                   className +
                   " {\n"
                   "public:\n"
                   "{0}\n"
                   "};\n"
                   "\n"
                   "}  // namespace kesh::KeshGame::Tween\n";
    f.classTemp = std::string(generatedNote) + "#include \"framework/tween/shortcuts/" + className +
                  ".h\"\n"
                  "\n"
                  "namespace kesh::KeshGame::Tween {\n"
                  "\n"
                  "{0}\n"
                  "\n"
                  "}  // namespace kesh::KeshGame::Tween\n";
    return f;
}

}  // namespace

TweenClassCreateTool::Family TweenClassCreateTool::DefaultToFamily() {
    return ValueFormFamily("TweenToShortCutExtensions", "To",
                           "the shortcut members from the property's current value, read at the call, to a given value.",
                           "{FromValue}, toValue");
}

TweenClassCreateTool::Family TweenClassCreateTool::DefaultFromFamily() {
    return ValueFormFamily("TweenFromShortCutExtensions", "From",
                           "the shortcut members from a given value back to the property's value at the call.", "fromValue, {FromValue}");
}

// A shape has to be in one of the three sets before a table may use it. Stopping here keeps a new
// shape from being left out of the output unnoticed.
bool TweenClassCreateTool::KnownShape(const TweenClassMember& member) {
    if (valueShapes.count(member.shape) || paramOnlyShapes.count(member.shape) || formlessShapes.count(member.shape)) return true;
    log("Unknown shortcut shape " + member.shape + " of " + member.owner + "." + member.name);
    return false;
}

// Appends to the result lists without clearing them, so that the owners add up in one file.
bool TweenClassCreateTool::CollectTypeByParam(const std::string& owner) {
    for (const TweenClassMember& m : Members()) {
        if (m.owner != owner) continue;
        // Has to come before the form test, which also answers false for an unknown shape and
        // would merely skip the row.
        if (!KnownShape(m)) return false;
        if (!HasParamForm(m)) continue;
        std::string paramType = GetParamTypeStr(ParamValueType(m));
        bool material = m.shape == "Material";
        // The member's own name comes first, then its aliases. The row TweenLocalMove yields two
        // forms, TweenLocalMove and TweenMoveLocalMove, and both call TweenLocalMove.
        std::vector<std::string> names{m.name};
        for (const auto& [member, alias] : paramAliases)
            if (member == m.name) names.push_back(alias);
        for (const std::string& name : names) {
            // Declaration and definition are added in the same pass, so header and source list the
            // members in the same order.
            resultDeclarations.push_back(
                ReplaceAll(Fill(material ? materialDeclarationTemp : param.declarationTemp, m, name), "{Type1}", paramType));
            resultDatas.push_back(
                ReplaceAll(Fill(material ? materialDefinitionTemp : param.definitionTemp, m, name), "{Type1}", paramType));
        }
    }
    return true;
}

// Serves the From family as well as the To family, since the two differ in their templates alone.
// Aliases play no part here.
bool TweenClassCreateTool::CollectTypeByTo(const std::string& owner, const Family& family) {
    for (const TweenClassMember& m : Members()) {
        if (m.owner != owner) continue;
        if (!KnownShape(m)) return false;
        if (!HasValueForms(m)) continue;
        resultDeclarations.push_back(Fill(family.declarationTemp, m, m.name));
        resultDatas.push_back(Fill(family.definitionTemp, m, m.name));
    }
    return true;
}

bool TweenClassCreateTool::CreateParamClass() {
    // Texts of a class made earlier are still in the lists and would otherwise be written into
    // this one.
    resultDatas.clear();
    resultDeclarations.clear();
    for (const std::string& owner : owners)
        if (!CollectTypeByParam(owner)) return false;
    // Reached once the rows of all owners are collected, so an unknown shape leaves both files
    // untouched. If the header fails, the source is not attempted.
    return WriteFile(resultDeclarations, param.headerTemp, param.className + ".h") &&
           WriteFile(resultDatas, param.classTemp, param.className + ".cpp");
}

bool TweenClassCreateTool::CreateValueFormClass(const Family& family) {
    // The To and From classes go through the same lists, so the second would repeat the first
    // without this.
    resultDatas.clear();
    resultDeclarations.clear();
    for (const std::string& owner : owners)
        if (!CollectTypeByTo(owner, family)) return false;
    return WriteFile(resultDeclarations, family.headerTemp, family.className + ".h") &&
           WriteFile(resultDatas, family.classTemp, family.className + ".cpp");
}

bool TweenClassCreateTool::CreateToClass() { return CreateValueFormClass(to); }

bool TweenClassCreateTool::CreateFromClass() { return CreateValueFormClass(from); }

// Builds its text in local strings and leaves the result lists alone. Rows follow the order of
// Members().
bool TweenClassCreateTool::CreateListing() {
    std::string valueForms = "#define KESH_TWEEN_VALUE_FORMS(ROW)";
    std::string paramForms = "#define KESH_TWEEN_PARAM_FORMS(ROW)";
    for (const TweenClassMember& m : Members()) {
        if (!KnownShape(m)) return false;
        // No early exit here, because a row can appear in both macros. Each row begins with the
        // backslash and line break that continue the line before it, so the last line ends the
        // macro.
        if (HasValueForms(m))
            valueForms += " \\\n    ROW(" + m.name + ", " + m.owner + ", " + m.target + ", " + GetRealTypeStr(m.valueType) + ", " +
                          m.shape + ", " + m.getter + ")";
        if (!HasParamForm(m)) continue;
        std::vector<std::string> names{m.name};
        for (const auto& [member, alias] : paramAliases)
            if (member == m.name) names.push_back(alias);
        // The form's name and the member it calls are separate columns, which differ for an alias.
        // The value type is the table's own, so a Resize row shows FloatTweenParam beside whatever
        // type its table names.
        for (const std::string& name : names)
            paramForms += " \\\n    ROW(" + name + ", " + m.name + ", " + m.owner + ", " + m.target + ", " +
                          GetParamTypeStr(ParamValueType(m)) + ", " + m.shape + ", " + m.valueType + ", " + m.getter + ")";
    }
    return WriteFile({valueForms, paramForms}, listingTemp, "TweenShortCutForms.h");
}

bool TweenClassCreateTool::WriteFile(const std::vector<std::string>& data, const std::string& tempText, const std::string& fileName) {
    std::string joined;
    // The separator goes before each text except the first, so two texts give one blank line
    // between them and none at the end. Empty data leaves "{0}" replaced by nothing.
    for (size_t i = 0; i < data.size(); ++i) joined += (i ? "\n\n" : "") + data[i];
    std::string text = ReplaceAll(tempText, "{0}", joined);

    std::filesystem::path folder = outputFolder / "framework" / "tween" / "shortcuts";
    // Selects the overloads that report failure here instead of throwing. A folder that could not
    // be made shows up below, when the stream fails to open.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path path = folder / fileName;
    // Written beside the file and moved over it, so that a failed write leaves the old file whole.
    std::filesystem::path partial = path;
    // Appends to the file name, where the / operator would add a path level:
    // "TweenShortCutForms.h.partial". Staying in the same folder keeps the later rename within one
    // file system.
    partial += ".partial";
    {
        // Binary mode keeps line ends as written on Windows too, and trunc discards a partial file
        // left by an interrupted run.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a full disk is seen by the test that follows, as is a
        // stream that did not open. The file also has to be closed before the rename, which
        // Windows may refuse for an open file.
        out.close();
        if (!out) {
            log("Unable to write " + partial.string());
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    // Replaces an existing file of that name.
    std::filesystem::rename(partial, path, error);
    if (error) {
        log("Unable to write " + path.string() + ": " + error.message());
        // Reuses error and overwrites it, which is why the message is logged first.
        std::filesystem::remove(partial, error);
        return false;
    }
    log("创建完成");
    return true;
}

}  // namespace kesh::KeshGame::Tween

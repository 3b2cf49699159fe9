// SPDX-License-Identifier: MIT
// Reads the generated Tavix.bas as a Basic editor would and holds every
// declaration and constant to the export, category and error tables: names,
// ordinals, argument kinds in order and result kinds, in the VBA7 branch and
// in the one for older hosts.
#include <tavix/errors.h>
#include <tavix/exports.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    int ordinal;
    std::string name, result;
    std::vector<std::string> args;  // kinds; empty for none
};

std::vector<std::string> kinds(std::string list)
{
    std::vector<std::string> out;
    std::string kind;
    for (char c : list + ",") {
        if (c == ',') {
            if (kind != "VOID")
                out.push_back(kind);
            kind.clear();
        } else if (c != ' ' && c != '(' && c != ')') {
            kind += c;
        }
    }
    return out;
}

const std::vector<Entry> &table()
{
    static const std::vector<Entry> entries = {
#define TVX_ENTRY(ordinal, name, result, args, note) {ordinal, #name, #result, kinds(#args)},
        TAVIX_EXPORT_TABLE(TVX_ENTRY)
#undef TVX_ENTRY
    };
    return entries;
}

// One declaration as the module holds it, from its comment to #End If.
struct Declared {
    std::string comment;            // "<name>, ordinal <n>: <what it does>"
    std::string modern, legacy;     // the VBA7 branch and the other
};

struct Module {
    std::string text;
    std::vector<std::string> lines;
    std::vector<Declared> declarations;
    std::map<std::string, std::string> constants;  // name -> value
};

const Module &module()
{
    static const Module m = [] {
        Module m;
        std::ifstream in(TAVIX_BASIC_MODULE, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        m.text = all.str();
        std::string line;
        for (std::istringstream lines(m.text); std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            m.lines.push_back(line);
        }
        static const std::regex constant("^Public Const ([A-Z0-9_]+) As Long = ([0-9]+)( '.*)?$");
        for (size_t i = 0; i < m.lines.size(); ++i) {
            std::smatch c;
            if (std::regex_match(m.lines[i], c, constant))
                m.constants[c[1]] = c[2];
            if (m.lines[i] != "#If VBA7 Then")
                continue;
            if (i == 0 || i + 4 >= m.lines.size() || m.lines[i + 2] != "#Else" || m.lines[i + 4] != "#End If") {
                ADD_FAILURE() << "line " << i + 1 << ": not a declaration in two branches";
                continue;
            }
            m.declarations.push_back({m.lines[i - 1], m.lines[i + 1], m.lines[i + 3]});
        }
        return m;
    }();
    return m;
}

// What a declaration says: name, export name, parameters and result.
struct Parsed {
    bool ok = false;
    bool sub = false;
    std::string basic_name, alias, result;
    std::vector<std::string> params;  // "ByVal name As Type"
};

Parsed parse(const std::string &line, bool modern)
{
    static const std::regex modern_form(
        R"re(^Public Declare PtrSafe (Function|Sub) ([A-Za-z][A-Za-z0-9_]*) Lib "Tavix\.dll"( Alias "([^"]+)")? \(([^)]*)\)( As ([A-Za-z]+))?$)re");
    static const std::regex legacy_form(
        R"re(^Public Declare (Function|Sub) ([A-Za-z][A-Za-z0-9_]*) Lib "Tavix\.dll"( Alias "([^"]+)")? \(([^)]*)\)( As ([A-Za-z]+))?$)re");
    Parsed p;
    std::smatch m;
    if (!std::regex_match(line, m, modern ? modern_form : legacy_form))
        return p;
    p.ok = true;
    p.sub = m[1] == "Sub";
    p.basic_name = m[2];
    p.alias = m[4];
    p.result = m[7];
    std::string list = m[5];
    for (size_t start = 0; start < list.size();) {
        size_t comma = list.find(", ", start);
        p.params.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? list.size() : comma + 2;
    }
    return p;
}

// How each kind crosses in Basic: addresses are LongPtr under VBA7, Long
// before it; narrow strings go as String; an end cell is a variable by
// reference.
std::string parameter_form(const std::string &kind, bool modern)
{
    const std::string address = modern ? "LongPtr" : "Long";
    if (kind == "STR" || kind == "CSTR")
        return "ByVal As String";
    if (kind == "CHAR" || kind == "COUNT" || kind == "INT")
        return "ByVal As Long";
    if (kind == "END" || kind == "WEND")
        return "ByRef As " + address;
    return "ByVal As " + address;  // buffers and wide strings
}

std::string result_form(const std::string &kind, bool modern)
{
    if (kind == "INT" || kind == "COUNT")
        return "Long";
    if (kind == "DOUBLE")
        return "Double";
    if (kind == "NONE")
        return "";
    return modern ? "LongPtr" : "Long";  // addresses
}

// "ByVal str1 As String" without its name.
std::string without_name(const std::string &param)
{
    static const std::regex form("^(ByVal|ByRef) [A-Za-z][A-Za-z0-9]* As ([A-Za-z]+)$");
    std::smatch m;
    return std::regex_match(param, m, form) ? std::string(m[1]) + " As " + std::string(m[2]) : "?" + param;
}

TEST(BasicModule, DeclaresEveryExportOnceInOrdinalOrderWithItsOrdinal)
{
    const auto &declared = module().declarations;
    ASSERT_EQ(declared.size(), table().size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const Entry &e = table()[i];
        EXPECT_TRUE(declared[i].comment.starts_with("' " + e.name + ", ordinal " + std::to_string(e.ordinal) + ": "))
            << declared[i].comment;
        EXPECT_GT(declared[i].comment.size(), e.name.size() + 20) << e.name << " says nothing of what it does";
    }
}

TEST(BasicModule, BothBranchesTakeAndReturnTheTableKinds)
{
    const auto &declared = module().declarations;
    ASSERT_EQ(declared.size(), table().size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const Entry &e = table()[i];
        for (bool modern : {true, false}) {
            SCOPED_TRACE(e.name + (modern ? " under VBA7" : " before VBA7"));
            Parsed p = parse(modern ? declared[i].modern : declared[i].legacy, modern);
            ASSERT_TRUE(p.ok) << (modern ? declared[i].modern : declared[i].legacy);
            // A Basic name starts with a letter; the export's own name is the alias.
            EXPECT_EQ(p.alias.empty() ? p.basic_name : p.alias, e.name);
            EXPECT_EQ(p.alias.empty(), e.name[0] != '_');
            EXPECT_EQ(p.sub, e.result == "NONE");
            EXPECT_EQ(p.result, result_form(e.result, modern));
            ASSERT_EQ(p.params.size(), e.args.size());
            for (size_t k = 0; k < e.args.size(); ++k)
                EXPECT_EQ(without_name(p.params[k]), parameter_form(e.args[k], modern)) << "argument " << k + 1;
        }
    }
}

TEST(BasicModule, NamesEveryCategoryAndErrorNumber)
{
    const auto &constants = module().constants;
#define TVX_CATEGORY(number, name) EXPECT_EQ(constants.at("LC_" #name), #number);
    TAVIX_LOCALE_CATEGORIES(TVX_CATEGORY)
#undef TVX_CATEGORY
    size_t named = 0;
#define TVX_ERROR(number, name, message)                  \
    if (*#name) {                                         \
        ++named;                                          \
        EXPECT_EQ(constants.count(#name), 1u) << #name;   \
        if (constants.count(#name))                       \
            EXPECT_EQ(constants.at(#name), #number);      \
    }
    TAVIX_ERRORS(TVX_ERROR)
#undef TVX_ERROR
    EXPECT_EQ(constants.size(), named + 6) << "a constant no table names";
}

TEST(BasicModule, LinesEndInCarriageReturnAndLineFeed)
{
    const std::string &text = module().text;
    ASSERT_FALSE(text.empty());
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare line feed at byte " << i;
}

}  // namespace

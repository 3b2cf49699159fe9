// SPDX-License-Identifier: MIT
// Reads the generated Tavix.bas as a Basic editor would and holds it to the
// export, category and error tables and to the public header: every
// declaration's name, ordinal, parameter names, forms and result in both
// branches, no address coming back into a String, the comment that says how
// each narrow argument crosses, and the helpers.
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

// One row of TAVIX_EXPORT_TABLE with every token turned into text, so that it compares directly
// with what parse() reads from the module. The table is the expected side of these tests and
// declarations() the actual one.
struct Entry {
    int ordinal;
    std::string name, result;
    std::vector<std::string> args;  // kinds; empty for none
};

// Splits a stringized argument list into its kinds, dropping blanks and parentheses: "(CSTR,
// COUNT)" gives {"CSTR", "COUNT"} and "(VOID)" gives an empty vector.
std::vector<std::string> kinds(std::string list)
{
    std::vector<std::string> out;
    std::string kind;
    // The added comma flushes the last kind through the same branch as the others. A list with
    // nothing in it would yield one empty kind, so an export without arguments has to be spelled
    // VOID.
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
    // Built on first use and never changed, so pointers to its rows, as the tests below keep them,
    // stay valid.
    static const std::vector<Entry> entries = {
#define TVX_ENTRY(ordinal, name, result, args, note) {ordinal, #name, #result, kinds(#args)},
        TAVIX_EXPORT_TABLE(TVX_ENTRY)
#undef TVX_ENTRY
    };
    return entries;
}

// Whether an address into the first argument comes back: through an address
// result that is not library text, or through an end cell (exports.h).
bool points_into_first(const Entry &e)
{
    if (e.result == "BUF" || e.result == "STR" || e.result == "WSTR")
        return true;
    // An end cell counts wherever it stands in the list, but the address it receives is taken to
    // point into the first argument.
    for (const auto &kind : e.args)
        if (kind == "END" || kind == "WEND")
            return true;
    return false;
}

std::string read(const char *path)
{
    // Binary mode keeps each carriage return, which the line-ending test needs to see. A file that
    // cannot be opened gives an empty string and no error here.
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The parameter names of every prototype in the public header.
std::map<std::string, std::vector<std::string>> header_names()
{
    std::string text = read(TAVIX_HEADER);
    // The parameter list runs to the first closing parenthesis and may span lines. A parameter
    // that held parentheses itself would cut it short.
    static const std::regex prototype(R"(TAVIX_CALL\s+(\w+)\(([^)]*)\))");
    // The name is the last word of a parameter: "const char *s" gives "s".
    static const std::regex last_word(R"((\w+)\s*$)");
    std::map<std::string, std::vector<std::string>> names;
    for (std::sregex_iterator it(text.begin(), text.end(), prototype), end; it != end; ++it) {
        // Indexing creates the entry even when no name follows, so a prototype that takes void
        // still counts as present in the header.
        auto &list = names[(*it)[1]];
        std::string params = (*it)[2];
        // Each pass takes the text up to the next comma. After the last parameter, start becomes
        // size() + 1, which is what ends a loop that runs while start <= size().
        for (size_t start = 0; start <= params.size();) {
            size_t comma = params.find(',', start);
            std::string param = params.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            std::smatch m;
            if (std::regex_search(param, m, last_word) && m[1] != "void")
                list.push_back(m[1]);
            start = comma == std::string::npos ? params.size() + 1 : comma + 1;
        }
    }
    return names;
}

// One "#If VBA7 Then" block: the line before it, the two branches, and the
// ordinal comment and narrow comment of a declaration.
struct Block {
    std::string comment, narrow;
    std::string modern, legacy;
};

struct Module {
    std::string text;
    std::vector<Block> blocks;
    std::map<std::string, std::string> constants;  // name -> value
};

const Module &module()
{
    // Parsed once, by whichever test asks first, so a layout failure added in here is reported
    // under that test alone.
    static const Module m = [] {
        Module m;
        m.text = read(TAVIX_BASIC_MODULE);
        std::vector<std::string> lines;
        std::string line;
        // getline removes only the line feed. The carriage return is dropped here so that
        // whole-line comparisons and the anchored expressions match, while m.text keeps the
        // original bytes.
        for (std::istringstream in(m.text); std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        // Takes plain decimal values with an optional trailing comment: "Public Const ABC As Long
        // = 7 ' note" stores "7" under "ABC". The value stays text, as the tables' numbers are
        // compared as text too.
        static const std::regex constant("^Public Const ([A-Z0-9_]+) As Long = ([0-9]+)( '.*)?$");
        for (size_t i = 0; i < lines.size(); ++i) {
            std::smatch c;
            if (std::regex_match(lines[i], c, constant))
                m.constants[c[1]] = c[2];
            if (lines[i] != "#If VBA7 Then")
                continue;
            // With "#If" at i, the modern line is i + 1, "#Else" i + 2, the legacy line i + 3 and
            // "#End If" i + 4, so each branch is exactly one line. Two lines must come before,
            // since i - 1 and i - 2 are read below. A block of another shape is reported and left
            // out.
            if (i < 2 || i + 4 >= lines.size() || lines[i + 2] != "#Else" || lines[i + 4] != "#End If") {
                ADD_FAILURE() << "line " << i + 1 << ": not two branches";
                continue;
            }
            Block b{lines[i - 1], "", lines[i + 1], lines[i + 3]};
            // A narrow comment stands between the ordinal comment and the "#If", which moves the
            // ordinal comment one line further up.
            if (b.comment.starts_with("' Narrow: ")) {
                b.narrow = b.comment;
                b.comment = lines[i - 2];
            }
            m.blocks.push_back(b);
        }
        return m;
    }();
    return m;
}

std::vector<const Block *> declarations()
{
    // Keeps the file's order, which the tests that pair declarations with table rows by index
    // depend on. The pointers lead into the static module and stay valid.
    std::vector<const Block *> out;
    for (const Block &b : module().blocks)
        if (b.modern.starts_with("Public Declare "))
            out.push_back(&b);
    return out;
}

// What a declaration says: name, export name, parameters and result.
struct Parsed {
    // Stays false if the line does not match and returns to false at a bad parameter, when the
    // other fields may be half filled. Check it before using them.
    bool ok = false;
    bool sub = false;
    std::string basic_name, alias, result;
    std::vector<std::string> names, forms;  // "str", "ByVal As String"
};

Parsed parse(const std::string &line, bool modern)
{
    // Both expressions number their groups alike: 2 is Function or Sub, 3 the Basic name, 5 the
    // alias, 6 the parameters and 8 the result. One reading of the match therefore serves both
    // branches.
    static const std::regex modern_form(
        R"re(^(Public|Private) Declare PtrSafe (Function|Sub) ([A-Za-z][A-Za-z0-9_]*) Lib "Tavix\.dll"( Alias "([^"]+)")? \(([^)]*)\)( As ([A-Za-z]+))?$)re");
    static const std::regex legacy_form(
        R"re(^(Public|Private) Declare (Function|Sub) ([A-Za-z][A-Za-z0-9_]*) Lib "Tavix\.dll"( Alias "([^"]+)")? \(([^)]*)\)( As ([A-Za-z]+))?$)re");
    static const std::regex param("^(ByVal|ByRef) ([A-Za-z][A-Za-z0-9_]*) As ([A-Za-z]+)$");
    Parsed p;
    std::smatch m;
    if (!std::regex_match(line, m, modern ? modern_form : legacy_form))
        return p;
    p.ok = true;
    p.sub = m[2] == "Sub";
    p.basic_name = m[3];
    // A group that took no part in the match converts to an empty string, so an empty alias means
    // no Alias clause and an empty result means no As clause.
    p.alias = m[5];
    p.result = m[8];
    std::string list = m[6];
    // The separator must be a comma and one blank. Without the blank, two parameters stay in one
    // piece, which fails the parameter expression and the whole parse. An empty list makes no
    // pass.
    for (size_t start = 0; start < list.size();) {
        size_t comma = list.find(", ", start);
        std::string one = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::smatch q;
        if (!std::regex_match(one, q, param)) {
            p.ok = false;
            return p;
        }
        p.names.push_back(q[2]);
        p.forms.push_back(std::string(q[1]) + " As " + std::string(q[3]));
        start = comma == std::string::npos ? list.size() : comma + 2;
    }
    return p;
}

// How each kind crosses: numbers by value; an end cell is an address variable
// by reference; a narrow string a String only when the library neither
// writes it nor hands an address back into it; every other address as one.
std::string parameter_form(const std::string &kind, bool pointed_into, bool modern)
{
    // LongPtr is as wide as an address in 32-bit and 64-bit hosts. Basic before VBA7 has no such
    // type and runs as 32-bit code, where Long holds an address.
    const std::string address = modern ? "LongPtr" : "Long";
    if (kind == "CHAR" || kind == "COUNT" || kind == "INT")
        return "ByVal As Long";
    if (kind == "END" || kind == "WEND")
        return "ByRef As " + address;
    // Basic hands a Declare a temporary narrow copy of a String, so an address into it would be
    // useless once the call returns. Such an argument falls through to the address form.
    if (kind == "CSTR" && !pointed_into)
        return "ByVal As String";
    return "ByVal As " + address;
}

std::string result_form(const std::string &kind, bool modern)
{
    if (kind == "INT" || kind == "COUNT")
        return "Long";
    if (kind == "DOUBLE")
        return "Double";
    // A Sub has no As clause, and parse() reports that as an empty result.
    if (kind == "NONE")
        return "";
    return modern ? "LongPtr" : "Long";  // addresses
}

TEST(BasicModule, DeclaresEveryExportOnceInOrdinalOrderWithItsOrdinal)
{
    const auto declared = declarations();
    // Equal counts make the shared index valid. With each row then matched at its own position, an
    // export that is missing, repeated or out of order fails.
    ASSERT_EQ(declared.size(), table().size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const Entry &e = table()[i];
        const std::string &comment = declared[i]->comment;
        EXPECT_TRUE(comment.starts_with("' " + e.name + ", ordinal " + std::to_string(e.ordinal) + ": ")) << comment;
        // For an ordinal of two digits the fixed prefix is the name plus 16 characters, so passing
        // takes at least 5 characters of description.
        EXPECT_GT(comment.size(), e.name.size() + 20) << e.name << " says nothing of what it does";
    }
}

TEST(BasicModule, BothBranchesTakeAndReturnTheTableKindsUnderTheHeadersNames)
{
    const auto declared = declarations();
    const auto names = header_names();
    ASSERT_EQ(declared.size(), table().size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const Entry &e = table()[i];
        // Stops the test before at(), which would throw on a missing name.
        ASSERT_EQ(names.count(e.name), 1u) << e.name << " has no prototype in the header";
        const auto &c_names = names.at(e.name);
        for (bool modern : {true, false}) {
            SCOPED_TRACE(e.name + (modern ? " under VBA7" : " before VBA7"));
            const std::string &line = modern ? declared[i]->modern : declared[i]->legacy;
            Parsed p = parse(line, modern);
            ASSERT_TRUE(p.ok) << line;
            // A Basic name starts with a letter; the export's own name is the alias.
            EXPECT_EQ(p.alias.empty() ? p.basic_name : p.alias, e.name);
            // The alias has to be there exactly when the export's name starts with an underscore;
            // a needless one fails as well.
            EXPECT_EQ(p.alias.empty(), e.name[0] != '_');
            EXPECT_EQ(p.sub, e.result == "NONE");
            EXPECT_EQ(p.result, result_form(e.result, modern));
            ASSERT_EQ(p.forms.size(), e.args.size());
            ASSERT_EQ(c_names.size(), e.args.size());
            for (size_t k = 0; k < e.args.size(); ++k) {
                // Only argument 0 can be pointed into. With result STR and arguments (CSTR, CSTR),
                // the first crosses as an address and the second still as a String.
                EXPECT_EQ(p.forms[k], parameter_form(e.args[k], k == 0 && points_into_first(e), modern))
                    << "argument " << k + 1;
                // Where Basic reserves the C name (End, Set, Sub), a "_" follows it.
                EXPECT_TRUE(p.names[k] == c_names[k] || p.names[k] == c_names[k] + "_") << p.names[k];
            }
        }
    }
}

TEST(BasicModule, NoAddressComesBackIntoAString)
{
    for (const Block *b : declarations()) {
        // The modern line alone is enough, because another test derives the legacy line from it.
        Parsed p = parse(b->modern, true);
        ASSERT_TRUE(p.ok) << b->modern;
        const Entry *e = nullptr;
        // Looks the row up by export name instead of by position, so this check does not depend on
        // the order of the declarations.
        for (const Entry &row : table())
            if (row.name == (p.alias.empty() ? p.basic_name : p.alias))
                e = &row;
        ASSERT_NE(e, nullptr) << b->modern;
        if (points_into_first(*e) && !p.forms.empty())
            EXPECT_NE(p.forms[0], "ByVal As String") << e->name;
        // Bounded by both lists, as this test does not require their lengths to agree.
        for (size_t k = 0; k < e->args.size() && k < p.forms.size(); ++k)
            if (e->args[k] == "STR")  // written: bytes that must not be re-encoded
                EXPECT_NE(p.forms[k], "ByVal As String") << e->name << " argument " << k + 1;
    }
}

TEST(BasicModule, SaysHowEachNarrowArgumentCrosses)
{
    for (const Block *b : declarations()) {
        Parsed p = parse(b->modern, true);
        ASSERT_TRUE(p.ok);
        std::string name = p.alias.empty() ? p.basic_name : p.alias;
        const Entry *e = nullptr;
        for (const Entry &row : table())
            if (row.name == name)
                e = &row;
        ASSERT_NE(e, nullptr);
        bool narrow = false;
        for (size_t k = 0; k < e->args.size(); ++k) {
            if (e->args[k] != "STR" && e->args[k] != "CSTR")
                continue;
            narrow = true;
            // The wording follows the declared form and uses the Basic parameter name: a String s
            // must be described as "s: String", otherwise as "s: address of a Byte array".
            std::string said = p.forms[k] == "ByVal As String" ? p.names[k] + ": String" : p.names[k] + ": address of a Byte array";
            EXPECT_NE(b->narrow.find(said), std::string::npos) << name << ": \"" << b->narrow << "\" lacks \"" << said << '"';
        }
        // Holds both ways: an export with no narrow argument must not carry a narrow comment.
        EXPECT_EQ(narrow, !b->narrow.empty()) << name << ": " << b->narrow;
    }
}

TEST(BasicModule, TheOlderBranchIsTheVba7OneWithLongForLongPtr)
{
    const auto &blocks = module().blocks;
    ASSERT_GT(blocks.size(), table().size());  // the helpers too
    for (const Block &b : blocks) {
        std::string legacy = std::regex_replace(b.modern, std::regex("Declare PtrSafe "), "Declare ");
        // The word boundaries limit the change to the whole word LongPtr, leaving longer
        // identifiers that contain it alone. Blocks that are not declarations go through the same
        // rewrite.
        legacy = std::regex_replace(legacy, std::regex("\\bLongPtr\\b"), "Long");
        EXPECT_EQ(b.legacy, legacy);
        EXPECT_EQ(b.modern.find("Declare ") != std::string::npos, b.modern.find("PtrSafe") != std::string::npos)
            << b.modern;
    }
}

TEST(BasicModule, HelpersReadTextAtAnAddressAndMakeByteArrays)
{
    const std::string &text = module().text;
    for (const char *head : {"Public Function TavixText(ByVal address As LongPtr) As String",
                             "Public Function TavixWideText(ByVal address As LongPtr) As String",
                             "Public Function TavixAnsi(ByVal text As String, Optional ByVal room As Long = 0) As Byte()",
                             "Public Function TavixFromAnsi(bytes() As Byte) As String"})
        EXPECT_NE(text.find(head), std::string::npos) << head;
    // Its own declarations call exports of the table, by address.
    for (const Block &b : module().blocks) {
        if (!b.modern.starts_with("Private Declare "))
            continue;
        Parsed p = parse(b.modern, true);
        ASSERT_TRUE(p.ok) << b.modern;
        bool known = false;
        // Matches on the alias, not the Basic name, so a private declaration has to name its
        // export in an Alias clause. Of the parameters only the count is compared, since a helper
        // may pass an address where the public declaration takes a String.
        for (const Entry &e : table())
            known |= e.name == p.alias && e.args.size() == p.forms.size();
        EXPECT_TRUE(known) << b.modern;
    }
}

TEST(BasicModule, NamesEveryCategoryAndErrorNumber)
{
    const auto &constants = module().constants;
    // Counts the names that the tables supply. Together with the check of each name, the size
    // comparison at the end exposes a constant that belongs to neither table.
    size_t named = 0;
// The number is stringized as the table spells it and must equal the digits in the module. The
// count test before at() turns a missing constant into a failure instead of an exception. Error
// rows with an empty name are neither looked up nor counted.
#define TVX_CATEGORY(number, name)                        \
    ++named;                                              \
    EXPECT_EQ(constants.count("LC_" #name), 1u) << #name; \
    if (constants.count("LC_" #name))                     \
        EXPECT_EQ(constants.at("LC_" #name), #number);
    TAVIX_LOCALE_CATEGORIES(TVX_CATEGORY)
#undef TVX_CATEGORY
#define TVX_ERROR(number, name, message)                  \
    if (*#name) {                                         \
        ++named;                                          \
        EXPECT_EQ(constants.count(#name), 1u) << #name;   \
        if (constants.count(#name))                       \
            EXPECT_EQ(constants.at(#name), #number);      \
    }
    TAVIX_ERRORS(TVX_ERROR)
#undef TVX_ERROR
    EXPECT_EQ(constants.size(), named) << "a constant no table names";
}

TEST(BasicModule, LinesEndInCarriageReturnAndLineFeed)
{
    const std::string &text = module().text;
    // Without this, a module that could not be read would pass, as the loop would have nothing to
    // look at.
    ASSERT_FALSE(text.empty());
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare line feed at byte " << i;
}

}  // namespace

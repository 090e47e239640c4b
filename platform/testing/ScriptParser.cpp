/*
 * Turns a test script, one action a line, into a list of ScriptAction values. ParseScript cuts the
 * text into lines and skips blank ones and comments; ParseLine splits a line into tokens, finds
 * the verb by the first one and lets ParseArguments read the rest in order through Arguments. A
 * mistake at any depth is thrown as a LineError, which ParseScript turns into a message with the
 * line number. One bad line empties the whole result, so a caller never gets half a script.
 */
#include "platform/testing/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/core/Utf.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinTypes.h"

namespace platform::testing {

namespace {

struct Token {
    std::string text;
    // Keeps a quoted value apart from a bare one with the same characters: 12 can be an index,
    // while "12" is a text.
    bool quoted = false;
};

// What went wrong on a line; thrown inside the parser only.
struct LineError {
    std::string message;
};

// Being noreturn, it lets functions such as ParseAnswer end in a failure without returning a
// value.
[[noreturn]] void Fail(std::string message)
{
    throw LineError{std::move(message)};
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// A quoted string from `at` (on the opening quote); `at` ends after it.
std::string ReadQuoted(const std::string& line, size_t& at)
{
    std::string out;
    // A backslash takes the next character with it, so an escaped quote does not end the value:
    // "a\"b" gives a"b. A backslash as the last character of the line leaves the loop and is
    // reported as a missing closing quote.
    for (++at; at < line.size(); ++at) {
        const char ch = line[at];
        if (ch == '"') {
            ++at;
            return out;
        }
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++at == line.size())
            break;
        switch (line[at]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
        case '\\':
            out += line[at];
            break;
        default:
            Fail(std::string("unknown escape \\") + line[at] + " (use \\n, \\r, \\t, \\\" or \\\\)");
        }
    }
    Fail("a quoted value has no closing quote");
}

std::vector<Token> Tokens(const std::string& line)
{
    std::vector<Token> tokens;
    size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            return tokens;
        // A quote counts only at the start of a token; inside a bare word it is an ordinary
        // character, so 5"x stays one token.
        if (line[at] == '"') {
            std::string text = ReadQuoted(line, at);
            // Without this check "a"b would silently become two values.
            if (at < line.size() && !IsBlank(line[at]))
                Fail("a quoted value must be followed by a blank");
            tokens.push_back({std::move(text), true});
            continue;
        }
        const size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        tokens.push_back({line.substr(start, at - start), false});
    }
}

// Accepts an optional minus and decimal digits, nothing else: no plus sign, blanks or hexadecimal.
// `value` is left alone on failure, so callers keep their default.
bool ParseInt(const std::string& text, int& value)
{
    // At most ten characters, the minus included, so strtoll cannot overflow below. The range
    // check then decides: 2147483647 passes and 2147483648 is refused.
    if (text.empty() || text.size() > 10)
        return false;
    size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size())
        return false;
    for (size_t i = digits; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

std::string Lower(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes; hence
    // the cast to unsigned char.
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

struct VerbName {
    const char* name;
    ScriptVerb verb;
};

// Read in both directions: ParseLine finds the verb by its name, and ScriptVerbName finds the name
// for messages. A verb without an entry here cannot be written in a script and is named "?".
constexpr VerbName kVerbs[] = {
    {"dialog", ScriptVerb::Dialog},
    {"text", ScriptVerb::Text},
    {"check", ScriptVerb::Check},
    {"select", ScriptVerb::Select},
    {"click", ScriptVerb::Click},
    {"dblclick", ScriptVerb::DoubleClick},
    {"rclick", ScriptVerb::RightClick},
    {"key", ScriptVerb::Key},
    {"focus", ScriptVerb::Focus},
    {"row", ScriptVerb::Row},
    {"tab", ScriptVerb::Tab},
    {"cell", ScriptVerb::Cell},
    {"menu", ScriptVerb::Menu},
    {"close", ScriptVerb::Close},
    {"box", ScriptVerb::Box},
    {"expect", ScriptVerb::Expect},
    {"screenshot", ScriptVerb::Screenshot},
    {"spin", ScriptVerb::Spin},
    {"colour", ScriptVerb::Colour},
};

// Reads the values of one line in order, failing with what is missing.
class Arguments {
public:
    // Keeps a reference to the tokens, so they must outlive this object; ParseLine holds both.
    Arguments(const std::vector<Token>& tokens, const char* verb) : m_tokens(tokens), m_verb(verb) {}

    bool More() const { return m_next < m_tokens.size(); }
    size_t Remaining() const { return m_tokens.size() - m_next; }

    // `what` completes the message, as in "cell needs a row", so callers pass a noun with its
    // article.
    const Token& Next(const char* what)
    {
        if (!More())
            Fail(std::string(m_verb) + " needs " + what);
        return m_tokens[m_next++];
    }

    int Number(const char* what)
    {
        const Token& token = Next(what);
        int value = 0;
        if (token.quoted || !ParseInt(token.text, value))
            Fail(std::string(m_verb) + ": " + what + " must be a number, not \"" + token.text + "\"");
        return value;
    }

    // CONTROL, or PAGE:...:CONTROL for a control of an embedded page.
    void Control(ScriptAction& action)
    {
        const Token& token = Next("a control id");
        // The two names are matched exactly, case included, and only unquoted.
        if (!token.quoted && token.text == "IDOK") {
            action.id = IDOK;
            return;
        }
        if (!token.quoted && token.text == "IDCANCEL") {
            action.id = IDCANCEL;
            return;
        }
        // "PAGE/ID": control ID of the shown page made from template PAGE,
        // for an id that the dialog itself also has.
        const size_t slash = token.quoted ? std::string::npos : token.text.find('/');
        if (slash != std::string::npos) {
            int page = 0;
            int value = 0;
            // The limits make the packed id fit a positive int, with the page in the upper 16 bits
            // and the control in the lower 16: 100/5 becomes 100 * 65536 + 5 = 6553605. A second
            // slash fails, since the part after the first is then not a number.
            if (!ParseInt(token.text.substr(0, slash), page) || !ParseInt(token.text.substr(slash + 1), value) ||
                page <= 0 || page > 0x7FFF || value < 0 || value > 0xFFFF)
                Fail(std::string(m_verb) + ": a page control must be PAGE/ID, not \"" + token.text + "\"");
            action.id = PageControlId(page, value);
            return;
        }
        std::vector<int> path;
        size_t start = 0;
        for (;;) {
            const size_t colon = token.text.find(':', start);
            int value = 0;
            // On the last part `colon` is npos, and npos minus `start` is still larger than what
            // is left, so substr takes the rest. An empty part, as in "5:", is refused by
            // ParseInt.
            if (token.quoted || !ParseInt(token.text.substr(start, colon - start), value))
                Fail(std::string(m_verb) + ": the control id must be a number" +
                     (path.empty() && colon == std::string::npos ? "" : " or PAGE:CONTROL") + ", not \"" + token.text +
                     "\"");
            path.push_back(value);
            if (colon == std::string::npos)
                break;
            start = colon + 1;
        }
        // The last number is the control and those before it are the pages, outermost first:
        // 2000:10:5 gives id 5 and pages 2000, 10. A plain number leaves the pages empty.
        action.id = path.back();
        path.pop_back();
        action.pages = path;
    }

    // Takes bare and quoted values alike; quotes are needed only for blanks, escapes, an empty
    // text or a leading quote.
    std::wstring Text(const char* what) { return Utf8ToWideText(Next(what).text); }

    void End() const
    {
        // Typically catches a text whose quotes were forgotten: in text 5 hello world the value is
        // hello, and world is reported here.
        if (More())
            Fail(std::string(m_verb) + ": unexpected \"" + m_tokens[m_next].text +
                 "\" (quote a value that holds blanks)");
    }

private:
    const std::vector<Token>& m_tokens;
    const char* m_verb;
    // Starts at 1 because token 0 is the verb.
    size_t m_next = 1;
};

void ParseKey(const std::string& word, ScriptAction& action)
{
    std::string key = Lower(word);
    // The prefix is removed before the lookup, so it combines with every key below: Ctrl+A sets
    // `control` and leaves "a". With nothing after the plus, the key is empty and fails at the
    // end.
    if (key.rfind("ctrl+", 0) == 0) {
        action.control = true;
        key = key.substr(5);
    }
    static const std::pair<const char*, UINT> kKeys[] = {
        {"enter", VK_RETURN}, {"return", VK_RETURN}, {"escape", VK_ESCAPE},  {"esc", VK_ESCAPE},
        {"tab", VK_TAB},      {"up", VK_UP},         {"down", VK_DOWN},      {"left", VK_LEFT},
        {"right", VK_RIGHT},  {"delete", VK_DELETE}, {"backspace", VK_BACK}, {"home", VK_HOME},
        {"end", VK_END},      {"space", VK_SPACE},   {"f1", VK_F1},          {"f2", VK_F2},
        {"f5", VK_F5},
    };
    for (const auto& [name, code] : kKeys) {
        if (key == name) {
            action.key = code;
            return;
        }
    }
    // The virtual key codes of letters and digits equal their upper-case ASCII codes, so "a"
    // becomes 0x41 and no table is needed.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        action.key = static_cast<unsigned>(std::toupper(static_cast<unsigned char>(key[0])));
        return;
    }
    Fail("unknown key \"" + word +
         "\" (a letter, a digit, enter, escape, tab, up, down, left, right, delete, "
         "backspace, home, end, space, f1, f2 or f5, with ctrl+ if held)");
}

int ParseAnswer(const Token& token)
{
    static const std::pair<const char*, int> kAnswers[] = {
        {"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
    for (const auto& [name, value] : kAnswers) {
        // A quoted answer is refused, so that a text put in the wrong place is reported instead of
        // being taken as the answer.
        if (!token.quoted && Lower(token.text) == name)
            return value;
    }
    Fail("box: the answer must be ok, cancel, yes or no, not \"" + token.text + "\"");
}

unsigned ParseIcon(const Token& token)
{
    // "none" is a value of its own: ParseArguments sets `hasIcon` with it, which tells a box line
    // that states no icon from one that leaves the icon out.
    static const std::pair<const char*, unsigned> kIcons[] = {{"none", 0},
                                                              {"error", MB_ICONERROR},
                                                              {"warning", MB_ICONWARNING},
                                                              {"information", MB_ICONINFORMATION},
                                                              {"question", MB_ICONQUESTION}};
    for (const auto& [name, value] : kIcons) {
        if (!token.quoted && Lower(token.text) == name)
            return value;
    }
    Fail("box: the icon must be none, error, warning, information or question, not \"" + token.text + "\"");
}

// A number unless quoted or not a number; then a text.
void NumberOrText(Arguments& args, const char* what, ScriptAction& action)
{
    const Token& token = args.Next(what);
    // A bare 3 is an index kept in `row`; a quoted "3" is the entry with the text 3. A bare word
    // is also taken as a text.
    if (!token.quoted && ParseInt(token.text, action.row))
        return;
    action.byText = true;
    action.text = Utf8ToWideText(token.text);
}

void ParseArguments(Arguments& args, ScriptAction& action)
{
    // Each case reads only its own values and then breaks, so that every verb reaches the check
    // for surplus values after the switch.
    switch (action.verb) {
    case ScriptVerb::Dialog:
        action.id = args.Number("a dialog template id");
        break;
    case ScriptVerb::Text:
        args.Control(action);
        action.text = args.Text("a value");
        break;
    case ScriptVerb::Expect:
        args.Control(action);
        // The count decides the form: expect 5 "x" compares a control, expect 5 1 2 "x" names row
        // 1 and column 2. With two values left, the first is taken as the text and the second is
        // reported as unexpected.
        if (args.Remaining() == 3) {
            action.row = args.Number("a row");
            action.column = args.Number("a column");
        }
        action.text = args.Text("a value");
        break;
    case ScriptVerb::Check: {
        args.Control(action);
        // The state is always the last number, so the count is tested again before each optional
        // one. In check 5 3 1 the 3 is the row and 1 the state; in check 5 3 2 1 the 2 is the
        // column.
        if (args.Remaining() >= 2)
            action.item = args.Number("a row");
        if (args.Remaining() >= 2)
            action.itemColumn = args.Number("a column");
        const int state = args.Number("0 or 1");
        if (state != 0 && state != 1)
            Fail("check: the state must be 0 or 1");
        // The state travels in `row`; the row of the entry, when given, is in `item`.
        action.row = state;
        break;
    }
    case ScriptVerb::Select:
    case ScriptVerb::Row:
    case ScriptVerb::Tab:
        args.Control(action);
        NumberOrText(args, "an index or a quoted text", action);
        break;
    case ScriptVerb::Click:
        args.Control(action);
        // Row and column go together: a row alone fails for want of a column.
        if (args.More()) {
            action.row = args.Number("a row");
            action.column = args.Number("a column");
        }
        break;
    case ScriptVerb::Focus:
        args.Control(action);
        break;
    case ScriptVerb::DoubleClick:
    case ScriptVerb::RightClick:
        args.Control(action);
        // Only a row is taken here; a column after it is reported as unexpected.
        if (args.More())
            action.row = args.Number("a row");
        break;
    case ScriptVerb::Key:
        args.Control(action);
        ParseKey(args.Next("a key").text, action);
        break;
    case ScriptVerb::Cell:
        args.Control(action);
        action.row = args.Number("a row");
        action.column = args.Number("a column");
        action.text = args.Text("a value");
        break;
    case ScriptVerb::Menu: {
        const Token& token = args.Next("a command id, a quoted entry text or none");
        // A bare none leaves `id`, `text` and `byText` at their defaults; a quoted "none" is an
        // entry with that text.
        if (!token.quoted && token.text == "none")
            break;
        // Only a positive bare number is a command id. Anything else, 0 included, is looked up as
        // text, and `byText` tells which of the two counts.
        if (token.quoted || !ParseInt(token.text, action.id) || action.id <= 0) {
            action.byText = true;
            action.text = Utf8ToWideText(token.text);
        }
        break;
    }
    case ScriptVerb::Close:
        break;
    case ScriptVerb::Box:
        action.text = args.Text("the text the box shows");
        action.answer = ParseAnswer(args.Next("an answer (ok, cancel, yes or no)"));
        // The optional values are told apart by position alone, so an icon can be given only after
        // a caption.
        if (args.More()) {
            action.hasCaption = true;
            action.caption = args.Text("a caption");
        }
        if (args.More()) {
            action.hasIcon = true;
            action.icon = ParseIcon(args.Next("an icon"));
        }
        break;
    case ScriptVerb::Screenshot:
        action.text = args.Text("a file name");
        break;
    case ScriptVerb::Spin: {
        args.Control(action);
        const std::string arrow = Lower(args.Next("up or down").text);
        if (arrow != "up" && arrow != "down")
            Fail("spin: the arrow must be up or down, not \"" + arrow + "\"");
        // The direction is kept in `row`: 1 for up, 0 for down.
        action.row = arrow == "up" ? 1 : 0;
        break;
    }
    case ScriptVerb::Colour: {
        args.Control(action);
        // Red, green and blue in hexadecimal, as a colour is written on the
        // web; kept in `row` as a COLORREF.
        const std::string rgb = args.Next("a colour as RRGGBB").text;
        // Marked by `byText` alone, with no text stored and `row` left at its default.
        if (Lower(rgb) == "automatic") {
            action.byText = true;
            break;
        }
        // Checked before stoul, whose own exceptions are not LineErrors and would pass through
        // ParseScript; stoul would also accept forms such as a 0x prefix.
        const bool hex = rgb.size() == 6 && std::all_of(rgb.begin(), rgb.end(), [](char ch) {
                             return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
                         });
        if (!hex)
            Fail("colour: the colour must be six hexadecimal digits RRGGBB or automatic, not \"" + rgb + "\"");
        const unsigned long value = std::stoul(rgb, nullptr, 16);
        // A COLORREF holds red in the lowest byte, so red and blue change places and green stays:
        // 102030 becomes 0x302010.
        action.row = static_cast<int>(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
        break;
    }
    }
    args.End();
}

ScriptAction ParseLine(const std::string& line)
{
    const std::vector<Token> tokens = Tokens(line);
    // Needs at least one token. ParseScript ensures it by skipping lines that hold only the blanks
    // Tokens also skips.
    const Token& verbToken = tokens.front();
    ScriptAction action;
    bool known = false;
    for (const VerbName& entry : kVerbs) {
        // Verbs must be in lower case and unquoted, unlike key names, answers and icons, whose
        // case does not matter.
        if (!verbToken.quoted && verbToken.text == entry.name) {
            action.verb = entry.verb;
            known = true;
        }
    }
    if (!known)
        Fail("unknown action \"" + verbToken.text + "\"");
    Arguments args(tokens, ScriptVerbName(action.verb));
    ParseArguments(args, action);
    return action;
}

} // namespace

// Writes the id back as PAGE:...:CONTROL. An id given as PAGE/ID has no pages and appears as its
// packed number, so 100/5 reads 6553605.
std::string ScriptControlName(const ScriptAction& action)
{
    std::string name;
    for (int page : action.pages)
        name += std::to_string(page) + ":";
    return name + std::to_string(action.id);
}

const char* ScriptVerbName(ScriptVerb verb)
{
    for (const VerbName& entry : kVerbs) {
        if (entry.verb == verb)
            return entry.name;
    }
    return "?";
}

ScriptParse ParseScript(const std::string& text)
{
    ScriptParse parse;
    size_t start = 0;
    int number = 0;
    // The last line sets `start` to one past the size, which ends the loop. A text ending in a
    // line break yields one more, empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so the numbers match those an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A byte-order mark some editors write before the first line.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        const size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first character after blanks; later in a line it
        // belongs to a value. The mark and the carriage return must be gone by now, or such a line
        // would not be recognised.
        if (first == std::string::npos || line[first] == '#')
            continue;
        try {
            ScriptAction action = ParseLine(line);
            action.line = number;
            // The line as written, without its indentation.
            action.source = line.substr(first);
            parse.actions.push_back(std::move(action));
        } catch (const LineError& error) {
            parse.error = "line " + std::to_string(number) + ": " + error.message;
            parse.errorLine = number;
            // Drops the actions of the good lines before the error, so that none of them can be
            // run.
            parse.actions.clear();
            return parse;
        }
    }
    return parse;
}

} // namespace platform::testing

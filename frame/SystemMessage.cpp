#include "frame/SystemMessage.h"

#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/MessageBox.h"

#include <cstdlib>
#include <cwchar>
#include <regex>
#include <string>
#include <utility>
#include <vector>

int SystemMessageBox(CWnd* owner, const CString& text, unsigned type)
{
    const CString caption = GetSystemTitle();
    return MessageBox(owner, text, caption, type);
}

int RefuseSaveWithoutCallback(CString& error)
{
    error = LoadResString(IDS_NO_SAVE_CALLBACK);
    return -1;
}

namespace {

unsigned g_savesConfirmed = 0;

// Whether XML 1.0 holds the character `code`.
bool XmlHoldsCode(unsigned long code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Whether the text at `at` is a character XML cannot hold, written as it is
// or by a character reference; its code in `code`.
bool UnfitAt(const std::string& text, size_t at, unsigned long& code)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x20) {
        code = c;
        return !XmlHoldsCode(c);
    }
    if (text.compare(at, 2, "&#") != 0)
        return false;
    const bool hex = text.compare(at, 3, "&#x") == 0;
    const size_t begin = at + (hex ? 3 : 2);
    const size_t end = text.find(';', begin);
    if (end == std::string::npos)
        return false;
    code = std::strtoul(text.substr(begin, end - begin).c_str(), nullptr, hex ? 16 : 10);
    return !XmlHoldsCode(code);
}

// The first character of a written document that XML cannot hold: its
// code, and the element that holds it in its text or an attribute
// ("<ov:Content>"); false when there is none.
bool FindUnfitCharacter(const std::string& text, unsigned long& code, std::string& element)
{
    std::vector<std::string> open;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '<') {
            if (UnfitAt(text, at, code)) {
                element = open.empty() ? std::string() : "<" + open.back() + ">";
                return true;
            }
            continue;
        }
        const size_t end = text.find('>', at);
        if (end == std::string::npos)
            return false;
        if (text.compare(at, 2, "</") == 0) {
            if (!open.empty())
                open.pop_back();
        } else if (text.compare(at, 2, "<?") != 0 && text.compare(at, 2, "<!") != 0) {
            const size_t nameEnd = text.find_first_of(" \t\r\n/>", at + 1);
            const std::string name = text.substr(at + 1, nameEnd - at - 1);
            for (size_t inside = nameEnd; inside < end; ++inside)
                if (UnfitAt(text, inside, code)) {
                    element = "<" + name + ">";
                    return true;
                }
            if (text[end - 1] != '/')
                open.push_back(name);
        }
        at = end;
    }
    return false;
}

// The element of a written document whose start tag is the first on line
// `line` ("<ov:Content>"), else the one open there; empty when there is none.
std::string ElementAtLine(const std::string& text, int line)
{
    std::vector<std::string> open;
    int current = 1;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            if (current == line)
                break;
            ++current;
            continue;
        }
        if (text[at] != '<')
            continue;
        const size_t end = text.find('>', at);
        if (end == std::string::npos)
            break;
        if (text.compare(at, 2, "</") == 0) {
            if (!open.empty())
                open.pop_back();
        } else if (text.compare(at, 2, "<?") != 0 && text.compare(at, 2, "<!") != 0) {
            const size_t nameEnd = text.find_first_of(" \t\r\n/>", at + 1);
            const std::string name = "<" + text.substr(at + 1, nameEnd - at - 1) + ">";
            if (current == line)
                return name;
            if (text[end - 1] != '/')
                open.push_back(name);
        }
        for (size_t inside = at; inside < end; ++inside)
            if (text[inside] == '\n')
                ++current;
        at = end;
    }
    return open.empty() ? std::string() : open.back();
}

// What the reader refused (`why`, at `line` of `text`), said in the
// designer's language by the element that holds it: its attribute or text
// whose value its type does not take, its id given twice, a reference it
// makes to no element, an element it lacks, holds where it may not or does
// not close; else the element with the
// reader's words. Empty when no element can be named.
CString RefusalByElement(const std::string& text, const std::string& why, int line)
{
    std::smatch m;
    CString part;
    static const std::regex attribute(R"re(^the attribute ([^=]+)="(.*)" of the element (<[^>]+>) )re");
    static const std::regex textValue(R"re(^the text "(.*)" of the element (<[^>]+>) )re");
    static const std::regex emptyText(R"re(^the empty text of the element (<[^>]+>) )re");
    static const std::regex sameId(R"re(^the id (of the element <[^>]+> |"(.*)" )is also the id )re");
    static const std::regex reference(R"re(^the reference "#(.*)" names no element)re");
    static const std::regex lacks(R"re(^the element (<[^>]+>) lacks the element (<[^>]+>))re");
    static const std::regex notTaken(R"re(^(<[^>]+>) does not take the element (<[^>]+>))re");
    static const std::regex notClosed(R"re(the element (<[^>]+>) is not closed$)re");
    static const std::regex named(R"re((<[A-Za-z_][^>\s]*>))re");
    const std::string atLine = ElementAtLine(text, line);
    if (std::regex_search(why, m, attribute)) {
        part.Format(IDS_READ_BACK_ATTRIBUTE, CString(m[3].str()), CString(m[1].str()), CString(m[2].str()));
    } else if (std::regex_search(why, m, textValue)) {
        part.Format(IDS_READ_BACK_TEXT, CString(m[2].str()), CString(m[1].str()));
    } else if (std::regex_search(why, m, emptyText)) {
        part.Format(IDS_READ_BACK_EMPTY_TEXT, CString(m[1].str()));
    } else if (std::regex_search(why, m, lacks)) {
        part.Format(IDS_READ_BACK_LACKS, CString(m[1].str()), CString(m[2].str()));
    } else if (std::regex_search(why, m, notTaken)) {
        part.Format(IDS_READ_BACK_NOT_TAKEN, CString(m[1].str()), CString(m[2].str()));
    } else if (std::regex_search(why, m, notClosed)) {
        part.Format(IDS_READ_BACK_NOT_CLOSED, CString(m[1].str()));
    } else if (!atLine.empty() && std::regex_search(why, m, sameId)) {
        part.Format(IDS_READ_BACK_SAME_ID, CString(atLine));
    } else if (!atLine.empty() && std::regex_search(why, m, reference)) {
        part.Format(IDS_READ_BACK_REFERENCE, CString(atLine), CString(m[1].str()));
    } else if (std::regex_search(why, m, named)) {
        part.Format(IDS_READ_BACK_ELEMENT, CString(m[1].str()), CString(why));
    } else if (!atLine.empty()) {
        part.Format(IDS_READ_BACK_ELEMENT, CString(atLine), CString(why));
    } else {
        return CString();
    }
    CString message;
    message.Format(IDS_SAVE_ELEMENT_DOES_NOT_READ, part);
    return message;
}

// The reader's refusal of a text that is not XML in the designer's
// language: what the text is not, and why where the reason is a common one
// (another stays in the reader's words). Any other refusal as it is.
CString ReasonInWords(const std::string& why)
{
    static const std::pair<std::string, StringId> kinds[] = {
        {"the text is not XML", IDS_READ_BACK_NOT_XML},
        {"the text is not namespace-well-formed XML", IDS_READ_BACK_NOT_NAMESPACE_XML},
    };
    static const std::pair<std::string, StringId> reasons[] = {
        {"there is text outside the root element, or no root element", IDS_READ_BACK_OUTSIDE_ROOT},
        {"it holds a character XML does not allow", IDS_READ_BACK_BAD_CHARACTER},
        {"a '&' does not begin a reference (a name and ';'): write it as &amp;", IDS_READ_BACK_BARE_AMPERSAND},
        {"a tag is not written right (a name, blanks between attributes, the closing '>')", IDS_READ_BACK_BAD_TAG},
        {"the root element is not closed", IDS_READ_BACK_ROOT_NOT_CLOSED},
    };
    for (const auto& [kind, kindId] : kinds) {
        if (why.compare(0, kind.size(), kind) != 0)
            continue;
        if (why.size() == kind.size())
            return LoadResString(kindId);
        if (why.compare(kind.size(), 2, ": ") != 0)
            continue;
        const std::string reason = why.substr(kind.size() + 2);
        CString said = LoadResString(kindId) + L"：";
        for (const auto& [english, reasonId] : reasons) {
            if (reason == english)
                return said + LoadResString(reasonId);
        }
        return said + CString(reason);
    }
    return CString(why);
}

} // namespace

int SaveThroughHost(CWnd* owner, bool hasCallback, const std::function<int(CString& error)>& callHost)
{
    CString error;
    const int result = hasCallback ? callHost(error) : RefuseSaveWithoutCallback(error);
    if (result > 0)
        ++g_savesConfirmed;
    if (result < 0)
        SystemMessageBox(owner, error, MB_ICONINFORMATION);
    return result;
}

int SaveThroughHost(CWnd* owner, bool hasCallback, const std::string& text, const ReadBackCheck& readsBack,
                    const std::function<int(CString& error)>& callHost, EditsKeptIn kept)
{
    std::string why;
    int line = 0;
    if (hasCallback && readsBack && !readsBack(text, why, line)) {
        CString message;
        unsigned long code = 0;
        std::string element;
        if (FindUnfitCharacter(text, code, element)) {
            wchar_t character[16];
            std::swprintf(character, 16, L"U+%04lX", code);
            message.Format(IDS_SAVE_HOLDS_UNFIT_CHARACTER, CString(element), CString(character));
        } else {
            message = RefusalByElement(text, why, line);
            if (message.IsEmpty())
                message.Format(IDS_SAVE_DOES_NOT_READ, line, ReasonInWords(why));
        }
        message +=
            LoadResString(kept == EditsKeptIn::CodeView ? IDS_EDITS_STAY_IN_CODE_VIEW : IDS_EDITS_STAY_IN_DESIGNER);
        SystemMessageBox(owner, message, MB_ICONERROR);
        return -1;
    }
    return SaveThroughHost(owner, hasCallback, callHost);
}

unsigned HostSavesConfirmed()
{
    return g_savesConfirmed;
}

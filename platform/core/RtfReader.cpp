/*
 * Turns RTF bytes into paragraphs of formatted runs, and those into HTML or plain text. Reader
 * walks the bytes once: braces save and restore the current format, control words change it, and
 * each character that shows goes through AppendChar, which starts or extends a run. Escaped bytes
 * take a detour: they gather in a buffer and are decoded together before the next brace, control
 * word or plain text is handled, so they keep their place and format. RtfToHtml and RtfPlainText
 * work from the finished document alone.
 */
#include "platform/core/RtfReader.h"

#include <iconv.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Utf.h"

namespace {

// The state that belongs to a group: "{" saves a copy and "}" brings it back, so bold set inside a
// group ends with it. The code page is a member of Reader instead, so a closing brace does not
// undo it.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    int halfPoints = 24;
    int fallbackLength = 1; // \ucN: characters after \uN that stand in for it
    bool skipped = false;   // inside a destination that shows nothing
};

bool IsAsciiLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool IsAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Gives -1 for anything but a hex digit; ReadHexByte tests for it before it moves on.
int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Destinations whose content is not text of the document.
bool IsSkippedDestination(const std::string& word)
{
    static const char* const kSkipped[] = {
        "fonttbl", "colortbl",  "stylesheet", "info",     "pict",        "header",    "footer",
        "headerl", "headerr",   "footerl",    "footerr",  "object",      "listtable", "listoverridetable",
        "rsidtbl", "generator", "themedata",  "xmlnstbl", "latentstyles"};
    // The match is exact and case-sensitive. On a match the reader sets `skipped`, which silences
    // the rest of the group and the groups nested in it.
    for (const char* skipped : kSkipped) {
        if (word == skipped)
            return true;
    }
    return false;
}

// Control words that stand for one character.
wchar_t SymbolOf(const std::string& word)
{
    static const struct {
        const char* word;
        wchar_t ch;
    } kSymbols[] = {{"tab", L'\t'},           {"emdash", L'\u2014'},    {"endash", L'\u2013'},
                    {"bullet", L'\u2022'},    {"lquote", L'\u2018'},    {"rquote", L'\u2019'},
                    {"ldblquote", L'\u201C'}, {"rdblquote", L'\u201D'}, {"line", L'\n'}};
    for (const auto& symbol : kSymbols) {
        if (word == symbol.word)
            return symbol.ch;
    }
    // Zero means "no symbol"; ApplyControlWord relies on it to ignore an unknown word.
    return 0;
}

// Bytes of a Windows code page as text; bytes that do not convert are read
// as Latin-1.
std::wstring DecodeCodePage(const std::string& bytes, int codePage)
{
    std::string name;
    switch (codePage) {
    case 936:
        name = "GB18030"; // a superset of the code page
        break;
    case 950:
        name = "BIG5";
        break;
    case 65001:
        name = "UTF-8";
        break;
    default:
        name = "CP" + std::to_string(codePage);
        break;
    }
    // The fallback is prepared first. Where char is signed, byte 0xE9 widens to a negative value,
    // and the cast through unsigned char brings it back to U+00E9.
    std::wstring latin1(bytes.begin(), bytes.end());
    for (wchar_t& ch : latin1)
        ch = static_cast<wchar_t>(static_cast<unsigned char>(ch));
    const iconv_t converter = iconv_open("WCHAR_T", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return latin1;
    std::string in = bytes;
    // Room for one wide character per input byte, as a character takes at least one byte.
    std::wstring out(bytes.size() + 1, L'\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = reinterpret_cast<char*>(out.data());
    size_t outLeft = out.size() * sizeof(wchar_t);
    const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // One bad or cut-off sequence sends the whole run to Latin-1, so a run is never decoded half
    // one way and half the other.
    if (result == static_cast<size_t>(-1) || inLeft != 0)
        return latin1;
    // iconv counts the room left in bytes. With a four-byte wchar_t, four GB18030 bytes that form
    // two characters leave 12 of 20 bytes, and 5 - 3 gives a length of 2.
    out.resize(out.size() - outLeft / sizeof(wchar_t));
    return out;
}

// Good for one Read, which moves the document out. The bytes are held by reference, so the
// caller's string must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    RtfDocument Read()
    {
        while (m_pos < m_bytes.size()) {
            // Escaped bytes are decoded together: a character of a multi-byte
            // code page spans several of them.
            if (!AtHexEscape() && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n')
                FlushBytes();
            // The position moves on before the dispatch, so each handler starts at the byte after
            // `ch`.
            const char ch = m_bytes[m_pos++];
            switch (ch) {
            case '{':
                m_stack.push_back(m_format);
                break;
            case '}':
                EndGroup();
                break;
            case '\\':
                ReadControl();
                break;
            case '\r':
            case '\n':
                break;
            default:
                AppendText(ch);
                break;
            }
        }
        // Escapes at the very end have no later character to trigger the flush.
        FlushBytes();
        // Only a last paragraph with text is kept here; NewParagraph has already stored the blank
        // ones before it.
        if (!m_paragraph.runs.empty())
            m_document.paragraphs.push_back(std::move(m_paragraph));
        return std::move(m_document);
    }

private:
    void EndGroup()
    {
        // A closing brace without its opening one is ignored.
        if (m_stack.empty())
            return;
        // This is also what ends a skipped destination: no control word clears `skipped`, only the
        // return to the outer format does.
        m_format = m_stack.back();
        m_stack.pop_back();
    }

    void ReadControl()
    {
        if (m_pos >= m_bytes.size())
            return;
        const char ch = m_bytes[m_pos];
        if (!IsAsciiLetter(ch)) {
            ++m_pos;
            ReadControlSymbol(ch);
            return;
        }
        std::string word;
        while (m_pos < m_bytes.size() && IsAsciiLetter(m_bytes[m_pos]))
            word += m_bytes[m_pos++];
        bool hasParameter = false;
        long parameter = 0;
        ReadParameter(hasParameter, parameter);
        // A space ends the control word and belongs to it.
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
            ++m_pos;
        ApplyControlWord(word, hasParameter, parameter);
    }

    void ReadParameter(bool& hasParameter, long& parameter)
    {
        const size_t start = m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '-')
            ++m_pos;
        const size_t digits = m_pos;
        // Ten digits at most, which a 64-bit long holds; further digits are left to be read as
        // text.
        while (m_pos < m_bytes.size() && IsAsciiDigit(m_bytes[m_pos]) && m_pos - digits < 10)
            ++m_pos;
        if (m_pos == digits) {
            // A hyphen without digits is text: "\b-x" gives the word "b" and then the text "-x".
            m_pos = start;
            return;
        }
        hasParameter = true;
        parameter = std::strtol(m_bytes.substr(start, m_pos - start).c_str(), nullptr, 10);
    }

    void ReadControlSymbol(char ch)
    {
        switch (ch) {
        case '\\':
        case '{':
        case '}':
            AppendChar(static_cast<wchar_t>(ch));
            break;
        case '~':
            AppendChar(L'\u00A0');
            break;
        case '_':
            AppendChar(L'\u2011');
            break;
        case '\'':
            ReadHexByte();
            break;
        case '*':
            // An optional destination this reader does not know.
            m_format.skipped = true;
            break;
        case '\r':
        case '\n':
            NewParagraph();
            break;
        default:
            break;
        }
    }

    void ReadHexByte()
    {
        // Without two hex digits nothing more is consumed, and what follows the quote is read as
        // ordinary input.
        if (m_pos + 1 >= m_bytes.size())
            return;
        const int high = HexValue(m_bytes[m_pos]);
        const int low = HexValue(m_bytes[m_pos + 1]);
        if (high < 0 || low < 0)
            return;
        m_pos += 2;
        // For \'e9 the digits are 14 and 9, and 14 * 16 + 9 gives byte 233.
        AppendByte(static_cast<unsigned char>(high * 16 + low));
    }

    void ApplyControlWord(const std::string& word, bool hasParameter, long parameter)
    {
        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !hasParameter || parameter != 0;
        if (IsSkippedDestination(word)) {
            m_format.skipped = true;
        } else if (word == "par" || word == "sect" || word == "page") {
            NewParagraph();
        } else if (word == "b") {
            m_format.bold = on;
        } else if (word == "i") {
            m_format.italic = on;
        } else if (word == "fs") {
            // A missing or out-of-range size leaves the earlier one in force.
            if (hasParameter && parameter > 0 && parameter < 2000)
                m_format.halfPoints = static_cast<int>(parameter);
        } else if (word == "plain") {
            m_format.bold = false;
            m_format.italic = false;
            m_format.halfPoints = 24;
        } else if (word == "ansicpg") {
            if (hasParameter && parameter > 0)
                m_codePage = static_cast<int>(parameter);
        } else if (word == "uc") {
            if (hasParameter && parameter >= 0 && parameter < 16)
                m_format.fallbackLength = static_cast<int>(parameter);
        } else if (word == "u") {
            if (hasParameter)
                AppendUnicode(parameter);
        } else if (const wchar_t symbol = SymbolOf(word)) {
            AppendChar(symbol);
        }
    }

    // \uN: a signed 16-bit value; a surrogate pair joins into one character.
    void AppendUnicode(long value)
    {
        // For example, -10179 becomes 55357, which is 0xD83D.
        if (value < 0)
            value += 65536;
        SkipFallback();
        const auto unit = static_cast<unsigned long>(value) & 0xFFFF;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // A low half with no high half waiting is dropped.
            if (m_highSurrogate == 0)
                return;
            // For 0xD83D and 0xDE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const unsigned long code = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
            m_highSurrogate = 0;
            AppendChar(static_cast<wchar_t>(code));
            return;
        }
        AppendChar(static_cast<wchar_t>(unit));
    }

    // Skips the stand-in characters after \uN: plain characters or \'hh
    // escapes, never a brace or another control word.
    void SkipFallback()
    {
        for (int i = 0; i < m_format.fallbackLength && m_pos < m_bytes.size(); ++i) {
            const char ch = m_bytes[m_pos];
            if (ch == '{' || ch == '}')
                return;
            if (ch != '\\') {
                ++m_pos;
                continue;
            }
            if (m_pos + 3 < m_bytes.size() && m_bytes[m_pos + 1] == '\'') {
                m_pos += 4;
                continue;
            }
            // The backslash is left unread, so Read handles the control word as usual.
            return;
        }
    }

    // Text written directly: ASCII, or a UTF-8 sequence (our files are UTF-8
    // where they do not escape).
    void AppendText(char first)
    {
        const auto lead = static_cast<unsigned char>(first);
        if (lead < 0x80) {
            AppendChar(static_cast<wchar_t>(lead));
            return;
        }
        // Read has already stepped past the lead byte, so the sequence starts one byte back.
        const size_t start = m_pos - 1;
        // Up to three continuation bytes join the lead byte, the longest form UTF-8 has. They are
        // decoded in one call, since a single byte of the sequence is no character.
        while (m_pos < m_bytes.size() && m_pos - start < 4 &&
               (static_cast<unsigned char>(m_bytes[m_pos]) & 0xC0) == 0x80)
            ++m_pos;
        for (wchar_t ch : Utf8ToWideText(m_bytes.data() + start, m_pos - start))
            AppendChar(ch);
    }

    bool AtHexEscape() const
    {
        // Only looks ahead and consumes nothing, so Read can decide whether the run of escapes
        // goes on.
        return m_pos + 1 < m_bytes.size() && m_bytes[m_pos] == '\\' && m_bytes[m_pos + 1] == '\'';
    }

    // A \'hh escape: a byte of the document's code page (\ansicpgN), kept
    // until the run of escaped bytes ends.
    void AppendByte(unsigned char byte)
    {
        if (!m_format.skipped)
            m_pendingBytes += static_cast<char>(byte);
    }

    void FlushBytes()
    {
        if (m_pendingBytes.empty())
            return;
        // Format and code page are still those the bytes were read under, because Read flushes
        // before it handles the next brace or control word.
        const std::wstring text = DecodeCodePage(m_pendingBytes, m_codePage);
        m_pendingBytes.clear();
        for (wchar_t ch : text)
            AppendChar(ch);
    }

    void AppendChar(wchar_t ch)
    {
        if (m_format.skipped)
            return;
        // A run begins only when a character arrives, so "\b\b0" with no text between leaves no
        // empty run behind.
        if (m_paragraph.runs.empty() || !m_paragraph.runs.back().SameFormat(CurrentRun()))
            m_paragraph.runs.push_back(CurrentRun());
        m_paragraph.runs.back().text += ch;
    }

    RtfRun CurrentRun() const
    {
        RtfRun run;
        run.bold = m_format.bold;
        run.italic = m_format.italic;
        run.halfPoints = m_format.halfPoints;
        return run;
    }

    void NewParagraph()
    {
        if (m_format.skipped)
            return;
        // An empty paragraph is stored too, so a blank line survives. The assignment after the
        // move puts the member back into a known, empty state.
        m_document.paragraphs.push_back(std::move(m_paragraph));
        m_paragraph = RtfParagraph();
    }

    const std::string& m_bytes;
    size_t m_pos = 0;
    CharFormat m_format;
    std::vector<CharFormat> m_stack;
    RtfParagraph m_paragraph;
    RtfDocument m_document;
    // Zero while no high half is waiting; a real one is at least 0xD800.
    unsigned long m_highSurrogate = 0;
    std::string m_pendingBytes;
    int m_codePage = 1252;
};

} // namespace

bool IsRtfText(const std::string& bytes)
{
    size_t pos = 0;
    // compare clips to the bytes that exist, so an empty or short input simply does not match.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;
    while (pos < bytes.size() && (bytes[pos] == ' ' || bytes[pos] == '\t' || bytes[pos] == '\r' || bytes[pos] == '\n'))
        ++pos;
    // `pos` is at most the size here, a position compare accepts without throwing.
    return bytes.compare(pos, 5, "{\\rtf") == 0;
}

RtfDocument ReadRtf(const std::string& bytes)
{
    return Reader(bytes).Read();
}

std::wstring RtfPlainText(const RtfDocument& document, const std::wstring& lineBreak)
{
    std::wstring text;
    for (size_t i = 0; i < document.paragraphs.size(); ++i) {
        // Breaks go between paragraphs, so none follows the last. A \line inside a paragraph stays
        // "\n", whatever `lineBreak` is.
        if (i > 0)
            text += lineBreak;
        for (const RtfRun& run : document.paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

namespace {

void AppendEscaped(std::wstring& html, const std::wstring& text)
{
    for (wchar_t ch : text) {
        switch (ch) {
        case L'&':
            html += L"&amp;";
            break;
        case L'<':
            html += L"&lt;";
            break;
        case L'>':
            html += L"&gt;";
            break;
        case L'"':
            html += L"&quot;";
            break;
        // SymbolOf stores \line as a newline; here it becomes a break within the same paragraph.
        case L'\n':
            html += L"<br/>";
            break;
        default:
            html += ch;
            break;
        }
    }
}

std::wstring RunStyle(const RtfRun& run)
{
    // Half points to points, keeping a half.
    std::wstring style = L"font-size:" + std::to_wstring(run.halfPoints / 2);
    // 25 half points give 12 and then ".5", so "12.5pt".
    if (run.halfPoints % 2)
        style += L".5";
    style += L"pt;";
    // Weight and slant are written out even when normal, so a span does not inherit them from
    // around it.
    style += run.bold ? L"font-weight:bold;" : L"font-weight:normal;";
    style += run.italic ? L"font-style:italic;" : L"font-style:normal;";
    return style;
}

} // namespace

std::wstring RtfToHtml(const RtfDocument& document)
{
    // pre-wrap keeps the tabs and repeated spaces that HTML would otherwise collapse.
    std::wstring html = L"<html><body style=\"white-space:pre-wrap\">";
    for (const RtfParagraph& paragraph : document.paragraphs) {
        html += L"<p style=\"margin:0\">";
        // A paragraph element with no content would take up no height, and the blank line would
        // vanish.
        if (paragraph.runs.empty())
            html += L"<br/>";
        for (const RtfRun& run : paragraph.runs) {
            html += L"<span style=\"" + RunStyle(run) + L"\">";
            AppendEscaped(html, run.text);
            html += L"</span>";
        }
        html += L"</p>";
    }
    html += L"</body></html>";
    return html;
}

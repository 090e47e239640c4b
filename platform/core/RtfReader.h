#pragma once
// A reader of the small part of RTF that the expression functions'
// description files use: paragraphs, bold, italic, font size, and any
// character as a \uN escape (with its \ucN fallback skipped); bytes escaped
// as \'hh are read in the document's code page (\ansicpgN, 1252 unless set). Font, colour
// and style tables, pictures and other destinations are passed over; control
// words it does not know are ignored, so a richer file still shows its text.

#include <string>
#include <vector>

struct RtfRun {
    std::wstring text;
    bool bold = false;
    bool italic = false;
    int halfPoints = 24; // font size in half points (\fsN); 12 points unless set

    bool SameFormat(const RtfRun& other) const
    {
        return bold == other.bold && italic == other.italic && halfPoints == other.halfPoints;
    }
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
};

// True when the bytes are RTF: "{\rtf" after an optional UTF-8 byte-order mark
// and white space.
bool IsRtfText(const std::string& bytes);

// Reads RTF text. Unbalanced braces, a cut-off escape or an unknown control
// word never fail: what can be read is returned. A trailing paragraph without
// text (the "\par" before the closing brace) is dropped.
RtfDocument ReadRtf(const std::string& bytes);

// The document as HTML for a formatted text box: one paragraph per
// paragraph, each run in its weight, slant and size, the text escaped.
std::wstring RtfToHtml(const RtfDocument& document);

// The text of a document, paragraphs separated by `lineBreak`.
std::wstring RtfPlainText(const RtfDocument& document, const std::wstring& lineBreak = L"\r\n");

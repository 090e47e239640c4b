#pragma once
// What a designer's save changed in a document it opened, as XML (elements,
// attributes, texts, comments and processing instructions; not the namespace
// declarations of the root, nor white space between elements), and the one list of the changes we mean
// (tests/host/MeantConversions.txt, beside the test over every example and
// fixture). That test and the document-object fuzz targets judge saves by
// both.

#include <string>
#include <vector>

namespace saved_differences {

// The differences between the text read and the text saved, one line each:
//   added element PATH = "<compact XML>"
//   removed element PATH = "<compact XML>"
//   moved element PATH = "<compact XML>"  (removed and added again, in
//     another place among its siblings, holding the same content; written
//     "moved element OLD PATH -> NEW PATH = ..." when the parent differs)
//   added attribute PATH/@NAME = "VALUE"
//   removed attribute PATH/@NAME = "VALUE"
//   changed attribute PATH/@NAME "OLD" -> "NEW"
//   changed text PATH "OLD" -> "NEW"
//   changed element PATH "OLD NAME" -> "NEW NAME"  (then the differences
//     between the two, under PATH/NEW NAME)
//   changed root "OLD" -> "NEW"
//   removed comment PATH "TEXT" before STEP  (or "at the end": after the
//     element's last element; PATH "(document)" for those outside the root)
//   added comment PATH "TEXT" before STEP
//   removed instruction PATH "TARGET DATA" before STEP, and added
// PATH names the elements from the root down, joined by "/", each followed
// by the first of its Style, FieldName, Name or Id attributes in brackets
// (ov:Item[Style=List]). False, with `error`, when either text is not
// well-formed.
bool Differences(const std::string& read, const std::string& saved, std::vector<std::string>& differences,
                 std::string& error);

// The differences of a change (as Differences gives them) that lie on
// another object than the one the change edits: where differences lie in
// two or more objects of one place (fields of the table, operators of a
// set, pages of a form, told apart by the identity in their path's
// brackets), the object most of them lie in is the one edited (on a tie,
// one changed inside before one added, removed or moved whole), and a
// difference inside another, or another added, removed or moved whole, is
// returned. Where differences lie both in repeated objects and on paths
// without one (an attribute of the source, a title), the side most of them
// lie on is the one edited (the objects on a tie) and those on the other
// side are returned. Not returned: a changed identifier, and a renamed
// identifier carried to a member that names it ("a,b" -> "a,c" where b was
// renamed c).
std::vector<std::string> OnOtherObjects(const std::vector<std::string>& differences);

enum class Section {
    Meant,   // a conversion the designers make on purpose
    Refused, // a document a designer refuses to save untouched
    Mending, // a fault someone is mending; tolerated until it is gone
};

struct Conversion {
    Section section = Section::Meant;
    std::string pattern; // "DOCUMENT: DIFFERENCE" or "DOCUMENT: refused: BOX TEXT"
    std::string reason;
    int line = 0;
};

struct ConversionList {
    std::vector<Conversion> entries;
    std::string error; // empty when the list reads
};

// Reads the list's text (see MeantConversions.txt for its form).
ConversionList ReadConversionList(const std::string& text);
// The list kept beside the test, read once (its error says when it cannot
// be read).
const ConversionList& MeantConversions();

// The document name of the texts the fuzz targets make. An entry naming it
// covers those texts only: a conversion or fault that only a mutated
// document shows, which no example or fixture need show.
inline constexpr const char* kFuzzedDocuments = "fuzzed";

// Whether `entry` is for the fuzz targets' texts alone.
bool OnlyForFuzzedDocuments(const Conversion& entry);

// The line a document's difference (or refusal) is matched as.
std::string EventLine(const std::string& document, const std::string& event);

// The entry whose pattern matches `event` of `document`; an empty document
// stands for any document (the fuzz targets' texts have no name). Null when
// none matches.
const Conversion* FindConversion(const ConversionList& list, const std::string& document, const std::string& event);

// A glob where "*" stands for any run of characters and every other
// character for itself.
bool GlobMatches(const std::string& pattern, const std::string& text);

} // namespace saved_differences

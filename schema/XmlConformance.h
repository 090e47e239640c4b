#pragma once
// The conforming first pass of every document read.
//
// gSOAP binds documents well but reads XML leniently: it accepts text that
// is not XML and misreads some that is (references above U+FFFF, declared
// encodings, internal entities, line ends, attribute white space). So every
// document is first read by libxml2, a conforming parser, with no network
// and no external entity (or, for the common document, by a scanner that
// reads it exactly as libxml2 does: see FirstReader), and handed to gSOAP
// as the same information in one plain form that gSOAP reads right:
//   - UTF-8 whatever the declared encoding, without declaration or DTD;
//   - every reference and internal entity expanded, line ends and attribute
//     values normalised, and written back with the five predefined escapes
//     and character references for tab, line feed and carriage return in
//     attribute values and for carriage return in text;
//   - elements of the document namespace under the prefix "ov", which every
//     written document declares on its root, and the type an xsi:type of
//     theirs names under the prefix its namespace has there; every other
//     namespace declared
//     again on each element of other namespaces whose parent is in the
//     document namespace, so that open content read as text of its own
//     carries every namespace it uses;
//   - comments and processing instructions inside the root kept as written
//     (gSOAP passes over them in typed content; open content keeps them),
//     those before and after it left out of the text and kept beside it.
// Text that is not namespace-well-formed XML 1.0, a root outside the
// document namespace and a nil element of the document namespace with
// content or attributes of its own are refused with their line; a nil
// element without them is handed on, for the binding to read as absent
// where a member may be absent and to refuse elsewhere.

#include <string>
#include <string_view>
#include <vector>

namespace loomer::schema {

// One element of the plain text, in document order.
struct ConformedElement {
    size_t start = 0; // offset of its '<' in the plain text
    size_t end = 0;   // offset just past its end tag (or "/>")
    int line = 0;     // its line in the original text
    int textLine = 0; // the line of the first text of its own other than blanks; 0 for none (or not noted)
};

// A start tag that gSOAP reads otherwise than it is written. gSOAP keeps
// every attribute name it meets in a list that it walks for each attribute
// of every later start tag, and compares the attributes of a start tag one
// by one with each other; so the names it meets are kept to a few:
//   - a start tag of the document namespace with an attribute that no
//     binding's reader looks up (or with very many) reaches it with only
//     those some reader looks up or gSOAP itself reads (ids, references,
//     xsi:type, nil markers), and the declarations they need, which is all
//     that a typed element makes of them;
//   - an element of another namespace whose parent is of the document
//     namespace (open content) reaches it under the default namespace
//     without attributes ("<Note xmlns=\"urn:n\">"), its end tag too; one
//     deeper, with very many attributes, without any.
// The copy kept of open content has them as written. An entry is a start
// tag, or the end tag of an element whose start tag is renamed.
struct FullStartTag {
    size_t at = 0;     // offset of its '<' in the plain text
    size_t length = 0; // of the tag as written there, up to its end (for a start tag, without its '>')
    std::string text;  // the tag in full, up to the same end
};

// An element that refers to another (href="#id") and reads as it in the
// plain text: open content keeps it as written.
struct ResolvedReference {
    size_t element = 0;  // of `elements`, the element that refers
    size_t target = 0;   // of `elements`, the element it names, where the document has it
    std::string written; // the element as written ("<ov:Note href=\"#a\"/>")
};

struct ConformedText {
    std::string text;
    std::vector<ConformedElement> elements;
    std::vector<FullStartTag> fullStartTags; // in document order (of `at`)
    std::vector<size_t> endOrder;            // indices of `elements` in the order they end
    // Elements of the document namespace with no content whose href does
    // not begin with "#": gSOAP reads one as a reference where a typed
    // element has it, but it names no id (indices of `elements`).
    std::vector<size_t> bareReferences;
    std::vector<ResolvedReference> references; // in document order
    // Comments and processing instructions: those before the root and after
    // it, each as the plain text would write it, and where each inside the
    // root starts in `text` (the offset of its '<'), in document order. The
    // readers keep them with what they read (see SoapContext.h).
    std::vector<std::string> beforeRoot;
    std::vector<std::string> afterRoot;
    std::vector<size_t> remarks;
    std::string error; // empty when the text is well-formed
    int errorLine = 0;
    // The prefixes the plain text writes for "ov" and "xsi" where the text
    // binds them to other namespaces ("ov_", or "ov__" where the text
    // declares "ov_" itself, ...).
    std::string ovRenamed;
    std::string xsiRenamed;
};

// Reads `input` and fills `out`; false, with out.error and out.errorLine,
// when it is refused. An element of the document namespace that has no
// content and refers to another by href="#id" is given that element's
// content and attributes (all but its id; one the referring element has
// itself stays its own), unless `resolveReferences` is false; gSOAP reads
// the ids and hrefs themselves as attributes that no member takes.
//
// libxml2 compares each attribute of a start tag with every one before it;
// by default the plain attributes of a start tag with very many are checked
// first here and not handed to it (the result is the same, in linear time).
// Tests compare the two ways.
enum class ManyAttributes { CheckedFirst, AllByLibxml2 };
// Only the message of a failed read needs where an element's own text is
// (textLine): a read that goes well does not note it.
enum class TextLines { Skipped, Noted };
// The text is read first by a scanner of our own (FastConformance.h), which
// reads the common document exactly as libxml2 does, at a fraction of its
// cost, and gives way to libxml2 for anything else: every text it does not
// read, and every one refused, is read by libxml2 from the start. Tests
// compare the two: ScannerOnly returns false with an empty error where the
// scanner gives way.
enum class FirstReader { ScannerFirst, Libxml2Only, ScannerOnly };
bool ConformDocument(const std::string& input, ConformedText& out, bool resolveReferences = true,
                     ManyAttributes many = ManyAttributes::CheckedFirst, TextLines lines = TextLines::Skipped,
                     FirstReader reader = FirstReader::ScannerFirst);

// What tells the scanner's reading of `input` from libxml2's (both with
// `resolveReferences`), for tests and fuzzing: empty where the scanner gives
// way or reads exactly what libxml2 reads (the whole result, byte for byte,
// or the same refusal where the references of what it read refuse it);
// otherwise the first difference, in words.
std::string FirstReadersDiffer(const std::string& input, bool resolveReferences = true);

// The element whose start tag is the last one at or before `offset` of the
// plain text, or nullptr.
const ConformedElement* ElementAt(const ConformedText& conformed, size_t offset);

// The element that ended last at or before `offset`, or nullptr.
const ConformedElement* ElementEndedBy(const ConformedText& conformed, size_t offset);

// The text between the start and end tags of `element` (empty for "<x/>").
std::string_view ContentOf(const ConformedText& conformed, const ConformedElement& element);

// The plain text from `begin` to `end` as open content keeps it: with every
// start tag of `fullStartTags` in that range in full, and every element of
// `references` as written.
std::string KeptText(const ConformedText& conformed, size_t begin, size_t end);

} // namespace loomer::schema

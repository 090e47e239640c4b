#pragma once
// The scanner the first pass reads the common document with (see
// XmlConformance.h): one pass over the bytes that tells what it reads as
// libxml2's SAX2 parser tells it (the same names, namespaces, attribute
// values, text and comments, in the same order, with the same lines), for
// the first pass's own handlers to write the plain text from.
//
// It reads only what it can read exactly as libxml2 does: UTF-8 text (a
// byte-order mark, no declaration or one of version 1.0 in UTF-8), no
// document type declaration, references to characters and to the five
// predefined entities, comments, processing instructions and CDATA
// sections, and namespaces that XML allows, with names of no more than a
// thousand bytes. Anything else (another encoding, a document type, a name
// of XML's own namespace such as xml:lang, a comment, instruction or value
// of more than a megabyte, nesting deeper than the first pass takes) and
// every fault makes it give way: the caller then reads the text with
// libxml2 from the start, so that what is refused, with its message and
// line, is libxml2's own.

#include <memory>
#include <string_view>

namespace loomer::schema::scan {

using Char = unsigned char; // libxml2's xmlChar

// What the scanner reads, told as libxml2 tells a SAX2 handler. Each returns
// false to stop the scan (which then gives way).
class Events {
public:
    // `namespaces`: prefix (nullptr for the default namespace) and URI of
    // each declaration of the start tag, in the order written;
    // `attributes`: local name, prefix, URI, value and the value's end of
    // each other attribute, in the order written. Prefixes, URIs and the
    // names of attributes are held once for the whole text (the same name,
    // the same address); `localname` only while the call lasts.
    virtual bool StartElement(const Char* localname, const Char* prefix, const Char* uri, int nbNamespaces,
                              const Char** namespaces, int nbAttributes, const Char** attributes) = 0;
    virtual bool EndElement() = 0;
    // `plain`: the text holds none of the characters the first pass writes
    // escaped ('&', '<', '>', carriage return), as the scanner has seen.
    virtual bool Characters(const Char* text, int length, bool plain) = 0;
    virtual bool Comment(const Char* value) = 0;
    virtual bool ProcessingInstruction(const Char* target, const Char* data) = 0;

protected:
    ~Events() = default;
};

class Scanner {
public:
    Scanner();
    ~Scanner();
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // Reads `text` to its end, telling `events`; false when it gives way.
    // The text must end with a NUL byte past its size (as std::string's does).
    bool Scan(std::string_view text, Events& events);

    // The line of the start tag last told (of its end, as libxml2 counts).
    int Line() const;

    // The URI bound to `prefix` (empty: the default namespace) where the
    // scan stands; empty when nothing binds it.
    std::string_view BoundUri(std::string_view prefix) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace loomer::schema::scan

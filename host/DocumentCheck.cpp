/*
 * Puts a document through the XML binding of its kind, parsing the text and writing it out again,
 * to check or reformat it. RunCheck and RunFormat go through ReformatFile, which loads the file
 * and finds its kind; Reformat takes a text whose kind the caller knows. Both paths meet in
 * ReadAndWriteAs, which picks the binding for ReadAndWrite to run. The readBack flag adds a second
 * parse, of the written text, and only RunFormat asks for it.
 */
#include "host/DocumentCheck.h"

#include <cstdio>
#include <string>

#include "ModuleH.h"
#include "OVCodeTableH.h"
#include "OVDataXmlH.h"
#include "OVEasySearchH.h"
#include "WfContentH.h"
#include "WfCreatorH.h"
#include "WfProcessH.h"
#include "host/Repository.h"
#include "schema/SoapContext.h"

namespace host {

namespace {

// Each binding has its own root type and its own read and write functions, so the shared steps are
// a template. ok is set only at the two successful exits; a failure returns earlier with error
// filled.
template <class Root>
ReformatResult ReadAndWrite(const std::string& text, int (*read)(struct soap*, Root*),
                            int (*write)(struct soap*, const Root*), bool readBack)
{
    ReformatResult result;
    // Declared before root and used for the writing as well: in gSOAP, what a read allocates
    // belongs to its context, which therefore has to outlive the use of root.
    loomer::schema::SoapContext ctx;
    Root root;
    if (loomer::schema::ReadFromString(ctx, text, [&](struct soap* s) { return read(s, &root); }) != SOAP_OK) {
        result.error = loomer::schema::ErrorText(ctx);
        result.line = loomer::schema::LastReadLine(ctx);
        return result;
    }
    if (loomer::schema::WriteToString(ctx, result.text, [&](struct soap* s) { return write(s, &root); }) != SOAP_OK) {
        result.error = loomer::schema::ErrorText(ctx);
        return result;
    }
    // What is written must read back: a text our own reader refuses is an
    // error, never the output.
    if (!readBack) {
        result.ok = true;
        return result;
    }
    // A second context and a fresh root keep this check independent of what the first read left
    // behind.
    loomer::schema::SoapContext again;
    Root reread;
    if (loomer::schema::ReadFromString(again, result.text, [&](struct soap* s) { return read(s, &reread); }) !=
        SOAP_OK) {
        result.error = "the document as the binding writes it does not read back (the line is that of the text "
                       "written): " +
                       loomer::schema::ErrorText(again);
        result.line = loomer::schema::LastReadLine(again);
        // The write has already filled text, so it is emptied to keep a refused document from
        // reaching the caller.
        result.text.clear();
        return result;
    }
    result.ok = true;
    return result;
}

// Reformat, where `readBack` also reads what was written (a text our own
// reader refuses is then an error, never the output).
ReformatResult ReadAndWriteAs(DocumentKind kind, const std::string& text, bool readBack);

// Prints to stderr whatever stream ReformatFile was given, so an unreadable file is reported there
// even by RunCheck.
bool ReadFile(const std::string& path, std::string& text)
{
    FileError error;
    if (!ReadTextFile(path, text, error)) {
        std::fprintf(stderr, "loomer-host: %s\n", error.english.c_str());
        return false;
    }
    return true;
}

// Reads the file and puts it through its binding; false, with the reason
// printed to `report`, when that fails.
bool ReformatFile(const std::string& path, ReformatResult& result, std::FILE* report, bool readBack)
{
    std::string text;
    if (!ReadFile(path, text))
        return false;
    const std::optional<DocumentKind> kind = KindOfDocument(path, text);
    if (!kind) {
        std::fprintf(report, "%s: not a table-metadata, code-table, easy-search, workflow or module document\n",
                     path.c_str());
        return false;
    }
    result = ReadAndWriteAs(*kind, text, readBack);
    if (!result.ok) {
        std::fprintf(report, "%s:%d: %s\n", path.c_str(), result.line, result.error.c_str());
        return false;
    }
    return true;
}

} // namespace

// Skips the second parse: ok here means that the given text was read and written, not that the
// written text was read again.
ReformatResult Reformat(DocumentKind kind, const std::string& text)
{
    return ReadAndWriteAs(kind, text, false);
}

namespace {

// The bindings share one root name in different namespaces, so the root type and both functions of
// a case must come from the namespace that matches its kind.
ReformatResult ReadAndWriteAs(DocumentKind kind, const std::string& text, bool readBack)
{
    switch (kind) {
    case DocumentKind::TableMetadata:
        return ReadAndWrite<OVDataXml::_ov__Orvex>(text, OVDataXml::soap_read__ov__Orvex,
                                                   OVDataXml::soap_write__ov__Orvex, readBack);
    case DocumentKind::CodeTable:
        return ReadAndWrite<OVCodeTable::_ov__Orvex>(text, OVCodeTable::soap_read__ov__Orvex,
                                                     OVCodeTable::soap_write__ov__Orvex, readBack);
    case DocumentKind::EasySearch:
        return ReadAndWrite<OVEasySearch::_ov__Orvex>(text, OVEasySearch::soap_read__ov__Orvex,
                                                      OVEasySearch::soap_write__ov__Orvex, readBack);
    case DocumentKind::WfCreator:
        return ReadAndWrite<WfCreator::_ov__Orvex>(text, WfCreator::soap_read__ov__Orvex,
                                                   WfCreator::soap_write__ov__Orvex, readBack);
    case DocumentKind::WfContent:
        return ReadAndWrite<WfContent::_ov__Orvex>(text, WfContent::soap_read__ov__Orvex,
                                                   WfContent::soap_write__ov__Orvex, readBack);
    case DocumentKind::WfProcess:
        return ReadAndWrite<WfProcess::_ov__Orvex>(text, WfProcess::soap_read__ov__Orvex,
                                                   WfProcess::soap_write__ov__Orvex, readBack);
    case DocumentKind::Module:
        return ReadAndWrite<Module::_ov__Orvex>(text, Module::soap_read__ov__Orvex, Module::soap_write__ov__Orvex,
                                                readBack);
    }
    ReformatResult unknown;
    unknown.error = "unknown document kind";
    return unknown;
}

} // namespace

int RunCheck(const std::string& path)
{
    ReformatResult result;
    // Reasons share stdout with the `ok`, since no document is printed here.
    if (!ReformatFile(path, result, stdout, false))
        return 1;
    std::printf("ok\n");
    return 0;
}

int RunFormat(const std::string& path)
{
    ReformatResult result;
    // Reasons go to stderr because stdout carries the document, which may be redirected into a
    // file.
    if (!ReformatFile(path, result, stderr, true))
        return 1;
    // Written by size and with nothing added, not even a final line end.
    std::fwrite(result.text.data(), 1, result.text.size(), stdout);
    return 0;
}

} // namespace host

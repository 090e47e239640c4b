#include "designers/common/SavedTextReads.h"

#include "ModuleH.h"
#include "OVCodeTableH.h"
#include "OVDataXmlH.h"
#include "OVEasySearchH.h"
#include "WfContentH.h"
#include "WfCreatorH.h"
#include "WfProcessH.h"
#include "schema/SoapContext.h"

namespace {

// The last text of each kind that read back. A reader reads the same text
// the same way every time, so a save that writes what one before it wrote
// (OK after apply, say) has its text read back already and reads it no more.
std::string& LastReadBack(SavedKind kind)
{
    static std::string texts[static_cast<int>(SavedKind::WfProcess) + 1];
    return texts[static_cast<int>(kind)];
}

template <class Root> ReadBackCheck ReaderOf(SavedKind kind, int (*read)(struct soap*, Root*))
{
    return [kind, read](const std::string& text, std::string& why, int& line) {
        std::string& last = LastReadBack(kind);
        if (!text.empty() && text == last)
            return true;
        loomer::schema::SoapContext ctx;
        Root root;
        if (loomer::schema::ReadFromString(ctx, text, [&](struct soap* s) { return read(s, &root); }) == SOAP_OK) {
            last = text;
            return true;
        }
        why = loomer::schema::ErrorText(ctx);
        line = loomer::schema::LastReadLine(ctx);
        return false;
    };
}

} // namespace

ReadBackCheck ReadsBackAs(SavedKind kind)
{
    switch (kind) {
    case SavedKind::TableMetadata:
        return ReaderOf(kind, OVDataXml::soap_read__ov__Orvex);
    case SavedKind::CodeTable:
        return ReaderOf(kind, OVCodeTable::soap_read__ov__Orvex);
    case SavedKind::EasySearch:
        return ReaderOf(kind, OVEasySearch::soap_read__ov__Orvex);
    case SavedKind::Module:
        return ReaderOf(kind, Module::soap_read__ov__Orvex);
    case SavedKind::WfCreator:
        return ReaderOf(kind, WfCreator::soap_read__ov__Orvex);
    case SavedKind::WfContent:
        return ReaderOf(kind, WfContent::soap_read__ov__Orvex);
    case SavedKind::WfProcess:
        return ReaderOf(kind, WfProcess::soap_read__ov__Orvex);
    }
    return nullptr;
}

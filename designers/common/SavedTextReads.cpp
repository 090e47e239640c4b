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

template <class Root> ReadBackCheck ReaderOf(int (*read)(struct soap*, Root*))
{
    return [read](const std::string& text, std::string& why, int& line) {
        loomer::schema::SoapContext ctx;
        Root root;
        if (loomer::schema::ReadFromString(ctx, text, [&](struct soap* s) { return read(s, &root); }) == SOAP_OK)
            return true;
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
        return ReaderOf(OVDataXml::soap_read__ov__Orvex);
    case SavedKind::CodeTable:
        return ReaderOf(OVCodeTable::soap_read__ov__Orvex);
    case SavedKind::EasySearch:
        return ReaderOf(OVEasySearch::soap_read__ov__Orvex);
    case SavedKind::Module:
        return ReaderOf(Module::soap_read__ov__Orvex);
    case SavedKind::WfCreator:
        return ReaderOf(WfCreator::soap_read__ov__Orvex);
    case SavedKind::WfContent:
        return ReaderOf(WfContent::soap_read__ov__Orvex);
    case SavedKind::WfProcess:
        return ReaderOf(WfProcess::soap_read__ov__Orvex);
    }
    return nullptr;
}

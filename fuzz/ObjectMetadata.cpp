// Fuzzes the table-metadata document object: a text it opens, it saves as
// a document the reader takes back that differs from what it read only by
// the meant conversions, and saving what it saved changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "fuzz/FuzzProperties.h"
#include "model/DevicesForm.h"
#include "platform/core/Utf.h"

namespace {

std::string OpenAndSave(const std::string& text, const saved_differences::DocumentReferences& references, bool& opened)
{
    CDataXmlContext context;
    CDataXml document(context);
    DevicesForm::CDevicesForm form;
    form.m_strKnVolumeName = Utf8ToWideText(references.volume);
    document.SetForm(&form);
    document.m_strXml = text;
    opened = context.LoadXml(text) && document.Load();
    return opened ? document.Save() : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckOpenSave(host::DocumentKind::TableMetadata, std::string(reinterpret_cast<const char*>(data), size),
                           OpenAndSave);
    return 0;
}

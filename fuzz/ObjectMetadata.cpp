// Fuzzes the table-metadata document object: a text it opens, it saves as
// a document the reader takes back, and saving what it saved changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "fuzz/FuzzProperties.h"
#include "host/DocumentCheck.h"
#include "model/DevicesForm.h"

namespace {

// One run of the designer without its dialog: open the text, save the model.
// Empty when the text does not open.
std::string OpenAndSave(const std::string& text, bool& opened)
{
    CDataXmlContext context;
    CDataXml document(context);
    DevicesForm::CDevicesForm form;
    form.m_strKnVolumeName = L"demo";
    document.SetForm(&form);
    document.m_strXml = text;
    opened = context.LoadXml(text) && document.Load();
    return opened ? document.Save() : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool opened = false;
    const std::string saved = OpenAndSave(text, opened);
    if (!opened)
        return 0;
    const host::ReformatResult read = host::Reformat(host::DocumentKind::TableMetadata, saved);
    if (!read.ok)
        fuzzing::Finding("the saved document does not read back: " + read.error, saved);
    bool reopened = false;
    const std::string again = OpenAndSave(saved, reopened);
    if (!reopened)
        fuzzing::Finding("the saved document does not open again", saved);
    if (again != saved)
        fuzzing::Finding("saving the saved document changes it", saved + "\n--- again ---\n" + again);
    return 0;
}

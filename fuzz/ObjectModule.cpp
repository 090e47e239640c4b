// Fuzzes the module document object: a text it opens and the designer's
// check passes, it saves as a module document the reader takes back that
// differs from what it read only by the meant conversions, and saving what
// it saved changes nothing. One the designer shows in its code view is not
// its to save.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designers/module/ModuleObject.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/FuzzProperties.h"
#include "model/DevicesForm.h"
#include "platform/core/Utf.h"

namespace {

std::string OpenAndSave(const std::string& text, const saved_differences::DocumentReferences& references, bool& opened)
{
    DevicesForm::CDevicesForm form;
    form.m_strKnVolumeName = Utf8ToWideText(references.volume);
    CModuleObject object;
    object.SetForm(&form);
    fuzzing::AttachQuietHost(object);
    const std::string saved = fuzzing::LoadValidateSave(object, text, opened);
    // A module holding parts the designer does not implement opens in the
    // code view, which saves the text as it shows it.
    if (object.m_bUnsupportedNodes) {
        opened = false;
        return std::string();
    }
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckOpenSave(host::DocumentKind::Module, std::string(reinterpret_cast<const char*>(data), size),
                           OpenAndSave);
    return 0;
}

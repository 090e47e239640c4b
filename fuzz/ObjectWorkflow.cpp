// Fuzzes one workflow document object, chosen when the target is built
// (LOOMER_FUZZ_KIND: WfCreator, WfContent or WfProcess): a text it opens and
// the designer's check passes, it saves as a document the reader takes
// back that differs from what it read only by the meant conversions, and
// saving what it saved changes nothing. The objects work on the
// process-wide form model, so each run starts both afresh.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/FuzzProperties.h"
#include "platform/core/Utf.h"

namespace {

constexpr host::DocumentKind kKind = host::DocumentKind::LOOMER_FUZZ_KIND;
static_assert(kKind == host::DocumentKind::WfCreator || kKind == host::DocumentKind::WfContent ||
                  kKind == host::DocumentKind::WfProcess,
              "a workflow document kind");

void ResetAll()
{
    ResetWfCreatorObject();
    ResetWfContentObject();
    ResetWfProcessObject();
    ResetDevicesForm();
}

std::string OpenAndSave(const std::string& text, const saved_differences::DocumentReferences& references, bool& opened)
{
    ResetAll();
    const CString volume = Utf8ToWideText(references.volume);
    std::string saved;
    if constexpr (kKind == host::DocumentKind::WfCreator) {
        CWfCreatorObject& object = *GetWfCreatorObject();
        object.m_strKnVolumeName = volume;
        // The host registers the creator under the id it is stored as.
        const std::string id = references.objectId.empty() ? "qvwc_fuzz" : references.objectId;
        object.m_strRegName = volume + L"___" + CString(Utf8ToWideText(id));
        fuzzing::AttachQuietHost(object);
        saved = fuzzing::LoadValidateSave(object, text, opened);
    } else if constexpr (kKind == host::DocumentKind::WfContent) {
        CWfContentObject& object = *GetWfContentObject();
        object.m_strKnVolumeName = volume;
        fuzzing::AttachQuietHost(object);
        saved = fuzzing::LoadValidateSave(object, text, opened);
    } else {
        CWfProcessObject& object = *GetWfProcessObject();
        object.m_strKnVolumeName = volume;
        fuzzing::AttachQuietHost(object);
        saved = fuzzing::LoadValidateSave(object, text, opened);
    }
    ResetAll();
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckOpenSave(kKind, std::string(reinterpret_cast<const char*>(data), size), OpenAndSave);
    return 0;
}

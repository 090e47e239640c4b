/*
 * Settles the base text once, at the first save after BeginLoad; later arguments are ignored.
 */
#include "model/DocumentReadings.h"

namespace DevicesForm {

const std::string& CDocumentReadings::SaveBase(const std::string& asRead,
                                               const std::function<bool(std::string&)>& writeHeld)
{
    if (!m_bSaveBaseTaken) {
        m_bSaveBaseTaken = true;
        m_strSaveBase = asRead;
        // A failed writer may leave partial text, so it is dropped.
        if (m_strSaveBase.empty() && writeHeld && !writeHeld(m_strSaveBase))
            m_strSaveBase.clear();
    }
    return m_strSaveBase;
}

} // namespace DevicesForm

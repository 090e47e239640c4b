/*
 * Resets the form and gives checked access to its table lists. The getters without a parameter
 * share m_nCurrentIndex, each applying it to its own list, so an index that suits one list can be
 * past the end of another.
 */
#include "model/DevicesForm.h"

#include "platform/core/Exceptions.h"

namespace DevicesForm {

namespace {

// The current index names a table only when it is not negative.
size_t CurrentPosition(int index)
{
    // -1 turns into the largest size_t, past the end of any vector, so CheckedAt rejects it.
    return index < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(index);
}

} // namespace

CDevicesForm::CDevicesForm()
{
    ResetForm();
}

void CDevicesForm::ResetForm()
{
    m_nCurrentIndex = 0;
    m_MainTable.Reset();
    // References obtained earlier from the detail or added-information getters dangle from here
    // on.
    m_vecDetailTables.clear();
    m_vecAddedInfoTables.clear();
    m_bNeedsSave = false;
    m_bEmpty = true;
}

void CDevicesForm::Copy(const CDevicesForm& source)
{
    *this = source;
}

CTableDetail& CDevicesForm::GetDetailTable(unsigned index)
{
    return CheckedAt(m_vecDetailTables, index);
}

CTableDetail& CDevicesForm::GetCurrentDetailTable()
{
    return CheckedAt(m_vecDetailTables, CurrentPosition(m_nCurrentIndex));
}

CTableContent& CDevicesForm::GetContentTable(unsigned index)
{
    return CheckedAt(m_vecContentTables, index);
}

CTableProcess& CDevicesForm::GetCurrentProcessTable()
{
    return CheckedAt(m_vecProcessTables, CurrentPosition(m_nCurrentIndex));
}

CTableProcAddedInfo& CDevicesForm::GetCurrentAddedInfoTable()
{
    return CheckedAt(m_vecAddedInfoTables, CurrentPosition(m_nCurrentIndex));
}

bool CDevicesForm::IsEmpty()
{
    m_bEmpty = m_MainTable.IsDefault() && m_vecDetailTables.empty();
    return m_bEmpty;
}

} // namespace DevicesForm

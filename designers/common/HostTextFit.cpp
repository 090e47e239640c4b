/*
 * Removes what XML cannot hold from host lists, in place, and collects the affected names one per
 * line. Both message-showing functions end in Tell, which shows nothing when that collection is
 * empty.
 */
#include "designers/common/HostTextFit.h"

#include "designers/common/XmlFitText.h"
#include "frame/HostFieldInfo.h"
#include "frame/HostRecord.h"
#include "frame/OVArrayT.h"
#include "frame/SystemMessage.h"
#include "frame/TableViewInfo.h"
#include "platform/ui/MessageBox.h"

namespace {

void Tell(CWnd* owner, StringId message, const CString& fitted)
{
    if (fitted.IsEmpty())
        return;
    CString text;
    text.Format(message, fitted);
    SystemMessageBox(owner, text, MB_ICONINFORMATION);
}

} // namespace

CString FitHostRecordsForXml(COVArrayT& records)
{
    CString fitted;
    for (int i = 0; i < records.GetCount(); ++i) {
        CHostRecord* record = records.GetAt(i);
        if (!record)
            continue;
        // The name is fitted before it is collected below, so the user reads the fitted name.
        bool changed = FitForXml(record->m_strName);
        // FitForXml stands left of the ||, so the caption is fitted even when the name has already
        // changed.
        if (auto* column = dynamic_cast<CHostFieldInfo*>(record))
            changed = FitForXml(column->m_strCaption) || changed;
        if (changed)
            fitted += record->m_strName + L"\n";
        // Columns are fitted even when the table's own name was unchanged; their names follow the
        // table's.
        if (auto* table = dynamic_cast<CTableViewInfo*>(record))
            fitted += FitHostRecordsForXml(table->m_Fields);
    }
    return fitted;
}

void FitHostRecordsAndTell(CWnd* owner, COVArrayT& records, StringId message)
{
    Tell(owner, message, FitHostRecordsForXml(records));
}

void FitNamesAndTell(CWnd* owner, CStringArray& names, StringId message)
{
    CString fitted;
    for (int i = 0; i < names.GetSize(); ++i) {
        CString name = names[i];
        if (FitForXml(name)) {
            names[i] = name;
            fitted += name + L"\n";
        }
    }
    Tell(owner, message, fitted);
}

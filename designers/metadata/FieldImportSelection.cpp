/*
 * Brings the document's table and the form model in line with the columns ticked in an import
 * list. ApplyColumnSelection removes the fields of unticked columns from both sides, renumbers the
 * rest, then appends the ticked columns either side lacks. Renumbering has to come between, as the
 * new fields' orders continue from it.
 */
#include "designers/metadata/FieldImportSelection.h"

#include <algorithm>

#include "OVDataXmlH.h"
#include "designers/metadata/DataXmlContext.h"
#include "designers/metadata/FieldListEdits.h"
#include "designers/metadata/GeneralFieldEdits.h"
#include "frame/HostFieldInfo.h"
#include "frame/OVArrayT.h"
#include "model/DevicesForm.h"
#include "model/FieldImport.h"

using namespace OVDataXml;

namespace {

void RemoveDocumentFields(_ov__Table* table, const std::wstring& name)
{
    if (!table)
        return;
    // The elements stay allocated in the parsing context, which frees them.
    auto& fields = table->Field;
    // Identifiers are gathered before the erase, while the elements can still be reached through
    // the table.
    std::vector<std::wstring> removed;
    for (const _ov__Field* field : fields) {
        if (field && field->FieldName == name)
            removed.push_back(NamingNickName(*field));
    }
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [&](const _ov__Field* field) { return field && field->FieldName == name; }),
                 fields.end());
    // As the "-" button does: the name field of a field gone names none.
    for (const std::wstring& nickName : removed)
        ForgetNameFieldOfRemoved(*table, nickName);
}

void RemoveModelFields(DevicesForm::CDevicesForm& form, const CString& name)
{
    auto& fields = form.m_MainTable.m_Meta.m_vecFields;
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [&](const DevicesForm::CFieldItem& field) { return field.Name == name; }),
                 fields.end());
}

bool IsFieldNameFreeInModel(const DevicesForm::CDevicesForm& form, const CString& name)
{
    for (const DevicesForm::CFieldItem& field : form.m_MainTable.m_Meta.m_vecFields) {
        if (field.Name == name)
            return false;
    }
    return true;
}

} // namespace

void RenumberFields(CDataXmlContext& context, DevicesForm::CDevicesForm& form)
{
    RenumberFieldOrders(context.GetSoap(), context.GetTable(), form.m_MainTable.m_Meta.m_vecFields);
}

void ApplyColumnSelection(CDataXmlContext& context, DevicesForm::CDevicesForm& form, COVArrayT& columns,
                          const std::vector<bool>& checked)
{
    // Runs from the end so that RemoveAt shifts no column still to be visited and `checked` keeps
    // matching: with {true, false, true}, removing 1 moves only column 2, already handled. A
    // column past the end of `checked` counts as unticked.
    for (int i = columns.GetCount() - 1; i >= 0; --i) {
        if (i < static_cast<int>(checked.size()) && checked[i])
            continue;
        const CString name = GetRecordName(columns.GetAt(i));
        RemoveDocumentFields(context.GetTable(), name.str());
        RemoveModelFields(form, name);
        columns.RemoveAt(static_cast<unsigned>(i));
    }

    RenumberFields(context, form);
    const size_t existing = form.m_MainTable.m_Meta.m_vecFields.size();
    const size_t documentExisting = context.GetTable() ? context.GetTable()->Field.size() : 0;
    // Starts after the longer of the two lists, so a new order clashes with neither.
    int order = static_cast<int>(FieldOrderAt(std::max(existing, documentExisting)));
    for (int i = 0; i < columns.GetCount(); ++i) {
        const auto* column = dynamic_cast<const CHostFieldInfo*>(columns.GetAt(i));
        if (!column)
            continue;
        // Each side is tested by itself, and a column new to both gets the same order in both. The
        // order advances once if either side took the column, and stays if both had it.
        bool appended = false;
        if (context.IsFieldNameFree(column))
            appended = context.AppendImportedField(column, static_cast<unsigned>(order)) != nullptr;
        if (IsFieldNameFreeInModel(form, column->m_strName)) {
            const DevicesForm::ImportedColumn imported = ImportedColumnOf(*column);
            appended = DevicesForm::AppendImportedField(form, &imported, order) || appended;
        }
        if (appended)
            order += kFieldOrderStep;
    }
}

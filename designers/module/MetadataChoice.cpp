/*
 * Runs the host's picker for the page and compares its result with the id in the edited form.
 * These functions store no choice in the form, so that is left to the caller.
 */
#include "designers/module/MetadataChoice.h"

#include "frame/DataCacheDialog.h"
#include "frame/SystemMessage.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "platform/ui/MessageBox.h"

bool ChooseMetadataDocument(CDataCacheDialog& page, unsigned errorIcon, MetadataChoice& choice, bool askWhenReplacing)
{
    CString error;
    if (!page.GetFormControl().SelectMetaData(&page, choice.id, choice.name, error)) {
        if (!error.IsEmpty())
            SystemMessageBox(&page, error, errorIcon);
        return false;
    }
    const CString& current = page.GetEditedForm()->m_MainTable.m_Meta.m_strName;
    // The picker has already filled `choice` here, so on false its contents must not be taken as
    // accepted.
    if (choice.id.Compare(current) == 0)
        return false;
    choice.replacing = !current.IsEmpty();
    // The tests short-circuit: a first choice, with no current id, returns true without a
    // question.
    return !choice.replacing || !askWhenReplacing ||
           SystemMessageBox(&page, LoadResString(IDS_CONFIRM_CHANGE_METADATA), MB_YESNO | MB_ICONWARNING) == IDYES;
}

CString ShownMetadataName(const DevicesForm::CTableMeta& meta)
{
    return meta.m_strCaption.IsEmpty() ? meta.m_strName : meta.m_strCaption;
}

void ClearMetadataFields(DevicesForm::CTableMeta& meta)
{
    meta.m_vecFields.clear();
    meta.m_DisplayNames.RemoveAll();
    meta.m_NickNames.RemoveAll();
}

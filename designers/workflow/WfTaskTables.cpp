#include "designers/workflow/WfTaskTables.h"

#include "frame/HostCallbacks.h"
#include "model/XsdObject.h"

CString ExcludedDisplayText(const DevicesForm::CTableContent& table)
{
    CString text;
    for (const CString& nick : table.m_vecExcept)
        text += table.m_Meta.LabelToDisplay(nick) + L",";
    if (!text.IsEmpty())
        text.Delete(text.GetLength() - 1);
    return text;
}

MetadataParseOptions TaskTableParseOptions(bool picked)
{
    MetadataParseOptions options;
    options.clearBeforeRead = picked;
    options.listFallbackDisplayNames = true;
    options.nickNames = MetadataParseOptions::EveryNickName;
    options.keyFlag = true;
    return options;
}

CString HostObjectName(const DevicesForm::CXsdObject& document, const CString& id)
{
    CString name;
    if (auto getName = DevicesForm::HostProcAs<GetObjectNameProc>(document.m_pfnGetObjectName))
        getName(document.m_pHostContext, id, name);
    return name;
}

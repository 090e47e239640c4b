/*
 * Hands out the three workflow document objects as CXsdObject pointers, so callers need not know
 * the concrete classes, and stores volume and registration names in them. The setters write
 * straight through the fetched pointer, so the object has to exist when they are called.
 */
#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/DocumentObjects.h"
#include "frame/SingleInstances.h"

DevicesForm::CXsdObject* GetWfCreatorDocument()
{
    return GetWfCreatorObject();
}

DevicesForm::CXsdObject* GetWfContentDocument()
{
    return GetWfContentObject();
}

DevicesForm::CXsdObject* GetWfProcessDocument()
{
    return GetWfProcessObject();
}

void SetWfCreatorNames(const CString& volumeName, const CString& registrationName)
{
    CWfCreatorObject* object = GetWfCreatorObject();
    object->m_strKnVolumeName = volumeName;
    object->m_strRegName = registrationName;
}

void SetWfContentVolumeName(const CString& volumeName)
{
    GetWfContentObject()->m_strKnVolumeName = volumeName;
}

void SetWfProcessVolumeName(const CString& volumeName)
{
    GetWfProcessObject()->m_strKnVolumeName = volumeName;
}

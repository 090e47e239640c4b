/*
 * Holds the process's single creator, content and process document objects and hands them out by
 * pointer. Each kind has its own holder, so resetting one leaves the other two alone, and a caller
 * can ask whether one is built without calling its getter. The holders are local to this file and
 * reached through these functions.
 */
#include "frame/SingleInstances.h"

#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstance.h"

namespace {
CSingleInstance<CWfCreatorObject> s_wfCreatorObject;
CSingleInstance<CWfContentObject> s_wfContentObject;
CSingleInstance<CWfProcessObject> s_wfProcessObject;
} // namespace

CWfCreatorObject* GetWfCreatorObject()
{
    return s_wfCreatorObject.Get();
}

void ResetWfCreatorObject()
{
    s_wfCreatorObject.Reset();
}

bool IsWfCreatorObjectBuilt()
{
    return s_wfCreatorObject.IsBuilt();
}

CWfContentObject* GetWfContentObject()
{
    return s_wfContentObject.Get();
}

void ResetWfContentObject()
{
    s_wfContentObject.Reset();
}

bool IsWfContentObjectBuilt()
{
    return s_wfContentObject.IsBuilt();
}

CWfProcessObject* GetWfProcessObject()
{
    return s_wfProcessObject.Get();
}

void ResetWfProcessObject()
{
    s_wfProcessObject.Reset();
}

bool IsWfProcessObjectBuilt()
{
    return s_wfProcessObject.IsBuilt();
}

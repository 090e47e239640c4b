/*
 * Owns the single module object holder at file scope; getting, resetting and testing it all go
 * through here.
 */
#include "frame/SingleInstances.h"

#include "designers/module/ModuleObject.h"
#include "frame/SingleInstance.h"

namespace {
CSingleInstance<CModuleObject> s_moduleObject;
} // namespace

CModuleObject* GetModuleObject()
{
    return s_moduleObject.Get();
}

void ResetModuleObject()
{
    s_moduleObject.Reset();
}

bool IsModuleObjectBuilt()
{
    return s_moduleObject.IsBuilt();
}

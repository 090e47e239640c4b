/*
 * Hands out the module object as its base type, CXsdObject.
 */
#include "designers/module/ModuleObject.h"
#include "frame/DocumentObjects.h"
#include "frame/SingleInstances.h"

DevicesForm::CXsdObject* GetModuleDocument()
{
    return GetModuleObject();
}

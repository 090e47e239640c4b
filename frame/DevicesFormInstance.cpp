/*
 * Keeps the process-wide form model in one file-local holder; the three functions forward to it
 * and so share one object.
 */
#include "frame/SingleInstance.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"

namespace {
CSingleInstance<DevicesForm::CDevicesForm> s_devicesForm;
} // namespace

DevicesForm::CDevicesForm* GetDevicesForm()
{
    return s_devicesForm.Get();
}

void ResetDevicesForm()
{
    s_devicesForm.Reset();
}

bool IsDevicesFormBuilt()
{
    return s_devicesForm.IsBuilt();
}

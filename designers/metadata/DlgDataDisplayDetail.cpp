/*
 * Binds the shared display dialog to its own template and the detail page, adding no handlers.
 */
#include "designers/metadata/DlgDataDisplayDetail.h"

#include "designers/metadata/DataXmlContext.h"

CDlgDataDisplayDetail::CDlgDataDisplayDetail(CWnd* parent, DevicesForm::CDevicesForm* form)
    : CDlgDataDisplay(IDD, parent, form, DisplayPageDetail)
{
}

CDlgDataDisplayDetail::~CDlgDataDisplayDetail() = default;

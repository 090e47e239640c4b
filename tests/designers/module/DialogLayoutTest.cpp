// The module designer's settings dialogs show their texts whole, also in the
// states that move or show their controls.

#include <gtest/gtest.h>

#include "DialogLayout.h"
#include "designers/module/DlgModuleAdv.h"
#include "designers/module/DlgModuleDetailDataAdv.h"
#include "designers/module/DlgModulePagePCListStatOption.h"
#include "designers/module/DlgModuleSourceListRight.h"
#include "designers/module/DlgModuleSourceUserButton.h"
#include "model/DevicesForm.h"
#include "platform/testing/ModalDriver.h"

using namespace DevicesForm;
using dialog_layout::ExpectWhole;
using dialog_layout::ExpectWholeWhileOpen;
using platform::testing::DialogDriver;

namespace {

enum : int { IDC_OPEN_MODE = 2001, IDC_KIND_FORM = 2018, IDC_KIND_REPORT = 2019, IDC_KIND_CUSTOM = 2020 };
enum : int { IDC_ADD_STATISTIC = 2007, IDC_SHOW_SUBTOTAL = 2217 };

// Builds the smallest form with a current detail table: one entry, with the index at 0 so that it
// refers to an existing element.
CDevicesForm FormWithDetail()
{
    CDevicesForm form;
    form.m_nFormKind = FormMasterDetail;
    form.m_vecDetailTables.emplace_back();
    form.m_nCurrentIndex = 0;
    return form;
}

} // namespace

TEST(ModuleDialogLayout, AdvancedDataSettingsShowTheAuditFieldsBoxWhole)
{
    // The form is declared before the dialog that takes its address, so it outlives the dialog;
    // the other tests keep the same order.
    CDevicesForm form;
    CDlgModuleAdv dialog(nullptr, &form);
    ExpectWholeWhileOpen(dialog);
}

TEST(ModuleDialogLayout, DetailAdvancedSettingsShowTheAuditFieldsBoxWhole)
{
    CDevicesForm form = FormWithDetail();
    CDlgModuleDetailDataAdv dialog(&form);
    ExpectWholeWhileOpen(dialog);
}

TEST(ModuleDialogLayout, CustomButtonFitsEveryLinkKindAndOpenMode)
{
    CDevicesForm form;
    CDlgModuleSourceUserButton dialog(nullptr, &form);
    ExpectWholeWhileOpen(dialog, [](DialogDriver& d) {
        // Each of the three link kinds is measured under each of the three open modes, nine
        // layouts in all. The kind is clicked first, then the modes are stepped through under it.
        // A failure is labelled with the control id and the mode index, for example "kind 2018,
        // open mode 0".
        for (int kind : {IDC_KIND_FORM, IDC_KIND_REPORT, IDC_KIND_CUSTOM}) {
            d.Click(kind);
            for (int mode = 0; mode < 3; ++mode) {
                d.Select(IDC_OPEN_MODE, mode);
                ExpectWhole(d.Dialog(),
                            ("kind " + std::to_string(kind) + ", open mode " + std::to_string(mode)).c_str());
            }
        }
    });
}

TEST(ModuleDialogLayout, StatisticsSettingsFitWithAndWithoutSubtotals)
{
    CDevicesForm form;
    CDlgModulePagePCListStatOption dialog(nullptr, &form);
    ExpectWholeWhileOpen(dialog, [](DialogDriver& d) {
        // The three checks build on each other and must stay in this order: the empty state first,
        // then an added statistic with subtotals showing, and last a click on the subtotal box
        // that turns them off again.
        ExpectWhole(d.Dialog(), "no statistics");
        d.Click(IDC_ADD_STATISTIC);
        ExpectWhole(d.Dialog(), "subtotals shown");
        d.Click(IDC_SHOW_SUBTOTAL);
        ExpectWhole(d.Dialog(), "subtotals off");
    });
}

TEST(ModuleDialogLayout, RowRightsShowEveryColumn)
{
    CDevicesForm form;
    CDlgModuleSourceListRight dialog(nullptr, &form);
    // No callback is passed here, so the dialog is checked just as it opens, without any control
    // being driven.
    ExpectWholeWhileOpen(dialog);
}

// The table-metadata designer shows its texts whole: every tab, the
// validation-rule pages in each of their layouts, the format dialog's pages
// and the link dialog's kinds.

#include <gtest/gtest.h>

#include <string>

#include "DesignerFixture.h"
#include "DialogLayout.h"
#include "designers/metadata/DlgCustomUrl.h"
#include "designers/metadata/DlgDataXmlConstraints.h"
#include "designers/metadata/DlgLoomerLibFormat.h"
#include "designers/metadata/FormatCodes.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"

using namespace metadata_pages_testing;
using dialog_layout::ExpectWhole;
using dialog_layout::ExpectWholeWhileOpen;
using platform::testing::ClickTab;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// Scripts queued on a ModalDriver run while the real dialogs are open, bring them into one state
// after another, and pass each state to ExpectWhole with a label that names it in a failure.
// RunConstraints works on two levels: the designer's script clicks through to the validation
// dialog, whose own script was queued before the designer opened. Those scripts end their dialogs
// themselves, because a modal loop returns only once its dialog has ended. Combo entries and tabs
// are counted at run time, so an added one is covered without a change here.
enum : int { IDC_LENGTH_KIND = 2083, IDC_DATE_KIND = 2076 };
enum : int { IDC_KIND_FORM = 2018, IDC_KIND_REPORT = 2019, IDC_KIND_CUSTOM = 2020 };

// Reaches the base class's advanced page from outside, since the button that opens the validation
// dialog sits on that page and not on the designer itself. The reference is good only as long as
// the designer lives.
class Designer : public CDlgDataXml {
public:
    CDlgDataXmlAdavced& Advanced() { return m_pageAdvanced; }
};

// A Date field has a second Date field beside it, so that its rule page
// offers all four date kinds.
std::string Doc(const std::string& dataType)
{
    std::string fields =
        std::string(metadata_xml::FieldXml("name").DataType(dataType)) +
        std::string(metadata_xml::FieldXml("id").Caption("主键").Attributes("DataType=\"int\" IsKey=\"true\""));
    if (dataType == "Date")
        fields += std::string(metadata_xml::FieldXml("due").Caption("到期日").DataType("Date"));
    return Document(fields);
}

// The cast is unchecked, so `id` must name a combo box of this dialog.
int Count(DialogDriver& d, int id)
{
    return static_cast<CComboBox*>(d.Item(id))->GetCount();
}

// Builds the label of a failure, such as "tab 2". Callers pass its c_str() within the same
// expression, so the temporary string outlives the call.
std::string State(const char* what, int index)
{
    return std::string(what) + " " + std::to_string(index);
}

// Opens the designer on a document whose first field has `dataType`, then
// its validation dialog, where `script` runs.
void RunConstraints(const std::string& dataType, const ModalDriver::Script& script)
{
    ModalDriver driver;
    MessageBoxHook boxes;
    // Queued before the designer opens: the click below enters the validation dialog's modal loop,
    // and nothing after that click runs until this script has ended the dialog.
    driver.Expect(DialogId(CDlgDataXmlConstraints::IDD), [&](DialogDriver& c) {
        script(c);
        c.Dialog().EndDialog(IDCANCEL);
    });
    ResetDevicesForm();
    Designer designer;
    RunDesigner(
        Doc(dataType),
        [&](DialogDriver& d) {
            ClickTab(d, IDC_DATAXML_TABS, 2);
            // The page is a dialog of its own, so its button is clicked through a driver on the
            // page and not through `d`.
            DialogDriver(designer.Advanced()).Click(CDlgDataXmlAdavced::IDC_CONSTRAINTS);
            d.Dialog().EndDialog(IDCANCEL);
        },
        driver, &designer);
}

} // namespace

TEST(MetadataDialogLayout, EveryTabOfTheDesignerFits)
{
    ModalDriver driver;
    RunDesigner(
        Doc("string"),
        [](DialogDriver& d) {
            auto* tabs = static_cast<CTabCtrl*>(d.Item(IDC_DATAXML_TABS));
            for (int tab = 0; tab < tabs->GetItemCount(); ++tab) {
                ClickTab(d, IDC_DATAXML_TABS, tab);
                ExpectWhole(d.Dialog(), State("tab", tab).c_str());
            }
            d.Dialog().EndDialog(IDCANCEL);
        },
        driver);
}

TEST(MetadataDialogLayout, EveryRulePageFitsInEachOfItsLayouts)
{
    RunConstraints("string", [](DialogDriver& c) {
        for (int kind = 0; kind < Count(c, CDlgDataXmlConstraints::IDC_KIND); ++kind) {
            c.Select(CDlgDataXmlConstraints::IDC_KIND, kind);
            ExpectWhole(c.Dialog(), State("kind", kind).c_str());
            // Only kind 1 goes on to the length combo, whose entries each give the page another
            // layout.
            if (kind != 1)
                continue;
            for (int length = 0; length < Count(c, IDC_LENGTH_KIND); ++length) {
                c.Select(IDC_LENGTH_KIND, length);
                ExpectWhole(c.Dialog(), State("length kind", length).c_str());
            }
        }
    });
    RunConstraints("Date", [](DialogDriver& c) {
        c.Select(CDlgDataXmlConstraints::IDC_KIND, 0);
        // Fixes the count first, as the loop below would pass without checking anything if the
        // combo were empty.
        EXPECT_EQ(Count(c, IDC_DATE_KIND), 4);
        for (int kind = 0; kind < Count(c, IDC_DATE_KIND); ++kind) {
            c.Select(IDC_DATE_KIND, kind);
            ExpectWhole(c.Dialog(), State("date kind", kind).c_str());
        }
    });
    RunConstraints("int", [](DialogDriver& c) {
        c.Select(CDlgDataXmlConstraints::IDC_KIND, 0);
        ExpectWhole(c.Dialog(), "numeric");
    });
}

TEST(MetadataDialogLayout, EveryFormatPageFits)
{
    for (int kind : {FORMAT_NUMBER, FORMAT_PERCENT, FORMAT_DATE, FORMAT_DATETIME}) {
        CDlgLoomerLibFormat dialog(nullptr, kind, L"", FORMAT_MODE_ANY);
        ExpectWholeWhileOpen(dialog);
    }
}

TEST(MetadataDialogLayout, EveryLinkKindFits)
{
    // Declared before the dialog, which is given its address, so that it is destroyed after it.
    DevicesForm::CDevicesForm form;
    CDlgCustomUrl dialog(nullptr, &form);
    ExpectWholeWhileOpen(dialog, [](DialogDriver& d) {
        for (int kind : {IDC_KIND_FORM, IDC_KIND_REPORT, IDC_KIND_CUSTOM}) {
            d.Click(kind);
            ExpectWhole(d.Dialog(), State("kind", kind).c_str());
        }
    });
}

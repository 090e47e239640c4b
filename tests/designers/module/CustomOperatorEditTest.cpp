// An edit of one custom operator's setting writes that setting into the
// operator read and leaves its other flags and choices as the document held
// them: one the document left out stays left out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PageMakerSaves.h"
#include "TestFiles.h"
#include "designers/module/DlgModuleSourceDialogSetting.h"
#include "designers/module/DlgModuleSourceUserButton.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/ModalDriver.h"

using namespace DevicesForm;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// The operator element whose Id is `id`, up to its end tag.
std::string OperatorOf(const std::string& text, const std::string& id)
{
    const size_t begin = text.rfind('<', text.find("Id=\"" + id + "\""));
    const size_t end = text.find("</ov:Operator>", begin);
    return begin == std::string::npos || end == std::string::npos ? "(none) " + text : text.substr(begin, end - begin);
}

} // namespace

TEST(CustomOperatorEdit, ACaptionTypedLeavesTheFlagsTheDocumentLeftOut)
{
    std::string document = designer_testing::ExampleDocument("qvm_customers.xml");
    const std::string stated = "<ov:Operator Id=\"export\" Position=\"Global\" IconClass=\"icon-export\">";
    const size_t at = document.find(stated);
    ASSERT_NE(at, std::string::npos);
    document.replace(at, stated.size(), "<ov:Operator Id=\"export\" IconClass=\"icon-export\">");

    const auto typeCaption = [](CDevicesForm& form) {
        CustomUrlSettingList& custom = form.m_MainTable.m_PcList->m_vecCustomOperators;
        ASSERT_EQ(custom.size(), 1u);
        custom[0].m_strCaption = L"导出全部";
    };
    const std::string saved = OperatorOf(module_testing::SaveAfter(document, typeCaption).text, "export");
    EXPECT_NE(saved.find("导出全部"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Position="), std::string::npos) << saved;
    EXPECT_EQ(saved.find("UseKey="), std::string::npos) << saved;
}

// A report operator's write mode holding texts the designer reads as no mode
// of its own: a caption typed leaves them as read; a mode the user picks is
// written, the texts he left staying.
TEST(CustomOperatorEdit, AReportsWriteModeTextsStayUntilTheUserPicksAMode)
{
    std::string document = designer_testing::ExampleDocument("qvm_orders.xml");
    const std::string empty = "<ov:WriteMode/>";
    const std::string stored = "<ov:WriteMode ReportMode=\"填报\" SubmitType=\"2\" AutoRefresh=\"yes\"/>";
    const size_t at = document.find(empty);
    ASSERT_NE(at, std::string::npos);
    document.replace(at, empty.size(), stored);

    const auto report = [](CDevicesForm& form) -> CustomUrlSetting& {
        CustomUrlSettingList& custom = form.m_MainTable.m_PcList->m_vecCustomOperators;
        EXPECT_EQ(custom.size(), 1u);
        return custom.at(0);
    };
    const std::string captioned = module_testing::Compact(
        module_testing::SaveAfter(document, [&](CDevicesForm& form) { report(form).m_strCaption = L"打印订单"; }).text);
    EXPECT_NE(captioned.find("打印订单"), std::string::npos) << captioned;
    EXPECT_NE(captioned.find("<ov:WriteMode ReportMode=\"填报\" SubmitType=\"2\" AutoRefresh=\"yes\"></ov:WriteMode>"),
              std::string::npos)
        << captioned;

    const std::string picked = module_testing::Compact(
        module_testing::SaveAfter(document, [&](CDevicesForm& form) { report(form).m_nReportMode = 1; }).text);
    EXPECT_NE(picked.find("<ov:WriteMode ReportMode=\"1\" SubmitType=\"2\" AutoRefresh=\"yes\"></ov:WriteMode>"),
              std::string::npos)
        << picked;
}

// The window title of a form or report operator that opens in a pop-up
// window: the title typed is saved, and the document read again shows it.
TEST(CustomOperatorEdit, AFormOrReportOperatorsWindowTitleIsSavedAndReadBack)
{
    struct Case {
        const char* name;
        std::string document;
        CustomUrlSettingList& (*operators)(CDevicesForm&);
    };
    const Case cases[] = {
        {"report operator of the list", designer_testing::ExampleDocument("qvm_orders.xml"),
         [](CDevicesForm& form) -> CustomUrlSettingList& { return form.m_MainTable.m_PcList->m_vecCustomOperators; }},
        {"form operator of the detail page", designer_testing::ModuleFixture("form-single.xml"),
         [](CDevicesForm& form) -> CustomUrlSettingList& { return form.m_MainTable.m_PcDetail->m_vecCustomOperators; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = module_testing::SaveAfter(c.document, [&](CDevicesForm& form) {
                                      CustomUrlSettingList& custom = c.operators(form);
                                      ASSERT_EQ(custom.size(), 1u);
                                      custom[0].m_strInfo = L"Dialog";
                                      custom[0].m_DialogTitle.Text = L"订单窗口";
                                  }).text;
        CString title;
        module_testing::SaveAfter(saved, [&](CDevicesForm& form) {
            CustomUrlSettingList& custom = c.operators(form);
            ASSERT_EQ(custom.size(), 1u);
            title = custom[0].m_DialogTitle.Text;
        });
        EXPECT_EQ(title, L"订单窗口") << saved;
    }
}

// The pop-up mode fills an empty window title with the caption; the mode set
// back to the one read, in a later opening, after a save between (as 应用
// makes), in a new run of the save, or in the same opening after the window
// settings were looked at or typed, gives back the operator as read, without a title;
// the pop-up kept writes the title. A title that came from the caption
// follows the caption typed back and goes with the pop-up mode left for
// another: the run saves what its last openings alone save.
TEST(CustomOperatorEdit, AnOpenModeSetBackGivesBackTheWindowTitleAsRead)
{
    enum : int { IDC_CAPTION = 2219, IDC_OPEN_MODE = 2001, IDC_WINDOW_SETTINGS = 2007 };
    const DialogId button(CDlgModuleSourceUserButton::IDD);
    const DialogId settings(CDlgModuleSourceDialogSetting::IDD);
    using Opening = std::function<void(DialogDriver&)>;
    const auto mode = [](int entry) -> Opening { return [entry](DialogDriver& d) { d.Select(IDC_OPEN_MODE, entry); }; };
    const auto popupTyped = [](const wchar_t* caption) -> Opening {
        return [caption](DialogDriver& d) {
            d.Select(IDC_OPEN_MODE, 1);
            d.SetText(IDC_CAPTION, caption);
        };
    };
    const auto typed = [](const wchar_t* caption) -> Opening {
        return [caption](DialogDriver& d) { d.SetText(IDC_CAPTION, caption); };
    };
    const Opening popup = mode(1);
    const Opening current = mode(0);
    const Opening looked = [&](DialogDriver& d) {
        d.Select(IDC_OPEN_MODE, 1);
        ModalDriver inner;
        inner.Expect(settings, [](DialogDriver& s) { s.Click(IDCANCEL); });
        d.Click(IDC_WINDOW_SETTINGS);
        d.Select(IDC_OPEN_MODE, 0);
    };
    const Opening settingsTyped = [&](DialogDriver& d) {
        d.Select(IDC_OPEN_MODE, 1);
        ModalDriver inner;
        inner.Expect(settings, [](DialogDriver& s) {
            s.SetText(2249, L"导出窗口");
            s.SetText(2250, L"900");
            s.SetText(2251, L"700");
            s.Click(IDOK);
        });
        d.Click(IDC_WINDOW_SETTINGS);
        d.Select(IDC_OPEN_MODE, 0);
    };
    enum Between { Nothing, Save, NewRun };
    const struct {
        const char* what;
        std::vector<Opening> openings;
        Between between;
        std::vector<Opening> alone = {}; // the openings whose save the run's is; none: the untouched save
        bool readAsPopup = false;
    } cases[] = {
        {"set back in a later opening", {popup, current}, Nothing},
        {"set back after a save", {popup, current}, Save},
        {"set back in a new run", {popup, current}, NewRun},
        {"set back in the same opening", {looked}, Nothing},
        {"set back in the same opening after the window settings were typed", {settingsTyped}, Nothing},
        {"kept", {popup}, Nothing, {popup}},
        {"a pop-up read, set back in a later opening", {current, popup}, Nothing, {}, true},
        {"a new window after the pop-up, after a save", {popup, mode(2)}, Save, {mode(2)}},
        {"a new window after the pop-up, in a new run", {popup, mode(2)}, NewRun, {mode(2)}},
        {"the caption typed back after a save", {popupTyped(L"导出1"), typed(L"导出")}, Save, {popup}},
        {"the caption typed back in a later opening", {popupTyped(L"导出1"), typed(L"导出")}, Nothing, {popup}},
        {"the caption typed back in a new run", {popupTyped(L"导出1"), typed(L"导出")}, NewRun, {popup}},
    };
    // Loads the text and plays the openings on the export operator, with
    // what the case puts between them; the last save.
    const auto run = [&](std::string text, const std::vector<Opening>& openings, Between between) {
        module_testing::ModuleHost host;
        CDevicesForm form;
        form.m_strKnVolumeName = L"vol";
        CModuleObject object;
        host.Attach(object, form);
        object.m_strXml = text;
        EXPECT_TRUE(object.Load());
        for (size_t i = 0; i < openings.size(); ++i) {
            if (i > 0 && between == Save) {
                EXPECT_FALSE(object.Save().empty());
            }
            if (i > 0 && between == NewRun) {
                object.m_strXml = object.Save();
                EXPECT_TRUE(object.Load());
            }
            CustomUrlSetting& held = form.m_MainTable.m_PcList->m_vecCustomOperators.at(0);
            CDlgModuleSourceUserButton dialog(nullptr, &form);
            dialog.m_setting = held;
            ModalDriver driver;
            driver.Expect(button, [&](DialogDriver& d) {
                openings[i](d);
                d.Click(IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
            held = dialog.m_setting;
        }
        return OperatorOf(object.Save(), "export");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string document = designer_testing::ExampleDocument("qvm_customers.xml");
        if (c.readAsPopup)
            document = module_testing::Swap(document, "<ov:Operator Id=\"export\"",
                                            "<ov:Operator Info=\"Dialog\" Id=\"export\"");
        const std::string untouched = OperatorOf(module_testing::SaveAfter(document).text, "export");
        ASSERT_EQ(untouched.find("DialogTitle"), std::string::npos) << untouched;
        const std::string expected = c.alone.empty() ? untouched : run(document, c.alone, Nothing);
        EXPECT_EQ(run(document, c.openings, c.between), expected);
    }
    // The pop-up kept saves the caption as its title.
    EXPECT_NE(run(designer_testing::ExampleDocument("qvm_customers.xml"), {popup}, Nothing).find("<ov:DialogTitle"),
              std::string::npos);
}

// The key's check belongs to the position in each row: ticked there, then
// the global position chosen in a later opening gives back the operator as
// read, after a save too; the row position chosen again in another opening
// gives the tick back.
TEST(CustomOperatorEdit, TheKeysCheckGoesAndComesBackWithThePositionInEachRow)
{
    enum : int { IDC_POSITION = 2229, IDC_USE_KEY = 2011 };
    const DialogId button(CDlgModuleSourceUserButton::IDD);
    using Opening = std::function<void(DialogDriver&)>;
    const Opening ticked = [](DialogDriver& d) {
        d.Select(IDC_POSITION, 0);
        d.Click(IDC_USE_KEY);
    };
    const Opening global = [](DialogDriver& d) { d.Select(IDC_POSITION, 1); };
    const Opening inRow = [](DialogDriver& d) {
        d.Select(IDC_POSITION, 0);
        EXPECT_TRUE(d.IsChecked(IDC_USE_KEY));
    };
    const auto run = [&](const std::vector<Opening>& openings, bool saveBetween) {
        module_testing::ModuleHost host;
        CDevicesForm form;
        form.m_strKnVolumeName = L"vol";
        CModuleObject object;
        host.Attach(object, form);
        object.m_strXml = designer_testing::ExampleDocument("qvm_customers.xml");
        EXPECT_TRUE(object.Load());
        for (size_t i = 0; i < openings.size(); ++i) {
            if (i > 0 && saveBetween) {
                EXPECT_FALSE(object.Save().empty());
            }
            CustomUrlSetting& held = form.m_MainTable.m_PcList->m_vecCustomOperators.at(0);
            CDlgModuleSourceUserButton dialog(nullptr, &form);
            dialog.m_setting = held;
            ModalDriver driver;
            driver.Expect(button, [&](DialogDriver& d) {
                openings[i](d);
                d.Click(IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
            held = dialog.m_setting;
        }
        return OperatorOf(object.Save(), "export");
    };
    const std::string untouched = run({}, false);
    ASSERT_EQ(untouched.find("UseKey="), std::string::npos) << untouched;
    const std::string tickedAlone = run({ticked}, false);
    ASSERT_NE(tickedAlone.find("UseKey=\"true\""), std::string::npos) << tickedAlone;
    for (const bool saveBetween : {false, true}) {
        SCOPED_TRACE(saveBetween ? "with a save between" : "in later openings");
        EXPECT_EQ(run({ticked, global}, saveBetween), untouched);
        EXPECT_EQ(run({ticked, global, inRow}, saveBetween), tickedAlone);
    }
}

// Two things done on one field: a control set back gives back only what it
// owns, so that another control's edit stays; a renamed field is still the
// field read, so that a set back gives back what was read. Each run is
// compared with the run that does the other thing alone.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PageFixture.h"
#include "designers/metadata/DlgDataControlHint.h"
#include "designers/metadata/DlgDataDisplay.h"
#include "designers/metadata/DlgDataDisplayDetail.h"
#include "designers/metadata/DlgDataXmlDisplayOther.h"
#include "platform/testing/ControlDriver.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_DISPLAY_TYPE = 2029, IDC_OTHER = 5004 };
enum : int { IDC_BOLD = 2049, IDC_UNDERLINE = 2011, IDC_COLOR = 2054, IDC_LINK_KIND = 2119, IDC_HINT_PLACE = 2055 };
enum : int { IDC_HINT_KIND = 2070, IDC_HINT_TEXT = 2072 };
enum : int { kAutomatic = 0, kNumber = 3, kAbbreviation = 9, kMask = 11, kPlain = 2 };

// A user's step on the field: one opening of a dialog, or a save with 应用.
using Step = std::function<void(DesignerDocument&)>;

// The field edited: a decimal amount whose list display is a number of
// three decimals and whose detail display masks the value, and a date with
// a hint of its own per language.
std::string Amounts()
{
    return Document(
        Field("id", "DataType=\"int\" IsKey=\"true\"") +
        Field("amount", "DataType=\"Decimal\"",
              "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay><ov:DoubleDisplay Format=\"#,##0.000\"/>"
              "</ov:ListDisplay><ov:DetailDisplay><ov:MaskDisplay DisplayMode=\"Middle\" HeadLength=\"3\" "
              "EndLength=\"1\" MaskChar=\"###\"/></ov:DetailDisplay></ov:ListDetail>") +
        std::string(metadata_xml::FieldXml("created")
                        .Attributes("DataType=\"Date\" PlaceHolder=\"false\"")
                        .Control("Date", "All", "30")
                        .AfterControl("<ov:Hint Position=\"End\"><ov:Lang Culture=\"zh-CN\">选择日期</ov:Lang>"
                                      "<ov:Lang Culture=\"en-US\">Pick a date</ov:Lang></ov:Hint>")));
}

std::string SavedAfter(const std::vector<Step>& steps)
{
    DesignerDocument doc;
    EXPECT_TRUE(doc.Open(Amounts()));
    for (const Step& step : steps)
        step(doc);
    return doc.Saved();
}

// One opening of a display dialog on `name`, its script ended with OK.
template <class Dialog> Step Display(const wchar_t* name, std::function<void(ModalDriver&, DialogDriver&)> script)
{
    return [name, script](DesignerDocument& doc) {
        doc.form.m_MainTable.m_Meta.SetCurrentFieldName(name);
        ModalDriver driver;
        Dialog dialog(nullptr, &doc.form);
        driver.Expect(DialogId(Dialog::IDD), [&](DialogDriver& d) {
            script(driver, d);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        doc.form.Copy(*dialog.GetEditedForm());
    };
}

Step ListDisplay(std::function<void(ModalDriver&, DialogDriver&)> script)
{
    return Display<CDlgDataDisplay>(L"amount", script);
}

Step DetailDisplay(std::function<void(ModalDriver&, DialogDriver&)> script)
{
    return Display<CDlgDataDisplayDetail>(L"amount", script);
}

void ChooseType(DialogDriver& d, int type)
{
    auto* combo = static_cast<CComboBox*>(d.Item(IDC_DISPLAY_TYPE));
    const int item = combo->FindStringExact(-1, CString(DisplayTypeName(type)));
    ASSERT_GE(item, 0) << type;
    d.Select(IDC_DISPLAY_TYPE, item);
}

// The "其他" strip's other display settings, run with `script` and OK.
void Other(ModalDriver& driver, DialogDriver& d, std::function<void(DialogDriver&)> script)
{
    driver.Expect(DialogId(CDlgDataXmlDisplayOther::IDD), [&](DialogDriver& other) {
        script(other);
        other.Click(IDOK);
    });
    DialogDriver(*static_cast<CDlgDataDisplay&>(d.Dialog()).PanelOf(0)).Click(IDC_OTHER);
}

void BoldAndRed(DialogDriver& other)
{
    other.Click(IDC_BOLD);
    platform::testing::PickColor(other, IDC_COLOR, RGB(255, 0, 0));
}

const Step kApply = [](DesignerDocument& doc) { doc.Saved(); };

// The field renamed as the general tab takes a name: the document's field
// and the model's.
Step Renamed(size_t index, const wchar_t* name)
{
    return [index, name](DesignerDocument& doc) {
        doc.ElementAt(index).FieldName = name;
        doc.FieldAt(index).Name = name;
    };
}

// One opening of the hint dialog on `name`, its script ended with OK.
Step HintDialog(const wchar_t* name, std::function<void(DialogDriver&)> script)
{
    return [name, script](DesignerDocument& doc) {
        doc.form.m_MainTable.m_Meta.SetCurrentFieldName(name);
        ModalDriver driver;
        CDlgDataControlHint dialog(nullptr, &doc.form);
        driver.Expect(DialogId(CDlgDataControlHint::IDD), [&](DialogDriver& d) {
            script(d);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        doc.form.Copy(*dialog.GetEditedForm());
    };
}

Step Hint(const wchar_t* name, int kind)
{
    return HintDialog(name, [kind](DialogDriver& d) { d.Select(IDC_HINT_KIND, kind); });
}

} // namespace

// The display type changed and set back, in one opening or a later one
// (saved between or not), around another control's edit: the save is the
// one of that edit alone, the format read included.
TEST(TwoControlsOnOneField, ATypeSetBackKeepsWhatOtherControlsSet)
{
    const auto boldRed = [](ModalDriver& driver, DialogDriver& d) { Other(driver, d, BoldAndRed); };
    const auto detailLink = [](ModalDriver& driver, DialogDriver& d) {
        Other(driver, d, [](DialogDriver& other) { other.Select(IDC_LINK_KIND, 1); });
    };
    const struct {
        const char* what;
        std::vector<Step> alone;
        std::vector<Step> withTypeBack;
    } cases[] = {
        {"缩略, bold and red; 应用; 数字 in a later opening",
         {ListDisplay(boldRed)},
         {ListDisplay([&](ModalDriver& driver, DialogDriver& d) {
              ChooseType(d, kAbbreviation);
              boldRed(driver, d);
          }),
          kApply, ListDisplay([](ModalDriver&, DialogDriver& d) { ChooseType(d, kNumber); })}},
        {"缩略, bold and red, 数字 in one opening",
         {ListDisplay(boldRed)},
         {ListDisplay([&](ModalDriver& driver, DialogDriver& d) {
             ChooseType(d, kAbbreviation);
             boldRed(driver, d);
             ChooseType(d, kNumber);
         })}},
        {"详情链接 chosen, then 缩略 and 数字",
         {ListDisplay(detailLink)},
         {ListDisplay([&](ModalDriver& driver, DialogDriver& d) {
             detailLink(driver, d);
             ChooseType(d, kAbbreviation);
             ChooseType(d, kNumber);
         })}},
        {"detail page: 常规, underlined, 掩码",
         {DetailDisplay([](ModalDriver& driver, DialogDriver& d) {
             Other(driver, d, [](DialogDriver& other) { other.Click(IDC_UNDERLINE); });
         })},
         {DetailDisplay([](ModalDriver& driver, DialogDriver& d) {
             ChooseType(d, kPlain);
             Other(driver, d, [](DialogDriver& other) { other.Click(IDC_UNDERLINE); });
             ChooseType(d, kMask);
         })}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string alone = SavedAfter(c.alone);
        EXPECT_NE(alone.find("Format=\"#,##0.000\""), std::string::npos) << alone;
        EXPECT_EQ(SavedAfter(c.withTypeBack), alone);
    }
}

// The hint kind changed and set back after the hint's text was typed: the
// save is the one of the text alone, the other language kept.
TEST(TwoControlsOnOneField, AHintKindSetBackKeepsTheTypedText)
{
    const auto typed = [](DialogDriver& d) { d.SetText(IDC_HINT_TEXT, L"选择日期1"); };
    const std::string alone = SavedAfter({HintDialog(L"created", typed)});
    EXPECT_NE(alone.find("选择日期1"), std::string::npos) << alone;
    EXPECT_NE(alone.find("Pick a date"), std::string::npos) << alone;
    for (const int detour : {0, 1}) {
        SCOPED_TRACE(detour);
        EXPECT_EQ(SavedAfter({HintDialog(L"created",
                                         [&](DialogDriver& d) {
                                             typed(d);
                                             d.Select(IDC_HINT_KIND, detour);
                                             d.Select(IDC_HINT_KIND, 2);
                                         })}),
                  alone);
    }
}

// 自动 shows none of the other controls: set back to it, the display comes
// back whole, the underline set under 常规 included.
TEST(TwoControlsOnOneField, ATypeSetBackToAutomaticGivesTheDisplayBackWhole)
{
    const std::string untouched = SavedAfter({});
    const Step plainUnderlinedAndBack = Display<CDlgDataDisplay>(L"id", [](ModalDriver& driver, DialogDriver& d) {
        ChooseType(d, kPlain);
        Other(driver, d, [](DialogDriver& other) { other.Click(IDC_UNDERLINE); });
        ChooseType(d, kAutomatic);
    });
    EXPECT_EQ(SavedAfter({plainUnderlinedAndBack}), untouched);
}

// A field renamed first is still the field read: a display type or a hint
// kind changed, saved with 应用 and set back in a later opening gives back
// what was read.
TEST(TwoControlsOnOneField, ARenamedFieldSetBackGivesBackWhatWasRead)
{
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"金额 renamed: 缩略, 应用, 数字",
         {Renamed(1, L"amt"),
          Display<CDlgDataDisplay>(L"amt", [](ModalDriver&, DialogDriver& d) { ChooseType(d, kAbbreviation); }), kApply,
          Display<CDlgDataDisplay>(L"amt", [](ModalDriver&, DialogDriver& d) { ChooseType(d, kNumber); })}},
        {"创建日期 renamed: no hint, 应用, a hint of its own",
         {Renamed(2, L"created_on"), Hint(L"created_on", 0), kApply, Hint(L"created_on", 2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string renamedAlone = SavedAfter({c.steps.front()});
        EXPECT_EQ(SavedAfter(c.steps), renamedAlone);
    }
}

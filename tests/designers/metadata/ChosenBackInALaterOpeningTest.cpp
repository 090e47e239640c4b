// A choice of the display and hint editors left in a later opening and
// chosen back in another (saved between with "应用" or not): what the value
// held when the run left it comes back, an edit made in a state the run
// reached included, so the run saves as the edit alone.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PageFixture.h"
#include "designers/metadata/DlgDataControlHint.h"
#include "designers/metadata/DlgDataDisplay.h"
#include "designers/metadata/DlgDataXmlDisplayOther.h"
#include "designers/metadata/DlgLoomerLibFormat.h"
#include "platform/testing/ControlDriver.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_PANEL_FORMAT = 3009, IDC_NUMBER = 2018, IDC_PERCENT = 2019 };
enum : int { IDC_DECIMALS = 3129, IDC_PERCENT_DECIMALS = 3137 };
enum : int { IDC_HINT_PLACE = 2055, IDC_SEPARATOR = 2056 };
enum : int { IDC_POSITION = 2071, IDC_PLACE_HOLDER = 2100 };
enum : int { kNumberDisplay = 3 };

using Step = std::function<void(DesignerDocument&)>;

// A decimal amount shown as a number of three places; a name with a hint of
// its own inside the control, and a plain list display.
std::string Fields()
{
    return Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                    Field("amount", "DataType=\"Decimal\"",
                          "<ov:ListDetail><ov:ListDisplay><ov:DoubleDisplay Format=\"0.000\"/></ov:ListDisplay>"
                          "</ov:ListDetail>") +
                    Field("name", "DataType=\"string\"",
                          "<ov:Hint Position=\"PlaceHolder\"><ov:Lang Culture=\"zh-CN\">姓名</ov:Lang></ov:Hint>"
                          "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/></ov:LinkDisplay>"
                          "</ov:ListDisplay></ov:ListDetail>"));
}

std::string SavedAfter(const std::vector<Step>& steps)
{
    DesignerDocument doc;
    EXPECT_TRUE(doc.Open(Fields()));
    for (const Step& step : steps)
        step(doc);
    return doc.Saved();
}

template <class Dialog, class... Arguments>
Step Opening(const wchar_t* field, std::function<void(ModalDriver&, DialogDriver&)> script, Arguments... arguments)
{
    return [=](DesignerDocument& doc) {
        doc.form.m_MainTable.m_Meta.SetCurrentFieldName(field);
        doc.Context().SetCurrentFieldName(field);
        ModalDriver driver;
        Dialog dialog(nullptr, arguments..., &doc.form);
        driver.Expect(DialogId(Dialog::IDD), [&](DialogDriver& d) {
            script(driver, d);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        doc.form.Copy(*dialog.GetEditedForm());
    };
}

// The amount's list display with its format dialog run by `script`.
Step Format(std::function<void(DialogDriver&)> script)
{
    return Opening<CDlgDataDisplay>(L"amount", [script](ModalDriver& driver, DialogDriver& d) {
        driver.Expect(DialogId(CDlgLoomerLibFormat::IDD), [&](DialogDriver& format) {
            script(format);
            format.Click(IDOK);
        });
        DialogDriver(*static_cast<CDlgDataDisplay&>(d.Dialog()).PanelOf(kNumberDisplay)).Click(IDC_PANEL_FORMAT);
    });
}

Step Kind(int radio)
{
    return Format([radio](DialogDriver& d) { d.Click(radio); });
}

// The places of the shown kind's page typed.
Step Places(int radio, const wchar_t* places)
{
    return Format([radio, places](DialogDriver& d) {
        d.Click(radio);
        auto& dialog = static_cast<CDlgLoomerLibFormat&>(d.Dialog());
        if (radio == IDC_NUMBER)
            DialogDriver(dialog.GetNumberPage()).SetText(IDC_DECIMALS, places);
        else
            DialogDriver(dialog.GetPercentPage()).SetText(IDC_PERCENT_DECIMALS, places);
        d.ProcessEvents();
    });
}

// The name's other list display settings: the hint place picked, and a
// separator typed when one is given.
Step HintPlace(int item, const wchar_t* separator = nullptr)
{
    return Opening<CDlgDataXmlDisplayOther>(
        L"name",
        [item, separator](ModalDriver&, DialogDriver& d) {
            d.Select(IDC_HINT_PLACE, item);
            if (separator)
                d.SetText(IDC_SEPARATOR, separator);
        },
        0);
}

// The name's hint: the position picked, and the place holder set when asked.
Step Position(int item, bool clearPlaceHolder = false)
{
    return Opening<CDlgDataControlHint>(L"name", [item, clearPlaceHolder](ModalDriver&, DialogDriver& d) {
        d.Select(IDC_POSITION, item);
        if (clearPlaceHolder)
            d.SetCheck(IDC_PLACE_HOLDER, false);
    });
}

const Step kApply = [](DesignerDocument& doc) { doc.Saved(); };

} // namespace

// The edit, then its choice left in one later opening and chosen back in
// another, with or without "应用" between: the save is the edit's alone.
TEST(ChosenBackInALaterOpening, AChoiceChosenBackGivesBackWhatItsValueHeld)
{
    const struct {
        const char* what;
        Step edit;
        Step left;
        Step back;
    } cases[] = {
        {"number of five places, percent, number", Places(IDC_NUMBER, L"5"), Kind(IDC_PERCENT), Kind(IDC_NUMBER)},
        {"percent of four places, number, percent", Places(IDC_PERCENT, L"4"), Kind(IDC_NUMBER), Kind(IDC_PERCENT)},
        {"hint before with a separator, none, before", HintPlace(1, L"-"), HintPlace(0), HintPlace(1)},
        {"hint in front without place holder, inside, in front", Position(1, true), Position(0), Position(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string alone = SavedAfter({c.edit});
        EXPECT_NE(alone, SavedAfter({}));
        EXPECT_EQ(alone, SavedAfter({c.edit, c.left, c.back}));
        EXPECT_EQ(alone, SavedAfter({c.edit, kApply, c.left, kApply, c.back}));
    }
}

// The other display settings of a field: an entry set back to the one that
// showed a value, in the same opening or a later one of the run (after a
// save with "应用" or not), gives that value back as the run read it, also
// where an earlier opening's OK stored another.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PageFixture.h"
#include "designers/metadata/DlgDataDisplayDetail.h"
#include "designers/metadata/DlgDataXmlDisplayOther.h"
#include "platform/testing/ControlDriver.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_HINT = 2055, IDC_OPEN = 2115 };

// A field whose list display is a plain value with `decoration`.
std::string Decorated(const std::string& decoration)
{
    return Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                    Field("city", "DataType=\"string\"",
                          "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>" + decoration +
                              "</ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>"));
}

// A field whose list display links to a custom address opened in `target`.
std::string LinkedTo(const std::string& target)
{
    return Decorated("<ov:HrefDisplay Target=\"" + target + "\">/cities</ov:HrefDisplay>");
}

// One opening of a dialog on the city (by default its other list display
// settings): the combo set to each of `picks` in turn, OK, and the caller
// taking the dialog's form back.
template <class Dialog = CDlgDataXmlDisplayOther, class... Before>
void Pick(DesignerDocument& doc, int combo, const std::vector<int>& picks, Before... before)
{
    doc.form.m_MainTable.m_Meta.SetCurrentFieldName(L"city");
    ModalDriver driver;
    Dialog dialog(nullptr, before..., &doc.form);
    driver.Expect(DialogId(Dialog::IDD), [&](DialogDriver& d) {
        for (int pick : picks)
            d.Select(combo, pick);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    doc.form.Copy(*dialog.GetEditedForm());
}

std::string UntouchedSave(const std::string& text)
{
    DesignerDocument doc;
    EXPECT_TRUE(doc.Open(text));
    return doc.Saved();
}

// `openings` openings of a dialog played by `open` on the document, saved
// between them with "应用" or not: the run's last save is the untouched save.
void ExpectUntouchedAfter(const std::string& text, size_t openings,
                          const std::function<void(DesignerDocument&, size_t)>& open)
{
    for (const bool applied : {false, true}) {
        SCOPED_TRACE(applied ? "applied" : "not applied");
        const std::string untouched = UntouchedSave(text);
        DesignerDocument doc;
        ASSERT_TRUE(doc.Open(text));
        for (size_t opening = 0; opening < openings; ++opening) {
            open(doc, opening);
            if (applied)
                doc.Saved();
        }
        EXPECT_EQ(doc.Saved(), untouched);
    }
}

} // namespace

// An open target or a hint place set back to the entry that showed it, in
// the same opening or a later one (saved between or not): the value as read
// comes back, also a target of no entry of its own, or a separator stored
// without a place, which the empty entry shows greyed.
TEST(OtherDisplayLaterOpening, AnEntrySetBackGivesTheValueItShowedBack)
{
    const std::string after = "<ov:AppendHintDisplay Position=\"End\" Seperator=\"-\"/>";
    const std::string noPlace = "<ov:AppendHintDisplay Seperator=\"-\"/>";
    const struct {
        const char* what;
        std::string text; // the document as stored
        int combo;
        std::vector<std::vector<int>> openings; // the entries picked, per opening
    } cases[] = {
        {"target of no entry, new window, then current window", LinkedTo("frameA"), IDC_OPEN, {{0}, {1}}},
        {"current window, new window, then current window", LinkedTo("_top"), IDC_OPEN, {{0}, {1}}},
        {"new window, current window, then new window", LinkedTo("_blank"), IDC_OPEN, {{1}, {0}}},
        {"hint after, none and after again", Decorated(after), IDC_HINT, {{0, 2}}},
        {"hint after, none, then after", Decorated(after), IDC_HINT, {{0}, {2}}},
        {"no hint place, before and none again", Decorated(noPlace), IDC_HINT, {{1, 0}}},
        {"no hint place, before, then none", Decorated(noPlace), IDC_HINT, {{1}, {0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectUntouchedAfter(c.text, c.openings.size(),
                             [&c](DesignerDocument& doc, size_t i) { Pick(doc, c.combo, c.openings[i], 0); });
    }
}

// The detail display's type changed, then set back in a later opening
// (saved between or not) to the entry that showed the type read, one the
// combo does not offer: the display comes back as read, its text too.
TEST(OtherDisplayLaterOpening, ADetailTypeSetBackToTheEntryThatShowedItGivesTheTypeReadBack)
{
    const std::string staticText = "<ov:StaticDisplay EscapeString=\"true\">fixed</ov:StaticDisplay>";
    auto detail = [](const std::string& display) {
        return Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                        Field("city", "DataType=\"string\"",
                              "<ov:ListDetail><ov:DetailDisplay>" + display + "</ov:DetailDisplay></ov:ListDetail>"));
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a static text in a link",
         detail("<ov:LinkDisplay>" + staticText +
                "<ov:HrefDisplay Target=\"_blank\">/cities</ov:HrefDisplay></ov:LinkDisplay>")},
        {"a static text", detail(staticText)},
    };
    enum : int { IDC_DISPLAY_TYPE = 2029, kAutomatic = 0, kPlain = 1 };
    const int picks[] = {kPlain, kAutomatic};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectUntouchedAfter(c.text, 2, [&picks](DesignerDocument& doc, size_t i) {
            Pick<CDlgDataDisplayDetail>(doc, IDC_DISPLAY_TYPE, {picks[i]});
        });
    }
}

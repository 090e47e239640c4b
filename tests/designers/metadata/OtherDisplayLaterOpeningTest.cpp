// The other display settings of a field: an entry set back to the one that
// showed a value, in the same opening or a later one of the run (after a
// save with "应用" or not), gives that value back as the run read it, also
// where an earlier opening's OK stored another.

#include <gtest/gtest.h>

#include <vector>

#include "PageFixture.h"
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

// One opening of the city's other list display settings: the combo set to
// each of `picks` in turn, OK, and the caller taking the dialog's form back.
void Pick(DesignerDocument& doc, int combo, const std::vector<int>& picks)
{
    doc.form.m_MainTable.m_Meta.SetCurrentFieldName(L"city");
    ModalDriver driver;
    CDlgDataXmlDisplayOther dialog(nullptr, 0, &doc.form);
    driver.Expect(DialogId(CDlgDataXmlDisplayOther::IDD), [&](DialogDriver& d) {
        for (int pick : picks)
            d.Select(combo, pick);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    doc.form.Copy(*dialog.GetEditedForm());
}

void PickOpen(DesignerDocument& doc, int pick)
{
    Pick(doc, IDC_OPEN, {pick});
}

std::string UntouchedSave(const std::string& text)
{
    DesignerDocument doc;
    EXPECT_TRUE(doc.Open(text));
    return doc.Saved();
}

} // namespace

TEST(OtherDisplayLaterOpening, AWebLinkTargetSetBackInALaterOpeningIsTheTargetRead)
{
    const struct {
        const char* target; // as stored
        int shown;          // the entry that shows it
    } cases[] = {{"frameA", 1}, {"_top", 1}, {"_blank", 0}};
    for (const auto& c : cases) {
        for (const bool applied : {false, true}) {
            SCOPED_TRACE(std::string(c.target) + (applied ? ", applied" : ""));
            const std::string text = LinkedTo(c.target);
            const std::string untouched = UntouchedSave(text);
            DesignerDocument doc;
            ASSERT_TRUE(doc.Open(text));
            PickOpen(doc, 1 - c.shown);
            if (applied)
                EXPECT_EQ(doc.Saved().find("Target=\"" + std::string(c.target) + "\""), std::string::npos);
            PickOpen(doc, c.shown);
            EXPECT_EQ(doc.Saved(), untouched);
        }
    }
}

// The hint place set back to the entry that showed it, in the same opening
// or a later one (saved between or not): the separator as read comes back,
// also one stored without a place, which the empty entry shows greyed.
TEST(OtherDisplayLaterOpening, AHintPlaceSetBackGivesTheSeparatorBack)
{
    const struct {
        const char* what;
        const char* hint;                       // as stored
        std::vector<std::vector<int>> openings; // the hint entries picked, per opening
    } cases[] = {
        {"after, none and after again", "<ov:AppendHintDisplay Position=\"End\" Seperator=\"-\"/>", {{0, 2}}},
        {"after, none, then after in a later opening",
         "<ov:AppendHintDisplay Position=\"End\" Seperator=\"-\"/>",
         {{0}, {2}}},
        {"no place, before and none again", "<ov:AppendHintDisplay Seperator=\"-\"/>", {{1, 0}}},
        {"no place, before, then none in a later opening", "<ov:AppendHintDisplay Seperator=\"-\"/>", {{1}, {0}}},
    };
    for (const auto& c : cases) {
        for (const bool applied : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (applied ? ", applied" : ""));
            const std::string text = Decorated(c.hint);
            const std::string untouched = UntouchedSave(text);
            DesignerDocument doc;
            ASSERT_TRUE(doc.Open(text));
            for (const std::vector<int>& picks : c.openings) {
                Pick(doc, IDC_HINT, picks);
                if (applied)
                    doc.Saved();
            }
            EXPECT_EQ(doc.Saved(), untouched);
        }
    }
}

// The other display settings of a field opened again in the same run (after
// a save with "应用" or not): an entry set back to the one that showed the
// value as read gives that value back, as the run read it, also where the
// first opening's OK stored another.

#include <gtest/gtest.h>

#include <vector>

#include "PageFixture.h"
#include "designers/metadata/DlgDataXmlDisplayOther.h"
#include "platform/testing/ControlDriver.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_OPEN = 2115 };

// A field whose list display links to a custom address opened in `target`.
std::string LinkedTo(const std::string& target)
{
    return Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                    Field("city", "DataType=\"string\"",
                          "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
                          "<ov:HrefDisplay Target=\"" +
                              target + "\">/cities</ov:HrefDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>"));
}

// One opening of the city's other list display settings: the open combo
// set to `pick`, OK, and the caller taking the dialog's form back.
void PickOpen(DesignerDocument& doc, int pick)
{
    doc.form.m_MainTable.m_Meta.SetCurrentFieldName(L"city");
    ModalDriver driver;
    CDlgDataXmlDisplayOther dialog(nullptr, 0, &doc.form);
    driver.Expect(DialogId(CDlgDataXmlDisplayOther::IDD), [&](DialogDriver& d) {
        d.Select(IDC_OPEN, pick);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    doc.form.Copy(*dialog.GetEditedForm());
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
            std::string untouched;
            {
                DesignerDocument doc;
                ASSERT_TRUE(doc.Open(text));
                untouched = doc.Saved();
            }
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

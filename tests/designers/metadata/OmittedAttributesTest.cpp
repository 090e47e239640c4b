// Optional attributes whose absence stands for a value (a list reference's
// dialog size, a field extension's check values): a field read without them
// is saved without them while the user leaves them alone, and an edit writes
// the value the user changed and nothing else.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MetadataFixture.h"
#include "designers/metadata/DataXmlContext.h"

using namespace metadata_testing;
using DevicesForm::CFieldItem;

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string kListReference =
    "<ov:ListDetail><ov:ListDisplay><ov:ListRefDisplay Mode=\"Dialog\"><ov:DateDisplay Format=\"yy\"/>"
    "</ov:ListRefDisplay></ov:ListDisplay></ov:ListDetail>";

const std::string kExtension = "<ov:Extension Align=\"right\"/>";

std::string StoredField()
{
    return Document(Field("DataType=\"Date\"", Control("Date") + kListReference + kExtension, "d"));
}

struct OmittedCase {
    const char* what;
    std::function<void(CFieldItem&)> edit;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
};

} // namespace

TEST(OmittedAttributes, AbsentSizeAndCheckValuesStayAbsentUntilTheUserSetsThem)
{
    const std::vector<OmittedCase> cases = {
        {"untouched",
         [](CFieldItem&) {},
         {"<ov:ListRefDisplay Mode=\"Dialog\">", "<ov:Extension Align=\"right\">"},
         {"DialogWidth", "DialogHeight", "CheckValue"}},
        {"another member of the list reference changed",
         [](CFieldItem& f) { f.ListDisplay->OpenMode = 0; },
         {"<ov:ListRefDisplay Mode=\"Normal\">"},
         {"DialogWidth", "DialogHeight"}},
        {"the width set",
         [](CFieldItem& f) { f.ListDisplay->DialogWidth = L"640"; },
         {"<ov:ListRefDisplay Mode=\"Dialog\" DialogWidth=\"640\">"},
         {"DialogHeight"}},
        {"the alignment changed",
         [](CFieldItem& f) { f.Align = 0; },
         {"<ov:Extension Align=\"center\">"},
         {"CheckValue"}},
        {"the value of a cleared box set",
         [](CFieldItem& f) { f.UnCheckValue = L"N"; },
         {"<ov:Extension UnCheckValue=\"N\" Align=\"right\">"},
         {" CheckValue=", "UnCheckValue=\"0\""}},
    };
    for (const OmittedCase& c : cases) {
        SCOPED_TRACE(c.what);
        MetadataDocument run;
        ASSERT_TRUE(run.Open(StoredField()));
        // What the absent attributes stand for.
        EXPECT_EQ(L"-1", run.FieldAt(0).ListDisplay->DialogWidth);
        EXPECT_EQ(L"-1", run.FieldAt(0).ListDisplay->DialogHeight);
        EXPECT_EQ(L"1", run.FieldAt(0).CheckValue);
        EXPECT_EQ(L"0", run.FieldAt(0).UnCheckValue);
        c.edit(run.FieldAt(0));
        const std::string saved = run.document.Save();
        for (const std::string& part : c.expected)
            EXPECT_TRUE(Contains(saved, part)) << part << "\n" << saved;
        for (const std::string& part : c.absent)
            EXPECT_FALSE(Contains(saved, part)) << part << "\n" << saved;
    }
}

TEST(OmittedAttributes, NewListReferenceAndExtensionSayTheirValues)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"Date\"", Control("Date"), "d"))));
    run.FieldAt(0).ListDisplay->LinkKind = 1;
    run.FieldAt(0).ListDisplay->DisplayType = 7;
    run.FieldAt(0).TitleAlign = 2;
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "<ov:ListRefDisplay Mode=\"Normal\" DialogWidth=\"800\" DialogHeight=\"600\">"))
        << saved;
    EXPECT_TRUE(Contains(saved, "<ov:Extension CheckValue=\"1\" UnCheckValue=\"0\" TitleAlign=\"right\">")) << saved;
}

TEST(OmittedAttributes, DisplaySettingsOfAListReferenceWithoutASize)
{
    CDataXmlContext context;
    ASSERT_TRUE(context.LoadXml(StoredField()));
    context.SetCurrentFieldName(L"d");
    const CFieldDisplaySetting list = context.GetDisplaySetting(DisplayPageList);
    EXPECT_EQ(1, list.m_nLinkKind);
    EXPECT_EQ(L"-1", list.m_strDialogWidth);
    EXPECT_EQ(L"-1", list.m_strDialogHeight);
}

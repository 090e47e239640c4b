// A choice saved with "应用" and set back in a later opening of its dialog
// saves the field as read: every save of a run writes what was read plus the
// run's net change, whatever an earlier save of the run wrote.

#include <gtest/gtest.h>

#include <functional>

#include "DesignerFixture.h"
#include "designers/metadata/FieldControlEdits.h"
#include "designers/metadata/FieldMemberOwners.h"

using namespace metadata_pages_testing;

namespace {

const char* const kLanguageHint = "<ov:Hint Position=\"End\"><ov:Lang Culture=\"en-US\">Type it</ov:Lang>"
                                  "<ov:Lang Culture=\"zh-CN\">请输入</ov:Lang></ov:Hint>";

} // namespace

TEST(SetBackAfterApply, AHintKindChangedSavedAndSetBackKeepsEveryLanguage)
{
    const std::string text =
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("city", "DataType=\"string\"", kLanguageHint));
    std::string untouched;
    {
        DesignerDocument doc;
        ASSERT_TRUE(doc.Open(text));
        untouched = doc.Saved();
    }
    // The hint kinds the dialog offers besides the custom one.
    for (const int kind : {kHintNone, kHintDisplayName}) {
        SCOPED_TRACE(kind);
        DesignerDocument doc;
        ASSERT_TRUE(doc.Open(text));
        DevicesForm::CFieldItem& field = doc.FieldAt(1);
        const HintSetting shown = HintOf(field);
        HintKindChanges opening;
        ApplyHintKindChoice(field, shown, kind, nullptr, opening);
        const std::string applied = doc.Saved();
        EXPECT_EQ(applied.find("Type it"), std::string::npos) << applied;
        // A later opening: the custom kind chosen again, the same text typed,
        // the same place chosen and the place-holder box as it was.
        const HintSetting later = HintOf(field);
        HintKindChanges laterOpening;
        ApplyHintKindChoice(field, later, kHintCustom, nullptr, laterOpening);
        field.Hint = shown.hint;
        field.HintPosition = shown.position;
        field.PlaceHolder = shown.placeHolder;
        EXPECT_EQ(doc.Saved(), untouched);
    }
}

// List and detail displays that the form model has no place for (a
// registered display, an evaluator display, a condition display) survive a
// save as they were read while the user leaves them alone.

#include <gtest/gtest.h>

#include "MetadataFixture.h"

using namespace metadata_testing;

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string kCondition = "<ov:ConditionDisplay><ov:Item><ov:Condition>${row.state == 1}</ov:Condition>"
                               "<ov:NormalDisplay/></ov:Item><ov:Otherwise><ov:MailToDisplay/></ov:Otherwise>"
                               "</ov:ConditionDisplay>";

std::string Displays(const std::string& list, const std::string& detail)
{
    return "<ov:ListDetail><ov:ListDisplay>" + list + "</ov:ListDisplay><ov:DetailDisplay>" + detail +
           "</ov:DetailDisplay></ov:ListDetail>";
}

std::string ThreeFields()
{
    return Document(Field("DataType=\"string\"",
                          Control() + Displays("<ov:RegDisplay>orderState</ov:RegDisplay>",
                                               "<ov:EvaluatorDisplay>${row.total * 2}</ov:EvaluatorDisplay>"),
                          "a") +
                    Field("DataType=\"string\"",
                          Control() + Displays("<ov:NormalDisplay/>" + kCondition, "<ov:AutoDisplay/>"), "b") +
                    Field("DataType=\"string\"", Control(), "c"));
}

} // namespace

TEST(KeptDisplays, UnchangedDisplaysTheModelCannotHoldAreWrittenBackAsRead)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(ThreeFields()));
    run.FieldAt(2).Hint = L"another field changed";
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "<ov:RegDisplay>orderState</ov:RegDisplay>")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:EvaluatorDisplay>${row.total * 2}</ov:EvaluatorDisplay>")) << saved;
    EXPECT_TRUE(Contains(saved, "${row.state == 1}</ov:Condition>")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:MailToDisplay")) << saved;

    // Saved twice (Apply, then OK): still there.
    const std::string again = run.document.Save();
    EXPECT_EQ(saved, again);
}

TEST(KeptDisplays, ADisplayTheUserChangedIsWrittenFromTheModel)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(ThreeFields()));
    run.FieldAt(0).ListDisplay->Reset();
    run.FieldAt(0).ListDisplay->DisplayType = 2;
    run.FieldAt(1).ListDisplay->Bold = true;
    const std::string saved = run.document.Save();
    EXPECT_FALSE(Contains(saved, "orderState")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:EvaluatorDisplay>")) << saved; // the detail display was left alone
    EXPECT_FALSE(Contains(saved, "ConditionDisplay")) << saved;
    EXPECT_TRUE(Contains(saved, "Bold")) << saved;
}

// List and detail displays that the form model has no place for (a
// registered display, an evaluator display, a condition display) survive a
// save as they were read while the user leaves them alone, and an edit of a
// display updates it in place: what the user did not change stays.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

TEST(KeptDisplays, ADisplayTheUserChangedIsUpdatedInPlace)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(ThreeFields()));
    run.FieldAt(0).ListDisplay->Reset();
    run.FieldAt(0).ListDisplay->DisplayType = 2;
    run.FieldAt(1).ListDisplay->Bold = true;
    const std::string saved = run.document.Save();
    EXPECT_FALSE(Contains(saved, "orderState")) << saved;           // the kind the user replaced
    EXPECT_TRUE(Contains(saved, "<ov:EvaluatorDisplay>")) << saved; // the detail display was left alone
    EXPECT_TRUE(Contains(saved, "${row.state == 1}</ov:Condition>")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:MailToDisplay")) << saved;
    EXPECT_TRUE(Contains(saved, "Style=\"Bold\"")) << saved;
}

namespace {

// A stored display of the first field, one edit of it, and what the save
// must then hold beside the edit.
struct SingleEdit {
    const char* what;
    std::string list;
    std::string detail;
    std::function<void(DevicesForm::CFieldItem&)> edit;
    std::vector<std::string> kept;
    std::vector<std::string> gone;
};

const std::string kDecorated = "<ov:LinkDisplay><ov:NormalDisplay/><ov:HtmlClassDisplay Class=\"c\"/>"
                               "<ov:FormatDisplay NeedParse=\"true\" EmptyMarco=\"-\">${row.x}</ov:FormatDisplay>"
                               "<ov:AppendHintDisplay/><ov:RetUrlDisplay>/back</ov:RetUrlDisplay></ov:LinkDisplay>";

std::vector<SingleEdit> SingleEdits()
{
    using DevicesForm::CFieldItem;
    return {
        {"escaping turned off keeps the condition",
         "<ov:AutoDisplay/>",
         "<ov:NormalDisplay EscapeString=\"true\"/>" + kCondition,
         [](CFieldItem& f) { f.DetailDisplay->EscapeString = false; },
         {"<ov:NormalDisplay EscapeString=\"false\">", "${row.state == 1}</ov:Condition>", "<ov:MailToDisplay"},
         {"EscapeString=\"true\""}},
        {"italic keeps every other decoration as stored",
         kDecorated,
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->Italic = true; },
         {"<ov:HtmlClassDisplay Class=\"c\">", "EmptyMarco=\"-\">${row.x}</ov:FormatDisplay>", "<ov:AppendHintDisplay>",
          "<ov:RetUrlDisplay>/back</ov:RetUrlDisplay>", "Style=\"Italic\""},
         {"ElementType"}},
        {"a font style taken off keeps the return link",
         "<ov:LinkDisplay><ov:NormalDisplay/>"
         "<ov:HtmlFontStyleDisplay Style=\"Bold\"/><ov:RetUrlDisplay>/back</ov:RetUrlDisplay></ov:LinkDisplay>",
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->Bold = false; },
         {"<ov:LinkDisplay>", "<ov:RetUrlDisplay>/back</ov:RetUrlDisplay>"},
         {"Bold"}},
        {"the last decoration taken off unwraps the kind",
         "<ov:LinkDisplay><ov:DateDisplay Format=\"yyyy\"/>"
         "<ov:HtmlColorDisplay Color=\"#FF0000\"/></ov:LinkDisplay>" +
             kCondition,
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->Color.Empty(); },
         {"<ov:DateDisplay Format=\"yyyy\">", "${row.state == 1}</ov:Condition>"},
         {"LinkDisplay", "Color"}},
        {"another kind keeps the condition",
         "<ov:DoubleDisplay Format=\"0.0\"/>" + kCondition,
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->DisplayType = 7; },
         {"<ov:DateDisplay", "${row.state == 1}</ov:Condition>"},
         {"DoubleDisplay"}},
        {"a format cleared back to the defaults keeps its empty-value marker and the other decorations",
         kDecorated,
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->FormatExpression = DevicesForm::JuelValue(); },
         {"<ov:HtmlClassDisplay Class=\"c\">", "EmptyMarco=\"-\"", "<ov:AppendHintDisplay>",
          "<ov:RetUrlDisplay>/back</ov:RetUrlDisplay>"},
         {"${row.x}", "NeedParse=\"true\""}},
        {"a format cleared back to the defaults keeps its empty-value marker as the only decoration",
         "<ov:LinkDisplay><ov:NormalDisplay/>"
         "<ov:FormatDisplay NeedParse=\"true\" SQLInject=\"false\" EmptyMarco=\"-\">${row.x}</ov:FormatDisplay>"
         "</ov:LinkDisplay>",
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->FormatExpression = DevicesForm::JuelValue(); },
         {"<ov:LinkDisplay>", "EmptyMarco=\"-\""},
         {"${row.x}", "NeedParse=\"true\"", "SQLInject=\"false\""}},
        {"a format without a marker cleared back to the defaults goes",
         "<ov:LinkDisplay><ov:NormalDisplay/><ov:HtmlClassDisplay Class=\"c\"/>"
         "<ov:FormatDisplay NeedParse=\"true\">${row.x}</ov:FormatDisplay></ov:LinkDisplay>",
         "<ov:AutoDisplay/>",
         [](CFieldItem& f) { f.ListDisplay->FormatExpression = DevicesForm::JuelValue(); },
         {"<ov:HtmlClassDisplay Class=\"c\">"},
         {"FormatDisplay"}},
        {"every page ticked keeps the automatic display's style",
         "<ov:AutoDisplay Style=\"Edit\"/>",
         "<ov:AutoDisplay Style=\"Detail\"/>",
         [](CFieldItem& f) { f.DefaultShow = L"Insert Detail List Update "; },
         {"<ov:AutoDisplay Style=\"Edit\">", "<ov:AutoDisplay Style=\"Detail\">"},
         {}},
    };
}

} // namespace

TEST(KeptDisplays, OneEditOfADisplayChangesThatAndNothingElse)
{
    for (const SingleEdit& edit : SingleEdits()) {
        MetadataDocument run;
        ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control() + Displays(edit.list, edit.detail)))))
            << edit.what;
        edit.edit(run.FieldAt(0));
        const std::string saved = run.document.Save();
        for (const std::string& part : edit.kept)
            EXPECT_TRUE(Contains(saved, part)) << edit.what << ": " << part << "\n" << saved;
        for (const std::string& part : edit.gone)
            EXPECT_FALSE(Contains(saved, part)) << edit.what << ": " << part << "\n" << saved;
        // Saved again (Apply, then OK): the same text, and it reads back.
        EXPECT_EQ(run.document.Save(), saved) << edit.what;
        MetadataDocument reopened;
        EXPECT_TRUE(reopened.Open(saved)) << edit.what << "\n" << saved;
    }
}

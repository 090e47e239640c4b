// A display, a rule and a number stay what the user left them: an edit in
// the table-metadata designer saves what the dialog showed, and what the
// user did not touch stays as read.

#include <gtest/gtest.h>

#include <vector>

#include "MetadataFixture.h"
#include "designers/metadata/DisplayEdits.h"

using namespace metadata_testing;

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Puts the given elements into the list page's display and writes no DetailDisplay, so a field
// built with it has nothing stored for the detail page.
std::string ListDisplay(const std::string& list)
{
    return "<ov:ListDetail><ov:ListDisplay>" + list + "</ov:ListDisplay></ov:ListDetail>";
}

} // namespace

// ElementType -1 means no wrapping element. It is saved once over a stored Div and once on a field
// that had no display, and both texts are opened again to show that the absent attribute reads
// back as -1.
TEST(LeftAsUserLeft, NoWrappingElementSavesAndKeepsTheCssTexts)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(
        Field("DataType=\"string\"",
              Control() + ListDisplay("<ov:LinkDisplay><ov:NormalDisplay/>"
                                      "<ov:HtmlClassDisplay ElementType=\"Div\" Class=\"c\" Style=\"color:red\"/>"
                                      "</ov:LinkDisplay>")))));
    // The edit goes straight into the field model that Open filled; Save then merges it with the
    // stored XML. Class and Style are not touched here, so they have to come out as they went in.
    run.FieldAt(0).ListDisplay->ElementType = -1;
    const std::string saved = run.document.Save();
    // Class is expected directly after the element name, so this also fails if an ElementType
    // attribute, even an empty one, is written in front of it.
    ASSERT_TRUE(Contains(saved, "<ov:HtmlClassDisplay Class=\"c\" Style=\"color:red\"")) << saved;
    EXPECT_FALSE(Contains(saved, "ElementType")) << saved;
    MetadataDocument reopened;
    ASSERT_TRUE(reopened.Open(saved)) << saved;
    EXPECT_EQ(reopened.FieldAt(0).ListDisplay->ElementType, -1);
    EXPECT_EQ(reopened.FieldAt(0).ListDisplay->CssClass, CString(L"c"));

    // A display written whole (none was stored) saves the same way.
    MetadataDocument fresh;
    ASSERT_TRUE(fresh.Open(Document(Field("DataType=\"string\"", Control()))));
    // The ListDisplay pointer can be used although the field stored no ListDetail: reading gives
    // such a field a display model, and Save has to build the element from it.
    fresh.FieldAt(0).ListDisplay->ElementType = -1;
    const std::string written = fresh.document.Save();
    EXPECT_TRUE(Contains(written, "<ov:HtmlClassDisplay")) << written;
    MetadataDocument again;
    ASSERT_TRUE(again.Open(written)) << written;
    EXPECT_EQ(again.FieldAt(0).ListDisplay->ElementType, -1);
}

namespace {

// One change of link kind. The list and detail strings are the inner XML of the two displays,
// onList picks the display that gets linkKind, and kept and gone are pieces of text looked for in
// the whole saved document.
struct LinkKindChange {
    const char* what;
    std::string list;
    std::string detail;
    bool onList;
    int linkKind;
    std::vector<std::string> kept;
    std::vector<std::string> gone;
};

} // namespace

TEST(LeftAsUserLeft, ALinkKindChangeCarriesWhatBothKindsHold)
{
    // In the first case kind 0 drops ListRefDisplay with its dialog size, while the return URL,
    // the color and the Detail style move to the plain display. In the second, kind 1 replaces
    // HrefDisplay by ListRefDisplay and keeps the return URL and EmptyMarco. None of these
    // displays stores EscapeString, so its place in the gone lists checks that the change of kind
    // does not add it.
    const std::vector<LinkKindChange> changes{
        {"a detail link taken off",
         "<ov:AutoDisplay/>",
         "<ov:ListRefDisplay Mode=\"Normal\" DialogWidth=\"800\" DialogHeight=\"600\"><ov:LinkDisplay>"
         "<ov:NormalDisplay/><ov:HtmlColorDisplay Color=\"#FF0000\"/><ov:RetUrlDisplay>/back2</ov:RetUrlDisplay>"
         "</ov:LinkDisplay><ov:AutoDisplay Style=\"Detail\"/></ov:ListRefDisplay>",
         false,
         0,
         {"<ov:RetUrlDisplay>/back2</ov:RetUrlDisplay>", "<ov:AutoDisplay Style=\"Detail\"",
          "<ov:HtmlColorDisplay Color=\"#FF0000\""},
         {"ListRefDisplay", "EscapeString"}},
        {"a custom link made a detail link",
         "<ov:LinkDisplay><ov:NormalDisplay/><ov:HrefDisplay Target=\"_blank\">http://x</ov:HrefDisplay>"
         "<ov:FormatDisplay EmptyMarco=\"-\">${row.x}</ov:FormatDisplay><ov:RetUrlDisplay>/back</ov:RetUrlDisplay>"
         "</ov:LinkDisplay>",
         "<ov:AutoDisplay/>",
         true,
         1,
         {"<ov:ListRefDisplay", "<ov:RetUrlDisplay>/back</ov:RetUrlDisplay>", "EmptyMarco=\"-\""},
         {"HrefDisplay", "EscapeString"}},
    };
    for (const LinkKindChange& change : changes) {
        MetadataDocument run;
        ASSERT_TRUE(
            run.Open(Document(Field("DataType=\"string\"", Control() + "<ov:ListDetail><ov:ListDisplay>" + change.list +
                                                               "</ov:ListDisplay><ov:DetailDisplay>" + change.detail +
                                                               "</ov:DetailDisplay></ov:ListDetail>"))))
            << change.what;
        // This must be a reference: a copy would take the new kind and leave the document
        // unchanged, and Save would write the old link.
        DevicesForm::CDispay& display = change.onList ? *run.FieldAt(0).ListDisplay : *run.FieldAt(0).DetailDisplay;
        display.LinkKind = change.linkKind;
        const std::string saved = run.document.Save();
        for (const std::string& part : change.kept)
            EXPECT_TRUE(Contains(saved, part)) << change.what << ": " << part << "\n" << saved;
        for (const std::string& part : change.gone)
            EXPECT_FALSE(Contains(saved, part)) << change.what << ": " << part << "\n" << saved;
        MetadataDocument reopened;
        ASSERT_TRUE(reopened.Open(saved)) << change.what << "\n" << saved;
        // Finding the right pieces of text is not enough. The saved elements must also be put
        // together so that reading them gives the chosen kind again.
        const DevicesForm::CDispay& shown =
            change.onList ? *reopened.FieldAt(0).ListDisplay : *reopened.FieldAt(0).DetailDisplay;
        EXPECT_EQ(shown.LinkKind, change.linkKind) << change.what;
    }
}

TEST(LeftAsUserLeft, TheDisplayOfAPageNotShownStaysAsReadWhenOtherPagesChange)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field(
        "DataType=\"Decimal\"",
        Control("Text", "Detail Insert Update") +
            "<ov:ListDetail><ov:ListDisplay><ov:DoubleDisplay Format=\"#,##0.00;[Red]-#,##0.00\"/></ov:ListDisplay>"
            "</ov:ListDetail>"))));
    // The second and fourth flags give "Detail Update", and the third is the list page. The list
    // page is off both before and after this edit, so Save has no reason to rewrite its display,
    // and the stored number format must survive.
    run.FieldAt(0).DefaultShow = PageKindsText(false, true, false, true);
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "DefaultShow=\"Detail Update\"")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:DoubleDisplay Format=\"#,##0.00;[Red]-#,##0.00\"")) << saved;

    // The list page ticked afterwards shows the stored format.
    run.FieldAt(0).DefaultShow = PageKindsText(false, true, true, true);
    // This is a second save of the same open document, so it also shows that the first save did
    // not lose the format from the model or the tree.
    const std::string listed = run.document.Save();
    // The checks are limited to the text between the ListDisplay tags, because an AutoDisplay
    // written for another page would say nothing about the list. The opening tag has to be found
    // first, since substr throws when it starts at npos.
    const size_t list = listed.find("<ov:ListDisplay>");
    ASSERT_NE(list, std::string::npos) << listed;
    const std::string shown = listed.substr(list, listed.find("</ov:ListDisplay>") - list);
    EXPECT_TRUE(Contains(shown, "<ov:DoubleDisplay Format=\"#,##0.00;[Red]-#,##0.00\"")) << listed;
    EXPECT_FALSE(Contains(shown, "AutoDisplay")) << listed;
}

// The last of several equal decorations is the one the dialog shows. A changed value goes into
// that entry alone, while switching a decoration off has to remove all its copies.
TEST(LeftAsUserLeft, AnEditOfADecorationStoredTwiceChangesTheEntryShown)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(
        Field("DataType=\"string\"",
              Control() + ListDisplay("<ov:LinkDisplay><ov:NormalDisplay/><ov:HtmlFontStyleDisplay Style=\"Bold\"/>"
                                      "<ov:HtmlFontStyleDisplay Style=\"Bold\"/>"
                                      "<ov:AppendHintDisplay Position=\"Head\" Seperator=\"+\"/>"
                                      "<ov:AppendHintDisplay Position=\"End\" Seperator=\"-\"/></ov:LinkDisplay>")))));
    DevicesForm::CDispay& display = *run.FieldAt(0).ListDisplay;
    ASSERT_TRUE(display.Bold);
    // The hints store "+" for Head and "-" for End; the model holds "-", so the second entry won.
    ASSERT_EQ(display.Seperator, CString(L"-"));
    display.Bold = false;
    display.Seperator = L"=";
    const std::string saved = run.document.Save();
    // If one of the two Bold entries stayed, the text would be bold again after reopening although
    // the user had cleared it.
    EXPECT_FALSE(Contains(saved, "Bold")) << saved;
    EXPECT_TRUE(Contains(saved, "Position=\"Head\" Seperator=\"+\"")) << saved;
    EXPECT_TRUE(Contains(saved, "Position=\"End\" Seperator=\"=\"")) << saved;
    MetadataDocument reopened;
    ASSERT_TRUE(reopened.Open(saved)) << saved;
    EXPECT_FALSE(reopened.FieldAt(0).ListDisplay->Bold);
    EXPECT_EQ(reopened.FieldAt(0).ListDisplay->Seperator, CString(L"="));
    // Position 1 is End. The hint shown after reopening is still the second entry, so the edit
    // neither swapped the two nor merged them.
    EXPECT_EQ(reopened.FieldAt(0).ListDisplay->HintPosition, 1);
}

// Both orders fit an unsigned 32-bit number but exceed 2147483647, the signed maximum. If they
// were cut to that maximum they would tie, and the fields could no longer be sorted by them.
TEST(LeftAsUserLeft, OrdersAboveTheSignedRangeListAndSaveAsStored)
{
    auto control = [](const std::string& order) {
        return "<ov:Control Control=\"Text\" Order=\"" + order + "\" DefaultShow=\"All\"/>";
    };
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", control("4000000000"), "a") +
                                  Field("DataType=\"string\"", control("3000000000"), "b"))));
    // Field a is stored first with 4000000000 and b second with 3000000000, so b at index 0 shows
    // that the list follows the order value and not the place in the document.
    EXPECT_EQ(run.FieldAt(0).Name, CString(L"b"));
    EXPECT_EQ(run.FieldAt(1).Name, CString(L"a"));
    // Changing the hint gives Save something to write on b while its order is untouched, so the
    // number must come out as stored and not as the model may hold it.
    run.FieldAt(0).Hint = L"another value changed";
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "Order=\"4000000000\"")) << saved;
    EXPECT_TRUE(Contains(saved, "Order=\"3000000000\"")) << saved;
    EXPECT_FALSE(Contains(saved, "2147483647")) << saved;
}

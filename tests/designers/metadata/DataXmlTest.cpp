// The document object: a document into the form model, the model's fields
// back into the document, and the text that comes out.

#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

#include "MetadataFixture.h"
#include "frame/SingleInstances.h"

using namespace metadata_testing;
using namespace OVDataXml;
using DevicesForm::CFieldItem;

namespace {

// Collects the unreadable-document messages instead of showing them.
class ReportedMessages {
public:
    // The reporter is process-wide, so the one in place before is kept and put back by the
    // destructor. The lambda captures this; the object therefore has to stay where it is while
    // installed, and nested ones must end in reverse order.
    ReportedMessages()
    {
        m_previous =
            DevicesForm::SetUnreadableDocumentReporter([this](const CString& message) { messages.push_back(message); });
    }
    ~ReportedMessages() { DevicesForm::SetUnreadableDocumentReporter(m_previous); }

    std::vector<CString> messages;

private:
    DevicesForm::UnreadableDocumentReporter m_previous;
};

// This is a plain substring search, not an XML comparison, so the order of attributes and the
// spacing in `part` have to match the written text exactly.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The text between the first `from` and the next `to` after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    // The result includes both markers: from "x<a>1</a>y", the markers "<a>" and "</a>" give
    // "<a>1</a>". Without `from` it is empty, and without `to` it runs to the end of the text.
    const size_t start = text.find(from);
    if (start == std::string::npos)
        return std::string();
    // The search begins at the start of `from` itself, so `to` must not occur inside `from`.
    const size_t end = text.find(to, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start + to.size());
}

// An empty text counts as a successful load of nothing, which sets it apart from an unreadable
// one: Load returns true and no field reaches the form.
TEST(DataXml, EmptyTextLoadsNothing)
{
    MetadataDocument run;
    run.document.m_strXml.clear();
    EXPECT_TRUE(run.document.Load());
    EXPECT_TRUE(run.form.m_MainTable.m_Meta.m_vecFields.empty());
}

TEST(DataXml, UnreadableTextIsReportedOnceAndFails)
{
    // The first text fails at once; the second fails only after a complete table was read. Both
    // must end the same way: one message and an untouched model.
    for (const std::string& text :
         {std::string("not xml"), Document(Field("DataType=\"string\"", Control()), "<ov:Table TableName=\"x\"/>")}) {
        // Declared before the document, the collector is destroyed after it, so it catches
        // messages during the document's whole life.
        ReportedMessages reported;
        MetadataDocument run;
        EXPECT_FALSE(run.Open(text));
        ASSERT_EQ(1u, reported.messages.size()) << text;
        EXPECT_EQ(CString(L"读取错误，文件格式不对！"), reported.messages[0]);
        EXPECT_TRUE(run.form.m_MainTable.m_Meta.m_vecFields.empty()) << "a half-read document is not converted";
    }
}

// Field values are read through two views here: FieldAt gives the form model's field and ElementAt
// the element in the document tree at the same index.
TEST(DataXml, LoadFillsTheTableAndItsFieldsInOrder)
{
    MetadataDocument run;
    const std::string text =
        Document(Field("DataType=\"string\" IsKey=\"true\"", "<ov:Length>12</ov:Length>" + Control(), "a") +
                 Field("DataType=\"int\"", Control("Combo", "AllNoList"), "b"));
    ASSERT_TRUE(run.Open(text));

    EXPECT_EQ(L"orders", run.form.m_MainTable.m_strDbTableName);
    EXPECT_EQ(L"no", run.form.m_MainTable.m_strNameField);
    EXPECT_EQ(L"订单", run.form.m_MainTable.m_strTitle);
    // The document names no such field, and the model then holds an empty text.
    EXPECT_TRUE(run.form.m_MainTable.m_strFakeDeleteField.IsEmpty());
    ASSERT_EQ(2u, run.form.m_MainTable.m_Meta.m_vecFields.size());
    const CFieldItem& a = run.FieldAt(0);
    EXPECT_EQ(L"a", a.Name);
    EXPECT_EQ(L"a caption", a.DisplayName);
    EXPECT_TRUE(a.IsKey);
    EXPECT_EQ(12, a.Length);
    EXPECT_EQ(10, a.Order);
    EXPECT_EQ(L"List Detail Insert Update", a.DefaultShow);
    const CFieldItem& b = run.FieldAt(1);
    // The model uses its own numbers for the document's words: int becomes 15 here and Combo
    // becomes 5.
    EXPECT_EQ(15, b.DataType);
    EXPECT_EQ(5, b.ControlType);
    EXPECT_EQ(10, b.Order);
    EXPECT_EQ(10u, run.ElementAt(1).Control->Order) << "the stored order number stays";
    // The short form AllNoList is spelled out as the single pages without List. Field "a" above
    // gets all four.
    EXPECT_EQ(L"Detail Insert Update", b.DefaultShow);
}

// The short forms All and AllNoList are not written back; the save lists the pages one by one, as
// the model holds them after reading.
TEST(DataXml, PageKindsAreWrittenAsTheModelHoldsThem)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control("Text", "All"), "a") +
                                  Field("DataType=\"string\"", Control("Text", "AllNoList"), "b"))));
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "DefaultShow=\"List Detail Insert Update\""));
    EXPECT_TRUE(Contains(saved, "DefaultShow=\"Detail Insert Update\""));
    // Leaving List out of the pages also decides which display elements exist: the list display
    // stays null while the detail display is made.
    EXPECT_EQ(nullptr, run.ElementAt(1).ListDetail->ListDisplay) << "no list page, no list display";
    EXPECT_NE(nullptr, run.ElementAt(1).ListDetail->DetailDisplay);
}

// A lookup names another owner's code table: kept as read; one the user
// sets takes the current owner.
TEST(DataXml, LookupNamesAreReadBareAndWrittenWithTheOwnerTheyName)
{
    MetadataDocument run;
    const std::string combo = "<ov:CodeTable RegName=\"old___qvct_status\"><ov:AdditionInfo DataNickName=\"a\" "
                              "DecoderNickName=\"b\"/></ov:CodeTable>" +
                              Control("Combo");
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", combo))));
    // The part up to "___" is the owner. "old___qvct_status" is shown as "qvct_status", and
    // because an owner was named the document does not ask to be saved.
    EXPECT_EQ(L"qvct_status", run.FieldAt(0).CodeTable);
    EXPECT_FALSE(run.form.m_bNeedsSave);
    ASSERT_EQ(1u, run.FieldAt(0).AdditionInfo.size());

    // The current owner is changed before the first save, so an owner wrongly filled in for the
    // untouched lookup would show as "tenant___qvct_status".
    run.form.m_strKnVolumeName = L"tenant";
    run.document.Save();
    const ov__DecoderType* lookup = run.ElementAt(0).union_Field.CodeTable;
    ASSERT_EQ(1, run.ElementAt(0).__union_Field);
    EXPECT_EQ(L"old___qvct_status", lookup->RegName);
    ASSERT_EQ(1u, lookup->AdditionInfo.size());
    EXPECT_EQ(L"a", lookup->AdditionInfo[0].DataNickName);

    // Once the name differs from the one read, the current owner is put in front: "tenant" and
    // "qvct_orders" give "tenant___qvct_orders".
    run.FieldAt(0).CodeTable = L"qvct_orders";
    run.document.Save();
    // Tag 1 selects the code table member of the union, so it is checked before that member is
    // dereferenced.
    ASSERT_EQ(1, run.ElementAt(0).__union_Field);
    EXPECT_EQ(L"tenant___qvct_orders", run.ElementAt(0).union_Field.CodeTable->RegName);
}

// Without "___" there is no owner to cut off, so the whole text is the name. The form is marked as
// needing a save, and that save writes the name with the current owner, "demo".
TEST(DataXml, LookupNameWithoutOwnerIsTakenWholeAndOffersASave)
{
    MetadataDocument run;
    const std::string search = "<ov:EasySearch RegName=\"qves_customers\"><ov:RefValue Field=\"x\" "
                               "RefField=\"y\"/></ov:EasySearch>" +
                               Control("EasySearch");
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", search))));
    EXPECT_EQ(L"qves_customers", run.FieldAt(0).EasySearch);
    // The source kind tells the two lookups apart: 1 is the code table, as set in the next test,
    // and 2 is the easy search.
    EXPECT_EQ(2, run.FieldAt(0).SourceKind);
    EXPECT_TRUE(run.form.m_bNeedsSave);
    ASSERT_EQ(1u, run.FieldAt(0).RefValue.size());
    EXPECT_TRUE(Contains(run.document.Save(), "RegName=\"demo___qves_customers\""));
}

// What the model holds is not enough for a lookup to be written; the control must be able to use
// it. The same code table is dropped for the default control and written for a radio group.
TEST(DataXml, LookupThatTheControlCannotUseIsDropped)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    run.FieldAt(0).SourceKind = 1;
    run.FieldAt(0).CodeTable = L"qvct_x";
    run.document.Save();
    // Tag -1 means that the union holds no lookup at all.
    EXPECT_EQ(-1, run.ElementAt(0).__union_Field);

    run.FieldAt(0).ControlType = 13; // a radio group takes the code table, not its pairs
    // The pair is added to the model only to show that it does not reach the element of a radio
    // group.
    run.FieldAt(0).AdditionInfo.emplace_back(L"a", L"b");
    run.document.Save();
    ASSERT_EQ(1, run.ElementAt(0).__union_Field);
    EXPECT_TRUE(run.ElementAt(0).union_Field.CodeTable->AdditionInfo.empty());
}

// A label accepts either kind of lookup element, and both end up in LabelDecoder while CodeTable
// stays empty. The loop runs the same checks for the two forms.
TEST(DataXml, TextLabelDecodesThroughItsLabelLookup)
{
    for (const std::string& lookup : {std::string("<ov:CodeTable RegName=\"demo___qvct_state\"/>"),
                                      std::string("<ov:EasySearch RegName=\"demo___qvct_state\">"
                                                  "<ov:RefValue Field=\"a\" RefField=\"b\"/></ov:EasySearch>")}) {
        MetadataDocument run;
        ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", lookup + Control("Label")))));
        EXPECT_EQ(L"qvct_state", run.FieldAt(0).LabelDecoder) << lookup;
        EXPECT_TRUE(run.FieldAt(0).CodeTable.IsEmpty());
        std::string saved = run.document.Save();
        EXPECT_TRUE(Contains(saved, "RegName=\"demo___qvct_state\"")) << saved;
        // Untouched, the lookup is written back as read; the designer's own
        // label lookup keeps the name only.
        run.FieldAt(0).LabelDecoder = L"qvct_country";
        saved = run.document.Save();
        EXPECT_TRUE(Contains(saved, "RegName=\"demo___qvct_country\"")) << saved;
        // The easy search case was read with a RefValue pair. Choosing another lookup must drop
        // it, since the pair belonged to the old one.
        EXPECT_FALSE(Contains(saved, "RefValue")) << "a label keeps the name only";
    }
}

// A field's control holding `pages` (ov:Page entries), with `search` as
// the list settings' Search attribute ("" for none).
std::string FieldWithPageControls(const std::string& kind, const std::string& search, const std::string& pages)
{
    // An empty `search` leaves the attribute out altogether, which is a different document from
    // one that says Search="false".
    const std::string listDetail = search.empty() ? "<ov:ListDetail/>" : "<ov:ListDetail Search=\"" + search + "\"/>";
    return Field("DataType=\"string\"", "<ov:Control Control=\"" + kind + "\" Order=\"10\" DefaultShow=\"All\">" +
                                            pages + "</ov:Control>" + listDetail);
}

// The per-page controls of a field's control as "Style:Control" in order.
std::string PageControls(const _ov__Field& element)
{
    std::string text;
    // A field without a control gives the same empty text as one whose control has no page
    // entries.
    if (!element.Control)
        return text;
    for (const _ov__Control_Page& page : element.Control->Page) {
        // The blank is added before every entry but the first, so two entries read "Detail:Label
        // List:Text" with nothing trailing.
        text += text.empty() ? "" : " ";
        text += CString(page.Style).ToUtf8() + ":" + soap_ov__ControlType2s(nullptr, page.Control);
    }
    return text;
}

// What a saved text holds as the first field's per-page controls.
std::string SavedPageControls(const std::string& saved)
{
    // The saved text is opened again, so the comparison sees what a later reader gets.
    // "unreadable" matches no expected value and makes a failed reading visible in the test
    // output.
    MetadataDocument reread;
    if (!reread.Open(saved))
        return "unreadable";
    return PageControls(reread.ElementAt(0));
}

const char* const kDetailLabel = "<ov:Page Style=\"Detail\" Control=\"Label\"/>";
const char* const kListText = "<ov:Page Style=\"List\" Control=\"Text\"/>";
const char* const kListLabel = "<ov:Page Style=\"List\" Control=\"Label\"/>";

// A field that is both hidden and queried needs a List entry. The save adds or removes that entry
// only when an edit changes this state; in every other case the entries stay as read, even where
// they do not fit the rule.
TEST(DataXml, PageControlsFollowTheControlKindAndSearchOnlyOnTheListPage)
{
    constexpr int kUntouched = -1;
    struct Case {
        const char* kind;
        const char* search;
        std::string pages;
        int newKind; // kUntouched: as read
        // The cases show 0 and 2 acting as queried and 1 as not queried. This is why going from
        // Search="true" to mode 2 leaves the entries alone.
        int newQueryMode;
        const char* saved;
    };
    // Each row gives the stored kind, the Search attribute and the page entries, then the two
    // edits and the entries expected. A new entry reads "List:Text" and goes to the end; an
    // existing "List:Label" is kept and not doubled when the field becomes queried.
    const Case cases[] = {
        // Saved without an edit, a document's entries are written back as read.
        {"Text", "false", kDetailLabel, kUntouched, kUntouched, "Detail:Label"},
        {"Hidden", "", kListText, kUntouched, kUntouched, "List:Text"},
        {"Hidden", "true", std::string(kListText) + kDetailLabel, kUntouched, kUntouched, "List:Text Detail:Label"},
        {"Hidden", "true", kDetailLabel, kUntouched, kUntouched, "Detail:Label"},
        {"Text", "true", kListLabel, kUntouched, kUntouched, "List:Label"},
        // A field made hidden and queried gets its list entry beside the others.
        {"Text", "true", kDetailLabel, DevicesForm::ControlHidden, kUntouched, "Detail:Label List:Text"},
        {"Hidden", "false", kDetailLabel, kUntouched, 2, "Detail:Label List:Text"},
        {"Hidden", "false", kListLabel, kUntouched, 0, "List:Label"},
        // A field no longer hidden and queried loses its list entry only.
        {"Hidden", "true", std::string(kListText) + kDetailLabel, kUntouched, 1, "Detail:Label"},
        {"Hidden", "true", std::string(kDetailLabel) + kListLabel, DevicesForm::ControlText, kUntouched,
         "Detail:Label"},
        // Changes that leave the field as hidden and queried as it was keep
        // every entry.
        {"Hidden", "true", std::string(kListLabel) + kDetailLabel, kUntouched, 2, "List:Label Detail:Label"},
        {"Text", "true", std::string(kListLabel) + kDetailLabel, DevicesForm::ControlCombo, kUntouched,
         "List:Label Detail:Label"},
    };
    for (const Case& c : cases) {
        // The label carries the whole case, because the rows have no names and a failure could not
        // be traced to one otherwise.
        const std::string label = std::string(c.kind) + " search \"" + c.search + "\" " + c.pages + " -> " +
                                  std::to_string(c.newKind) + "/" + std::to_string(c.newQueryMode);
        MetadataDocument run;
        ASSERT_TRUE(run.Open(Document(FieldWithPageControls(c.kind, c.search, c.pages)))) << label;
        // The model is written to only when the case asks for it, so the untouched rows really
        // save without an edit.
        if (c.newKind != kUntouched)
            run.FieldAt(0).ControlType = c.newKind;
        if (c.newQueryMode != kUntouched)
            run.FieldAt(0).QueryMode = c.newQueryMode;
        EXPECT_EQ(c.saved, SavedPageControls(run.document.Save())) << label;
    }
}

// Removing an entry in one save must not lose it for the next. When the field returns to the state
// it was read in, the entries come back with their old control and order.
TEST(DataXml, PageControlsComeBackAsReadWhenAnEditIsUndoneAfterASave)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(FieldWithPageControls("Hidden", "true", std::string(kListLabel) + kDetailLabel))));
    // The reference is used across several saves, so saving must not rebuild or resize the model's
    // field list.
    CFieldItem& field = run.FieldAt(0);

    field.QueryMode = 1;
    EXPECT_EQ("Detail:Label", SavedPageControls(run.document.Save())) << "applied";
    field.QueryMode = 0;
    // The entry returns as "List:Label" in first place. One made anew would be "List:Text" at the
    // end, as in the cases above.
    EXPECT_EQ("List:Label Detail:Label", SavedPageControls(run.document.Save())) << "undone";

    field.ControlType = DevicesForm::ControlText;
    field.QueryMode = 1;
    // This save in between applies both changes, so the undo below starts from an element that was
    // already rewritten.
    run.document.Save();
    field.ControlType = DevicesForm::ControlHidden;
    field.QueryMode = 0;
    EXPECT_EQ("List:Label Detail:Label", SavedPageControls(run.document.Save())) << "undone after two changes";
}

// The field exists only in the model and has no element read from a document to compare with, so
// the rule for hidden and queried fields applies from its first save.
TEST(DataXml, NewHiddenFieldThatIsQueriedGetsAPlaceOnTheListPage)
{
    MetadataDocument run;
    run.context.NewDocument();
    CFieldItem field;
    field.ControlType = DevicesForm::ControlHidden;
    field.QueryMode = 0;
    run.form.m_MainTable.m_Meta.m_vecFields.push_back(field);
    run.document.Save();
    EXPECT_EQ("List:Text", PageControls(run.ElementAt(0)));

    // With mode 1 the field is no longer queried, and the entry made by the save before is taken
    // out again.
    run.FieldAt(0).QueryMode = 1;
    run.document.Save();
    EXPECT_EQ("", PageControls(run.ElementAt(0)));
}

// The model counts megabytes of 1000 units and drops the rest: 10500 is shown as 10. Writing 10
// back would give 10000, so an unchanged value has to come from the element.
TEST(DataXml, UploadSizeThatIsNoWholeMegabyteIsWrittenBackUnchanged)
{
    MetadataDocument run;
    const std::string upload = Control("Upload") +
                               "<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" "
                               "MaxSize=\"10500\"><ov:FileUploadProcessor UploadPath=\"/up\"/></ov:Upload>";
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"binary\"", upload))));
    EXPECT_EQ(10, run.FieldAt(0).MaxSize);
    // The FileUploadProcessor element is what sets this flag; its path must also survive the save.
    EXPECT_TRUE(run.FieldAt(0).UploadToDisk);
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "MaxSize=\"10500\"")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:FileUploadProcessor UploadPath=\"/up\"")) << saved;

    // An edited size is multiplied by 1000, so 20 becomes 20000 and the old remainder of 500 is
    // gone.
    run.FieldAt(0).MaxSize = 20;
    EXPECT_TRUE(Contains(run.document.Save(), "MaxSize=\"20000\""));
}

// One change in the upload settings changes that member of the upload
// element read; what the user did not touch stays as read, absent members
// stay absent.
TEST(DataXml, UploadEditChangesOnlyTheMemberEdited)
{
    const std::string text =
        Document(Field("DataType=\"binary\"",
                       Control("Upload") + "<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" "
                                           "IsView=\"true\"><ov:DbUploadProcessor Context=\"c\"/></ov:Upload>"));
    MetadataDocument untouched;
    ASSERT_TRUE(untouched.Open(text));
    // The comparison starts from an untouched save and not from the input text, because saving may
    // write the same content in another form.
    const std::string before = untouched.document.Save();
    struct Case {
        const char* what;
        // The edits are lambdas without captures, so they fit a plain function pointer and each
        // row can hold its own.
        void (*edit)(CFieldItem&);
        const char* from;
        const char* to;
    };
    // Each row names one edit and the one replacement it should cause. The stored element has no
    // MaxSize, so the second row expects the attribute to appear, while the other rows expect it
    // to stay out.
    const Case cases[] = {
        {"size field", [](CFieldItem& f) { f.SizeField = L"s2"; }, "SizeField=\"s\"", "SizeField=\"s2\""},
        {"largest size", [](CFieldItem& f) { f.MaxSize = 20; }, "IsView=\"true\"", "IsView=\"true\" MaxSize=\"20000\""},
        {"file name not shown", [](CFieldItem& f) { f.ShowFileName = false; }, "<ov:DbUploadProcessor",
         "<ov:DbUploadProcessor OutputFileName=\"false\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MetadataDocument run;
        ASSERT_TRUE(run.Open(text));
        c.edit(run.FieldAt(0));
        std::string expected = before;
        // The text to replace must be present; otherwise replace would be called with npos and
        // throw.
        ASSERT_NE(std::string::npos, expected.find(c.from)) << before;
        expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
        // The whole saved text is compared, so a change anywhere outside the edited member fails
        // the test.
        EXPECT_EQ(expected, run.document.Save());
    }
}

// No size or storage is set on the new field, so the values checked come from the defaults: 10
// megabytes written as 10000, and union tag 1 for the storage.
TEST(DataXml, NewUploadFieldWritesTheDefaultSizeAndDatabaseStorage)
{
    MetadataDocument run;
    run.context.NewDocument();
    CFieldItem field;
    // Control type 16 is the upload control, which makes the save create an Upload element.
    field.ControlType = 16;
    run.form.m_MainTable.m_Meta.m_vecFields.push_back(field);
    run.document.Save();
    const _ov__Upload* upload = run.ElementAt(0).Upload;
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(10000u, *upload->MaxSize);
    EXPECT_EQ(1, upload->__union_UploadProcessorType);
}

// The element is edited where it stands and not built anew from the model. Class, the Updating
// entry and the display are not edited here and must stand beside the two edited values.
TEST(DataXml, EditIsUpdatedInPlaceAndKeepsWhatTheModelDoesNotOwn)
{
    MetadataDocument run;
    const std::string edit = Control() +
                             "<ov:Edit Class=\"wide\"><ov:Updating UpdateKind=\"Insert\">now()</ov:Updating>"
                             "<ov:Display><ov:NormalDisplay/></ov:Display></ov:Edit>";
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", edit))));
    run.FieldAt(0).ReadOnly = true;
    run.FieldAt(0).DefaultValue.Text = L"${user}";
    const std::string saved = run.document.Save();

    // The checks look only at the Edit element, so the same words elsewhere in the document cannot
    // satisfy them.
    const std::string written = Between(saved, "<ov:Edit", "</ov:Edit>");
    EXPECT_TRUE(Contains(written, "ReadOnly=\"true\"")) << written;
    EXPECT_TRUE(Contains(written, "Class=\"wide\"")) << written;
    EXPECT_TRUE(Contains(written, "<ov:Updating")) << written;
    EXPECT_TRUE(Contains(written, "${user}</ov:DefaultValue>")) << written;
    EXPECT_TRUE(Contains(written, "<ov:NormalDisplay")) << written;
}

// A display has separate formats for time and for date with time, and each is filled from its own
// element.
TEST(DataXml, TimeDisplayKeepsATimeFormat)
{
    MetadataDocument run;
    const std::string times = Control("Time") +
                              "<ov:ListDetail><ov:ListDisplay><ov:TimeDisplay Format=\"HH:mm:ss\"/></ov:ListDisplay>"
                              "<ov:DetailDisplay><ov:DateTimeDisplay Format=\"yyyy/MM/dd HH:mm\"/>"
                              "</ov:DetailDisplay></ov:ListDetail>";
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"DateTime\"", times))));
    EXPECT_EQ(L"HH:mm:ss", run.FieldAt(0).ListDisplay->TimeFormat);
    EXPECT_EQ(L"yyyy/MM/dd HH:mm", run.FieldAt(0).DetailDisplay->DateTimeFormat);

    run.FieldAt(0).DetailDisplay->DisplayType = 8; // a time display never shown before
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "<ov:TimeDisplay Format=\"HH:mm:ss\"")) << saved;
    // The page held only a date-time format, so its new time display gets the default "HH:mm".
    // Neither "yyyy/MM/dd HH:mm" nor the list page's "HH:mm:ss" may be carried over.
    EXPECT_TRUE(
        Contains(Between(saved, "<ov:DetailDisplay", "</ov:DetailDisplay>"), "<ov:TimeDisplay Format=\"HH:mm\""))
        << saved;
}

// A link, a color and bold type are all set on one plain display. They are written inside a single
// LinkDisplay, in the order address, color, font style.
TEST(DataXml, LinkDecorationsAreWrittenInTheirOrder)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    DevicesForm::CDispay& display = *run.FieldAt(0).ListDisplay;
    // Display type 2 is the plain kind and link kind 2 a hyperlink; the link setting then says
    // which sort of address it is.
    display.DisplayType = 2;
    display.LinkKind = 2;
    display.LinkSetting.m_nLinkKind = DevicesForm::LinkToCustomUrl;
    display.LinkSetting.m_Content.Text = L"http://host/item";
    display.Color = L"#FF0000";
    display.Bold = true;
    const std::string list = Between(run.document.Save(), "<ov:ListDisplay", "</ov:ListDisplay>");

    const size_t href = list.find("<ov:HrefDisplay Target=\"_blank\">http://host/item</ov:HrefDisplay>");
    const size_t color = list.find("<ov:HtmlColorDisplay Color=\"#FF0000\"");
    const size_t bold = list.find("<ov:HtmlFontStyleDisplay Style=\"Bold\"");
    // Each position is checked against npos first. npos is the largest size_t value, so a missing
    // part could otherwise pass one of the order comparisons.
    ASSERT_NE(std::string::npos, href) << list;
    ASSERT_NE(std::string::npos, color) << list;
    ASSERT_NE(std::string::npos, bold) << list;
    EXPECT_LT(href, color);
    EXPECT_LT(color, bold);
    EXPECT_TRUE(Contains(list, "<ov:LinkDisplay>")) << list;
}

// The link stores the form's id and owner, while the title shown comes from the host's name
// function when the document is opened.
TEST(DataXml, FormLinkNamesTheOwnerAndReadsItsCaptionFromTheHost)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    DevicesForm::CDispay& display = *run.FieldAt(0).DetailDisplay;
    display.DisplayType = 2;
    display.LinkKind = 2;
    display.LinkSetting.m_nLinkKind = DevicesForm::LinkToForm;
    display.LinkSetting.m_strFormFile = L"qvm_orders";
    display.LinkSetting.m_vecFormParams.emplace_back(L"id", true, true, L"${id}");
    const std::string saved = run.document.Save();
    // No owner was set on the link itself; the save fills in the current one.
    EXPECT_TRUE(Contains(saved, "KnVolumeName=\"demo\"")) << saved;

    run.context.m_pfnGetObjectName = [](HostContext, const CString& id, CString& name) {
        name = L"Caption of " + id;
        return true;
    };
    MetadataDocument reread;
    // The function has to be in place before Open, because the title is fetched while the fields
    // are converted.
    reread.context.m_pfnGetObjectName = run.context.m_pfnGetObjectName;
    ASSERT_TRUE(reread.Open(saved));
    const DevicesForm::CustomUrlSetting& link = reread.FieldAt(0).DetailDisplay->LinkSetting;
    EXPECT_EQ(2, reread.FieldAt(0).DetailDisplay->LinkKind);
    EXPECT_EQ(DevicesForm::LinkToForm, link.m_nLinkKind);
    EXPECT_EQ(L"qvm_orders", link.m_strFormFile);
    // The function puts "Caption of " before the id it is given, so this value proves that it was
    // called with the bare form id.
    EXPECT_EQ(L"Caption of qvm_orders", link.m_strFormTitle);
    ASSERT_EQ(1u, link.m_vecFormParams.size());
    EXPECT_EQ(L"${id}", link.m_vecFormParams[0].Value);
}

// The report settings are set in the model, saved and read into a second document, so writing and
// reading have to agree on every value.
TEST(DataXml, ReportLinkRoundTrips)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    DevicesForm::CDispay& display = *run.FieldAt(0).ListDisplay;
    display.DisplayType = 2;
    display.LinkKind = 2;
    DevicesForm::CustomUrlSetting& link = display.LinkSetting;
    link.m_nLinkKind = DevicesForm::LinkToReport;
    link.m_strReportFile = L"rpt_sales";
    link.m_nWriteMode = 1;
    link.m_nReportMode = 0;
    link.m_nSubmitType = 2;
    link.m_bAutoRefresh = true;
    // The two flags are set differently on purpose of the check: if writing or reading swapped
    // them, both expectations below would fail.
    link.m_vecReportParams.emplace_back(L"year", false, true, L"2024");

    MetadataDocument reread;
    ASSERT_TRUE(reread.Open(run.document.Save()));
    const DevicesForm::CustomUrlSetting& read = reread.FieldAt(0).ListDisplay->LinkSetting;
    EXPECT_EQ(DevicesForm::LinkToReport, read.m_nLinkKind);
    EXPECT_EQ(L"rpt_sales", read.m_strReportFile);
    EXPECT_EQ(1, read.m_nWriteMode);
    EXPECT_EQ(0, read.m_nReportMode);
    EXPECT_EQ(2, read.m_nSubmitType);
    EXPECT_TRUE(read.m_bAutoRefresh);
    // This flag was not set above and must come back false, not follow the automatic refresh
    // beside it.
    EXPECT_FALSE(read.m_bSubmitVerify);
    ASSERT_EQ(1u, read.m_vecReportParams.size());
    EXPECT_FALSE(read.m_vecReportParams[0].NeedParse) << "the display flag";
    EXPECT_TRUE(read.m_vecReportParams[0].SQLInject) << "the enable flag";
    EXPECT_EQ(L"2024", read.m_vecReportParams[0].Value);
}

// The display kind is checked against the control at each save. An unsuitable kind is written as
// tag 0 with an AutoDisplay, while the model keeps its number and can use it again if the control
// changes.
TEST(DataXml, DisplayKindTheControlCannotShowIsWrittenAutomatic)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    run.FieldAt(0).ListDisplay->DisplayType = 10;
    run.document.Save();
    const ov__FieldDisplayType* list = run.ElementAt(0).ListDetail->ListDisplay;
    EXPECT_EQ(0, list->__union_FieldDisplayType);
    EXPECT_NE(nullptr, list->AutoDisplay);
    EXPECT_EQ(10, run.FieldAt(0).ListDisplay->DisplayType) << "the model keeps its kind";

    // For the upload control, kind 18, the picture upload, is allowed on the list page, while kind
    // 7 on the detail page falls back to automatic.
    run.FieldAt(0).ControlType = 16;
    run.FieldAt(0).ListDisplay->DisplayType = 18;
    run.FieldAt(0).DetailDisplay->DisplayType = 7;
    run.document.Save();
    EXPECT_EQ(18, run.ElementAt(0).ListDetail->ListDisplay->__union_FieldDisplayType);
    EXPECT_EQ(0, run.ElementAt(0).ListDetail->DetailDisplay->__union_FieldDisplayType);
}

// A list reference is a wrapper around a display, so the link kind and the display kind are
// independent: both 1 and 7 must be read back from the nested elements.
TEST(DataXml, ListReferenceWrapsTheDisplayKind)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"Date\"", Control("Date")))));
    DevicesForm::CDispay& display = *run.FieldAt(0).ListDisplay;
    display.LinkKind = 1;
    display.DialogWidth = L"800";
    display.DialogHeight = L"600";
    display.DisplayType = 7;
    const std::string saved = run.document.Save();
    // No mode was chosen in the model, and the save writes "Normal" for it.
    EXPECT_TRUE(Contains(saved, "<ov:ListRefDisplay Mode=\"Normal\" DialogWidth=\"800\" DialogHeight=\"600\">"))
        << saved;

    MetadataDocument reread;
    ASSERT_TRUE(reread.Open(saved));
    EXPECT_EQ(1, reread.FieldAt(0).ListDisplay->LinkKind);
    EXPECT_EQ(7, reread.FieldAt(0).ListDisplay->DisplayType);
}

// Both pages use the abbreviation, kind 9, with default settings. Only the detail page is
// decorated, so it alone is written inside a link.
TEST(DataXml, AbbreviationEndLengthOnlyInTheMiddleModeUnlessWrapped)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    run.FieldAt(0).ListDisplay->DisplayType = 9;
    run.FieldAt(0).DetailDisplay->DisplayType = 9;
    // Italic type is enough to force the link wrapper, and there the end length is written
    // whatever the mode is.
    run.FieldAt(0).DetailDisplay->Italic = true;
    const std::string saved = run.document.Save();
    const std::string direct = Between(saved, "<ov:ListDisplay", "</ov:ListDisplay>");
    const std::string linked = Between(saved, "<ov:DetailDisplay", "</ov:DetailDisplay>");
    EXPECT_TRUE(Contains(direct, "<ov:AbbrDisplay")) << direct;
    EXPECT_FALSE(Contains(direct, "EndLength")) << direct;
    EXPECT_TRUE(Contains(linked, "EndLength=\"2\"")) << linked;
}

// The separator belongs to the hint element, so setting it is enough to have the element written
// even though no hint position was chosen.
TEST(DataXml, SeparatorAloneWritesAnAppendedHintWithoutPosition)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    run.FieldAt(0).ListDisplay->DisplayType = 2;
    run.FieldAt(0).ListDisplay->Seperator = L"/";
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "<ov:AppendHintDisplay Seperator=\"/\"")) << saved;

    MetadataDocument reread;
    ASSERT_TRUE(reread.Open(saved));
    // The missing Position attribute reads back as -1, so a later save can leave it out again.
    EXPECT_EQ(-1, reread.FieldAt(0).ListDisplay->HintPosition);
    EXPECT_EQ(L"/", reread.FieldAt(0).ListDisplay->Seperator);
}

// An automatic display with a color needs the link wrapper as well. The text saved has to open
// again, and the color has to survive.
TEST(DataXml, DecoratedAutomaticDisplayStaysReadable)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    run.FieldAt(0).ListDisplay->DisplayType = 0;
    run.FieldAt(0).ListDisplay->Color = L"#00FF00";
    const std::string saved = run.document.Save();

    MetadataDocument reread;
    ASSERT_TRUE(reread.Open(saved)) << saved;
    EXPECT_EQ(L"#00FF00", reread.FieldAt(0).ListDisplay->Color);
}

// A decorated display saved automatic or plain reads back as the kind it was
// saved as, whether the document held no display or a linked plain one.
TEST(DataXml, DecoratedAutomaticDisplayReadsBackAutomatic)
{
    const std::string linked =
        "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
        "<ov:HtmlColorDisplay Color=\"#FF0000\"/></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>";
    // Two rows start without display settings and two with a linked plain display. Each start is
    // tried with kind 0 and with kind 2, so a wrapper that turned one into the other would show
    // up.
    const struct {
        const char* what;
        std::string listDetail;
        int kind;
    } cases[] = {
        {"new display, automatic", "", 0},
        {"new display, plain", "", 2},
        {"linked plain display made automatic", linked, 0},
        {"linked plain display left plain", linked, 2},
    };
    for (const auto& c : cases) {
        MetadataDocument run;
        ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control() + c.listDetail))));
        // The kind is set in every row, also where it equals the one read; the row "left plain"
        // therefore differs from a real edit only in value.
        run.FieldAt(0).ListDisplay->DisplayType = c.kind;
        run.FieldAt(0).ListDisplay->Color = L"#FF0000";
        const std::string saved = run.document.Save();

        MetadataDocument reread;
        ASSERT_TRUE(reread.Open(saved)) << saved;
        EXPECT_EQ(c.kind, reread.FieldAt(0).ListDisplay->DisplayType) << c.what << "\n" << saved;
        EXPECT_EQ(L"#FF0000", reread.FieldAt(0).ListDisplay->Color) << c.what;
    }
}

// The advanced display settings show the format's guards again as the user
// left them, also while the format has no text.
TEST(DataXml, FormatGuardsWithoutTextAreWrittenAndReadBack)
{
    // The defaults are no expression parsing and the injection guard on. Only when one of the two
    // differs is an element needed, and it then carries both flags.
    struct Case {
        const char* what;
        bool needParse;
        bool sqlInject;
        const char* written; // null: no format element
    };
    const Case cases[] = {
        {"defaults", false, true, nullptr},
        {"expression ticked", true, true, "<ov:FormatDisplay NeedParse=\"true\" SQLInject=\"true\"/>"},
        {"injection guard cleared", false, false, "<ov:FormatDisplay NeedParse=\"false\" SQLInject=\"false\"/>"},
    };
    for (const Case& c : cases) {
        // The same cases run on the list display and on the detail display, which are kept as
        // separate records.
        for (int page : {0, 1}) {
            MetadataDocument run;
            ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
            DevicesForm::CDispay& display = page == 0 ? *run.FieldAt(0).ListDisplay : *run.FieldAt(0).DetailDisplay;
            display.DisplayType = 2;
            display.FormatExpression.NeedParse = c.needParse;
            display.FormatExpression.SQLInject = c.sqlInject;
            const std::string saved = run.document.Save();
            if (c.written)
                EXPECT_TRUE(Contains(saved, c.written)) << c.what << "\n" << saved;
            else
                EXPECT_FALSE(Contains(saved, "FormatDisplay")) << c.what << "\n" << saved;

            MetadataDocument reread;
            ASSERT_TRUE(reread.Open(saved)) << saved;
            const DevicesForm::CDispay& shown =
                page == 0 ? *reread.FieldAt(0).ListDisplay : *reread.FieldAt(0).DetailDisplay;
            // In the "defaults" case nothing was written, so these values must come from the
            // reader's own defaults, which have to match the ones used when saving.
            EXPECT_EQ(c.needParse, shown.FormatExpression.NeedParse) << c.what;
            EXPECT_EQ(c.sqlInject, shown.FormatExpression.SQLInject) << c.what;
            EXPECT_TRUE(shown.FormatExpression.Text.IsEmpty()) << c.what;
        }
    }
}

// Making a field a password field clears everything the list settings hold for queries: the search
// flag, the span and both default values.
TEST(DataXml, PasswordFieldIsNeverQueried)
{
    MetadataDocument run;
    const std::string password = Control("Text") +
                                 "<ov:ListDetail Span=\"true\" Search=\"true\"><ov:QueryDefaultValue>x"
                                 "</ov:QueryDefaultValue></ov:ListDetail>";
    // The stored field is a text box with all query settings on, so the nulls below can only
    // result from the change of control.
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"int\"", password))));
    // Made a password field by the user (a stored one keeps what it holds).
    run.FieldAt(0).ControlType = DevicesForm::ControlPassword;
    run.document.Save();
    const ov__ListDetailType* listDetail = run.ElementAt(0).ListDetail;
    EXPECT_EQ(nullptr, listDetail->Search);
    EXPECT_EQ(nullptr, listDetail->Span);
    EXPECT_EQ(nullptr, listDetail->QueryDefaultValue);
    EXPECT_EQ(nullptr, listDetail->QueryEndDefaultValue);
}

TEST(DataXml, DefaultExtensionIsRemoved)
{
    MetadataDocument run;
    // The values "1" and "0" are the defaults for ticked and unticked, so an Extension holding
    // nothing else says nothing and is dropped. The second field's Align is a real setting and
    // keeps its element.
    const std::string extensions = Control() + "<ov:Extension CheckValue=\"1\" UnCheckValue=\"0\"/>";
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", extensions, "a") +
                                  Field("DataType=\"string\"", Control() + "<ov:Extension Align=\"right\"/>", "b"))));
    run.document.Save();
    EXPECT_EQ(nullptr, run.ElementAt(0).Extension);
    ASSERT_NE(nullptr, run.ElementAt(1).Extension);
    EXPECT_EQ(ov__Alignment__right, *run.ElementAt(1).Extension->Align);
}

// Model fields and elements are matched by index. One element was read and two model fields were
// added, so the save creates elements 1 and 2, each with the parts a field needs.
TEST(DataXml, ModelFieldsBeyondTheDocumentAreAppended)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control()))));
    run.form.m_MainTable.m_Meta.m_vecFields.push_back(CFieldItem(L"x", L"x", L"X"));
    run.form.m_MainTable.m_Meta.m_vecFields.push_back(CFieldItem(L"y", L"y", L"Y"));
    run.document.Save();
    ASSERT_EQ(3u, run.context.GetTable()->Field.size());
    EXPECT_NE(nullptr, run.ElementAt(2).Control);
}

// An empty model list is not taken as the deletion of all fields. The element stays, down to a
// page list that the conversion would otherwise have gone over.
TEST(DataXml, ModelWithoutFieldsLeavesTheDocumentFieldsAsTheyAre)
{
    MetadataDocument run;
    const std::string text = Document(Field("DataType=\"string\"", Control("Text", "Insert")));
    ASSERT_TRUE(run.Open(text));
    run.form.m_MainTable.m_Meta.m_vecFields.clear();
    EXPECT_TRUE(Contains(run.document.Save(), "DefaultShow=\"Insert\""));
}

// Validate reports success and does not write to the message, so a caller may pass one that
// already holds text.
TEST(DataXml, ValidateAlwaysPasses)
{
    MetadataDocument run;
    CString message = L"untouched";
    EXPECT_TRUE(run.document.Validate(message));
    EXPECT_EQ(CString(L"untouched"), message);
}

// The context, the form and the document object are process-wide here, unlike in the tests above,
// where each MetadataDocument has its own. The two resets at the end leave nothing behind for the
// next test.
TEST(DataXmlProcessWide, RunWorksOnTheWorkingContextAndTheCurrentForm)
{
    const std::string text = Document(Field("DataType=\"string\"", Control("Text", "AllNoList")));
    ResetDevicesForm();
    ASSERT_TRUE(GetDataXmlContext()->LoadXml(text));
    CDataXml* document = GetDataXml();
    // The document object works on the root that the context owns; the two pointers must be the
    // same, or pages and saves would see different trees.
    EXPECT_EQ(GetDataXmlContext()->GetRoot(), document->GetRoot());
    // Load converts the text held in m_strXml, so it must be set first; loading the context alone
    // does not fill the form.
    document->m_strXml = text;
    ASSERT_TRUE(document->Load());
    ASSERT_EQ(1u, GetDevicesForm()->m_MainTable.m_Meta.m_vecFields.size());

    // A new run replaces the form; the document object follows it.
    ResetDevicesForm();
    GetDevicesForm()->m_MainTable.m_Meta.m_vecFields.push_back(CFieldItem(L"f", L"f", L"F"));
    // This order of pages is the one a newly made model field holds. A field converted from the
    // document would read "Detail Insert Update", so the text shows that the new form was used.
    EXPECT_TRUE(Contains(document->Save(), "DefaultShow=\"Detail Insert List Update\""));
    ResetDevicesForm();
    ResetDataXml();
}

// The document object read its tree onto the working context's root with a
// context of its own: a new document object finds the root empty, not
// holding the freed tree.
TEST(DataXmlProcessWide, ANewDocumentObjectFindsNoTreeTheOldOneRead)
{
    const std::string text = Document(Field("DataType=\"string\"", Control("Text", "AllNoList")));
    ResetDevicesForm();
    ASSERT_TRUE(GetDataXmlContext()->LoadXml(text));
    GetDataXml()->m_strXml = text;
    ASSERT_TRUE(GetDataXml()->Load());
    // Resetting the document object frees what it read, so the shared root must be given an empty
    // table at the same time or it would point to freed memory.
    ResetDataXml();
    ASSERT_NE(nullptr, GetDataXmlContext()->GetTable());
    EXPECT_TRUE(GetDataXmlContext()->GetTable()->Field.empty());
    CDataXml* document = GetDataXml();
    // The new object has read nothing, so it has no field to compare with and answers null.
    EXPECT_EQ(nullptr, document->FieldAsRead(0));
    // The context can still load onto its root after the document object was replaced.
    EXPECT_TRUE(GetDataXmlContext()->LoadXml(text));
    ResetDevicesForm();
    ResetDataXml();
}

} // namespace

// An untouched save writes back what the element holds, also what the model
// cannot hold: each case is one field, opened and saved without an edit; the
// saved text still holds the part given.
TEST(DataXmlUntouchedSave, KeepsWhatTheElementHolds)
{
    // The part in `kept` is spelled as the writer spells it, not as the input does: the upload
    // without a storage closes itself in the input but is written with an end tag.
    const struct {
        const char* what;
        std::string attributes;
        std::string children;
        std::string kept;
    } cases[] = {
        {"an upload stored in another kind of storage", "DataType=\"string\"",
         Control("Upload") + "<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" MaxSize=\"10000\">"
                             "<ov:FtpUploadProcessor Host=\"files\"/></ov:Upload>",
         "<ov:FtpUploadProcessor Host=\"files\"/>"},
        {"an upload stored without a storage", "DataType=\"string\"",
         Control("Upload") + "<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" MaxSize=\"10000\"/>",
         "<ov:Upload ServerPathField=\"p\" MimeTypeField=\"m\" SizeField=\"s\" MaxSize=\"10000\"></ov:Upload>"},
        {"a link decoration the model has no place for", "DataType=\"string\"",
         Control() + "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
                     "<ov:TooltipDisplay>tip</ov:TooltipDisplay></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>",
         "<ov:TooltipDisplay>tip</ov:TooltipDisplay>"},
        {"the empty-value marker of a default value", "DataType=\"string\"",
         Control() + "<ov:Edit ReadOnly=\"false\"><ov:DefaultValue NeedParse=\"false\" SQLInject=\"true\" "
                     "EmptyMarco=\"none\">x</ov:DefaultValue></ov:Edit>",
         "EmptyMarco=\"none\">x</ov:DefaultValue>"},
        {"the empty-value marker of a query default value", "DataType=\"string\"",
         Control() + "<ov:ListDetail Search=\"true\"><ov:QueryDefaultValue NeedParse=\"false\" SQLInject=\"true\" "
                     "EmptyMarco=\"none\">q</ov:QueryDefaultValue></ov:ListDetail>",
         "EmptyMarco=\"none\">q</ov:QueryDefaultValue>"},
        {"the empty-value marker of a format", "DataType=\"string\"",
         Control() + "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
                     "<ov:FormatDisplay NeedParse=\"true\" SQLInject=\"true\" EmptyMarco=\"none\">f</ov:FormatDisplay>"
                     "</ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>",
         "EmptyMarco=\"none\">f</ov:FormatDisplay>"},
        {"a hint in several languages", "DataType=\"string\"",
         "<ov:Hint Position=\"Front\"><ov:Lang Culture=\"en-US\">Hint</ov:Lang><ov:Lang "
         "Culture=\"zh-CN\">提示</ov:Lang>"
         "</ov:Hint>" +
             Control(),
         "<ov:Lang Culture=\"en-US\">Hint</ov:Lang>"},
        {"a list width above the range of a signed number", "DataType=\"string\"",
         Control() + "<ov:ListDetail ListWidth=\"3000000000\"/>", "ListWidth=\"3000000000\""},
        {"a unit count above the range of a signed number", "DataType=\"string\"",
         "<ov:Layout Layout=\"PerUnit\" UnitNum=\"3000000000\"/>" + Control(), "UnitNum=\"3000000000\""},
        {"an abbreviation length above the range of a signed number", "DataType=\"string\"",
         Control() + "<ov:ListDetail><ov:ListDisplay><ov:AbbrDisplay DisplayMode=\"End\" MaxLength=\"3000000000\"/>"
                     "</ov:ListDisplay></ov:ListDetail>",
         "MaxLength=\"3000000000\""},
        {"the length of a long text", "DataType=\"text\"", "<ov:Length>500</ov:Length>" + Control(),
         "<ov:Length>500</ov:Length>"},
        {"the pairs of a radio group's code table", "DataType=\"string\"",
         "<ov:CodeTable RegName=\"demo___qvct_status\"><ov:AdditionInfo DecoderNickName=\"b\" DataNickName=\"a\"/>"
         "</ov:CodeTable>" +
             Control("RadioGroup"),
         "<ov:AdditionInfo DecoderNickName=\"b\" DataNickName=\"a\">"},
        {"the empty title of a field that is not a drop-down", "DataType=\"string\"",
         Control() + "<ov:Extension EmptyTitle=\"请选择\"/>", "EmptyTitle=\"请选择\""},
        {"the style of an automatic display", "DataType=\"string\"",
         Control() +
             "<ov:ListDetail><ov:ListDisplay><ov:AutoDisplay Style=\"Detail\"/></ov:ListDisplay></ov:ListDetail>",
         "<ov:AutoDisplay Style=\"Detail\">"},
    };
    for (const auto& c : cases) {
        // The number 3000000000 in three cases fits an unsigned 32-bit value but exceeds
        // 2147483647, the largest signed one. A save that took it from a signed member could not
        // give it back.
        MetadataDocument run;
        ASSERT_TRUE(run.Open(Document(Field(c.attributes, c.children)))) << c.what;
        const std::string saved = run.document.Save();
        EXPECT_TRUE(Contains(saved, c.kept)) << c.what << ":\n" << saved;
    }
}

// After a save ("应用"), an edit back to the value first read is written.
TEST(DataXmlUntouchedSave, ChangeBackAfterASaveIsWritten)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control() + "<ov:ListDetail ListWidth=\"80\"/>"))));
    run.FieldAt(0).ListWidth = 90;
    EXPECT_TRUE(Contains(run.document.Save(), "ListWidth=\"90\""));
    // The value now equals the one first read, while the element holds 90 from the save before.
    // Comparing only with the first reading would find no change and leave 90 in the text.
    run.FieldAt(0).ListWidth = 80;
    EXPECT_TRUE(Contains(run.document.Save(), "ListWidth=\"80\""));
}

// However many saves a run makes (applies), it holds what the last one
// wrote: the heap a save leaves in use stays as the save before left it.
TEST(DataXmlUntouchedSave, ARunHoldsWhatItsLastSaveWroteOnly)
{
    std::string fields;
    // Three hundred fields make everything a save creates large, so keeping even one save's
    // elements would far exceed the limit checked at the end.
    for (int i = 0; i < 300; ++i)
        fields += Field("DataType=\"string\" IsEmpty=\"true\"",
                        Control() + "<ov:ListDetail ListWidth=\"100\" Search=\"true\"/><ov:Edit ReadOnly=\"false\">"
                                    "<ov:DefaultValue EmptyMarco=\"D\">${user}</ov:DefaultValue></ov:Edit>",
                        "f" + std::to_string(i));
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(fields)));
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // The sum covers blocks in use in the main heap and blocks the allocator mapped
        // separately; leaving out the second could hide large allocations.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const auto applies = [&run](int count) {
        for (int i = 0; i < count; ++i) {
            // Even rounds set 120 and odd rounds 100, so each save has a real change to write and
            // cannot take a shorter path.
            run.FieldAt(1).ListWidth = i % 2 ? 100 : 120;
            ASSERT_FALSE(run.document.Save().empty());
        }
    };
    // Two saves run before the first measurement, so what is made once, such as the fields as read
    // for comparison, is not counted as growth.
    applies(2);
    const double afterTwo = heapInUse();
    applies(10);
    // The limit of 16 KB covers all ten saves together, about 1.6 KB each, which leaves room for
    // small changes in the allocator but not for a kept copy of 300 fields.
    EXPECT_LT(heapInUse() - afterTwo, 16 * 1024.0) << "bytes kept by ten more saves";
}

// A rule given back as read (the rules dialog after a rename) is a copy of
// the rule alone at each call, named by the new identifiers, and stays
// while the tree may hold it: the rule a field holds lives on when the
// rule is given back again, and giving it back any number of times keeps
// what the rules hold, not a reading of the document each.
TEST(DataXmlUntouchedSave, RulesGivenBackAsReadAreCopiesOfTheRuleAlone)
{
    std::string fields;
    for (int i = 0; i < 300; ++i)
        fields += Field("DataType=\"double\"",
                        Control() + "<ov:Constraints><ov:DoubleRange LowValue=\"0\"/>"
                                    "<ov:NumberAfter BeforeNickName=\"f0\"/></ov:Constraints>",
                        "f" + std::to_string(i));
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(fields)));
    // The rename is noted before any rule is asked for. The document text still says "f0", so the
    // rule given back has to be translated to "g0".
    run.document.NoteRename(L"f0", L"g0");
    _ov__Field& element = run.ElementAt(1);
    // The rule is put into the tree, so from here on the element points to memory that later calls
    // must neither reuse nor free.
    element.Constraints = run.document.ConstraintsAsRead(element);
    ASSERT_NE(element.Constraints, nullptr);
    ASSERT_NE(element.Constraints->DoubleRange, nullptr);
    EXPECT_EQ(element.Constraints->NumberAfter->BeforeNickName, L"g0");
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const double before = heapInUse();
    // Each call has to return an object other than the one the element holds; handing out the same
    // one would let an edit of the new rule change the field.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(run.document.ConstraintsAsRead(element), element.Constraints);
    // The limit is 20 times 2048, or 40960 bytes. A reading of the 300-field document for each
    // call would go well beyond it.
    EXPECT_LT(heapInUse() - before, 20 * 2048.0) << "bytes kept by twenty rules given back";
    // The rule put in before the twenty calls is read once more, value and renamed identifier, to
    // show that they left it whole.
    ASSERT_NE(element.Constraints->DoubleRange->LowValue, nullptr);
    EXPECT_EQ(*element.Constraints->DoubleRange->LowValue, 0.0);
    EXPECT_EQ(element.Constraints->NumberAfter->BeforeNickName, L"g0");
}

// A length goes once the user gives the field a type that holds none.
TEST(DataXmlUntouchedSave, LengthGoesWithAChangeOfType)
{
    MetadataDocument run;
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", "<ov:Length>20</ov:Length>" + Control()))));
    // The type is changed in the model and in the element, as both are kept in step while editing.
    // The save must still notice the change although the two agree.
    run.FieldAt(0).DataType = DevicesForm::DataTypeInt;
    run.ElementAt(0).DataType = ov__TkDataType__int;
    EXPECT_FALSE(Contains(run.document.Save(), "<ov:Length>"));
}

// The fields as read are made again when a save first compares with them:
// from the text read, not from the elements the pages edited meanwhile, and
// with the captions the host gave when the document was opened, which asks
// it once per linked form.
TEST(DataXmlUntouchedSave, ComparesWithTheFieldsAsOpened)
{
    // The counter is static because the host function is a lambda without captures, which can use
    // a static local but no ordinary one. It is set to 0 again on the next line for runs that
    // repeat the test.
    static int calls = 0;
    calls = 0;
    MetadataDocument run;
    run.context.m_pfnGetObjectName = [](HostContext, const CString& id, CString& name) {
        // The call number becomes part of the caption, so a title also tells which call it came
        // from.
        name.Format(L"%s %d", id.GetString(), ++calls);
        return true;
    };
    const std::string link = "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
                             "<ov:KnHrefDisplay Base=\"/app\" Target=\"_top\"><ov:KnContent FileName=\"qvm_orders\" "
                             "KnVolumeName=\"demo\" Style=\"Detail\"/></ov:KnHrefDisplay></ov:LinkDisplay>"
                             "</ov:ListDisplay></ov:ListDetail>";
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", "<ov:Length>20</ov:Length>" + Control() + link, "a") +
                                  Field("DataType=\"string\"", Control() + link, "b"))));
    // Both fields link to the same form, and one question to the host serves them: the second
    // field also shows "qvm_orders 1".
    EXPECT_EQ(1, calls);
    EXPECT_EQ(L"qvm_orders 1", run.FieldAt(1).ListDisplay->LinkSetting.m_strFormTitle);
    // What the general page does: the element and the model both change.
    run.FieldAt(0).DataType = DevicesForm::DataTypeInt;
    run.ElementAt(0).DataType = ov__TkDataType__int;
    const std::string saved = run.document.Save();
    // If the fields as read were made from the edited elements, the type would look unchanged and
    // the length would stay.
    EXPECT_FALSE(Contains(saved, "<ov:Length>")) << saved;
    // The count is still 1 after the save, so making the fields again for the comparison used the
    // captions already fetched.
    EXPECT_EQ(1, calls);
    MetadataDocument reread;
    ASSERT_TRUE(reread.Open(saved));
    // The second field was not edited, and its link target must come through the save of the first
    // field's change.
    EXPECT_EQ(L"_top", reread.FieldAt(1).ListDisplay->HrefTarget);
    EXPECT_EQ(DevicesForm::DataTypeInt, reread.FieldAt(0).DataType);
}

// A link to a form keeps where it opens, and takes the place chosen.
TEST(DataXml, FormLinkKeepsItsTarget)
{
    MetadataDocument run;
    const std::string link = "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
                             "<ov:KnHrefDisplay Base=\"/app\" Target=\"_top\"><ov:KnContent FileName=\"qvm_orders\" "
                             "KnVolumeName=\"demo\" Style=\"Detail\"/></ov:KnHrefDisplay></ov:LinkDisplay>"
                             "</ov:ListDisplay></ov:ListDetail>";
    ASSERT_TRUE(run.Open(Document(Field("DataType=\"string\"", Control() + link))));
    EXPECT_EQ(L"_top", run.FieldAt(0).ListDisplay->HrefTarget);
    // An edit elsewhere in the display makes the save write the link again, which would lose Base
    // and Target if they were filled from defaults.
    run.FieldAt(0).ListDisplay->Bold = true;
    std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "Base=\"/app\" Target=\"_top\"")) << saved;
    run.FieldAt(0).ListDisplay->HrefTarget = L"_blank";
    saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "Target=\"_blank\"")) << saved;
}

// The layout is updated in place, each run from the save of the one before:
// an attribute the document left out stays out while the user does not set
// it, and a column count is written where it says another number than the
// one held (an absent one says 1), or with a layout made by columns.
TEST(DataXmlUntouchedSave, ALayoutChangedInARunChangesOnlyWhatTheUserSet)
{
    struct Edit {
        int layout;
        int columns;
    };
    const struct {
        const char* what;
        std::string stored;
        // In `layout` 0 means by columns and 1 a whole row. Each entry belongs to the text at the
        // same index in `written`, so both lists need the same length.
        std::vector<Edit> runs;           // what each run leaves the field with
        std::vector<std::string> written; // the layout each run's save holds
    } cases[] = {
        {"whole row, then by columns again",
         "<ov:Layout/>",
         {{1, 1}, {0, 1}},
         {"<ov:Layout Layout=\"PerLine\">", "<ov:Layout Layout=\"PerUnit\" UnitNum=\"1\">"}},
        {"two columns, then one again",
         "<ov:Layout/>",
         {{0, 2}, {0, 1}},
         {"<ov:Layout UnitNum=\"2\">", "<ov:Layout UnitNum=\"1\">"}},
        {"a whole row holding a count, by columns as shown",
         "<ov:Layout Layout=\"PerLine\" UnitNum=\"3\"/>",
         {{0, 1}},
         {"<ov:Layout Layout=\"PerUnit\" UnitNum=\"1\">"}},
    };
    for (const auto& c : cases) {
        // The text is carried from one run to the next: each round opens what the round before
        // saved, in a new document. In the second case this makes 2 the count held, so going back
        // to 1 must be written out and not left to the default.
        std::string text = Document(Field("DataType=\"string\"", c.stored + Control()));
        for (size_t i = 0; i < c.runs.size(); ++i) {
            SCOPED_TRACE(std::string(c.what) + ", run " + std::to_string(i + 1));
            MetadataDocument run;
            ASSERT_TRUE(run.Open(text));
            run.FieldAt(0).Layout = c.runs[i].layout;
            run.FieldAt(0).UnitNum = c.runs[i].columns;
            text = run.document.Save();
            const size_t at = text.find("<ov:Layout");
            ASSERT_NE(at, std::string::npos) << text;
            // The piece runs from "<ov:Layout" to the next ">" inclusive and is compared whole, so
            // an attribute that was added without need fails the test as well.
            EXPECT_EQ(text.substr(at, text.find('>', at) + 1 - at), c.written[i]);
        }
    }
}

// Open content that names a typed element by its id keeps naming it through
// a save without an edit, which writes through a context of its own: the
// id is written back, and the text saved reads.
TEST(DataXml, IdsThatOpenContentNamesAreKeptThroughASave)
{
    std::string text = Document(
        Field("DataType=\"string\"", Control() + "<ov:ListDetail><ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/>"
                                                 "<n:Note xmlns:n=\"urn:example:notes\"><ov:Other href=\"#desc\"/>"
                                                 "</n:Note></ov:LinkDisplay></ov:ListDisplay></ov:ListDetail>"));
    const std::string description = "<ov:TableDesc><ov:Content>";
    // The description must be found first, because replace with npos as position would throw. The
    // replacement gives the element the id that the note in the list display refers to.
    ASSERT_NE(std::string::npos, text.find(description));
    text.replace(text.find(description), description.size(), "<ov:TableDesc><ov:Content id=\"desc\">");
    MetadataDocument run;
    ASSERT_TRUE(run.Open(text)) << text;
    const std::string saved = run.document.Save();
    EXPECT_TRUE(Contains(saved, "<ov:Content id=\"desc\">")) << saved;
    EXPECT_TRUE(Contains(saved, "<ov:Other href=\"#desc\"/>")) << saved;
    MetadataDocument reread;
    // The second opening shows that the reference and its id still belong together; a reference
    // whose id was dropped would have nothing to point to.
    EXPECT_TRUE(reread.Open(saved)) << saved;
}

/*
 * Checks loading, saving and validating workflow-creator documents without opening a dialog. A
 * HostScope puts the text into the shared object, Load reads it into the shared devices form, the
 * test inspects or changes that form, and Save writes it back to text that is searched for the
 * expected parts. The scope has to come first and last as long as the test, because it resets the
 * object and the form at both ends and the host callbacks answer from it. The last test needs none
 * of this: it checks the rule that ties a stored Context to a connection.
 */
#include <gtest/gtest.h>

#include "WfCreatorH.h"
#include "designers/workflow/WfCreatorObject.h"
#include "schema/SoapContext.h"
#include "tests/designers/workflow/WfCreatorHost.h"

using DevicesForm::CDevicesForm;
using wfcreator_testing::HostScope;

namespace {

// Non-empty attributes must begin with a space, as they follow RegName directly. That RegName
// differs from the one HostScope gives the object, so a save shows which of the two was written.
// The workflow name is left to the children, which allows a document without one.
std::string Document(const std::string& creatorAttributes, const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
           "<ov:Creator RegName=\"loomer___qvwc_x\"" +
           creatorAttributes + ">" + children + "</ov:Creator></ov:Orvex>";
}

// T_ORDERS and old differ from what the host would supply, orders and loomer, so a save that
// replaced the stored values would be noticed.
const std::string kMainContent = "<ov:Content IsMain=\"true\"><ov:Resolver>"
                                 "<ov:KnVolumeDataXmlResolver TableName=\"T_ORDERS\" KnVolumeName=\"old\" "
                                 "FileName=\"qvd_orders\"/></ov:Resolver>"
                                 "<ov:Record><ov:Key NickName=\"order_no\" ParamName=\"order_no\"/></ov:Record>"
                                 "</ov:Content>";

// Whether the text reads back with the creator binding.
bool Readable(const std::string& text)
{
    // The context owns the root it allocates, so the result is worked out before the context ends.
    // A root that reads well but holds no creator counts as unreadable.
    loomer::schema::SoapContext ctx;
    WfCreator::_ov__Orvex* root = WfCreator::soap_new__ov__Orvex(ctx);
    const int rc = loomer::schema::ReadFromString(
        ctx, text, [root](struct soap* s) { return WfCreator::soap_read__ov__Orvex(s, root); });
    return rc == SOAP_OK && root->Creator;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(WfCreatorObject, KeptValuesSurviveARoundTrip)
{
    const std::string text = Document(
        " FillMode=\"None\" Context=\"loomer___demo\" Description=\"订单 审批 说明\" Author=\"张三\" "
        "CreateDate=\"2026-03-01\"",
        "<ov:WorkflowName NeedParse=\"true\" EmptyMarco=\"空名\">审批 ${order_no}</ov:WorkflowName>" + kMainContent +
            "<ov:ActivitiVariable Name=\"approver\"><ov:Value EmptyMarco=\"无人\">manager</ov:Value>"
            "</ov:ActivitiVariable>");
    HostScope scope(text);
    CWfCreatorObject& object = *GetWfCreatorObject();
    ASSERT_TRUE(object.Load());
    const CDevicesForm& form = *GetDevicesForm();
    EXPECT_EQ(form.m_MainTable.m_nFillMode, DevicesForm::FillNone);
    EXPECT_EQ(form.m_MainTable.m_Meta.m_strCaption, CString(L"名称 qvd_orders"));
    EXPECT_FALSE(form.m_MainTable.m_Meta.m_vecFields.empty()); // fetched from the host
    // The model takes the table name from the fetched metadata, while the save below must still
    // write the stored T_ORDERS.
    EXPECT_EQ(form.m_MainTable.m_strDbTableName, CString(L"orders"));
    // A resolver already in the current form gives no reason to save; the older form in the next
    // test does.
    EXPECT_FALSE(form.m_bNeedsSave);

    const std::string saved = object.Save();
    EXPECT_TRUE(Readable(saved)) << saved;
    // RegName is the exception among these parts: it comes from the object, not from the document,
    // which said loomer___qvwc_x.
    for (const char* part : {"FillMode=\"None\"", "Context=\"loomer___demo\"", "RegName=\"loomer___qvwc_test\"",
                             "Description=\"订单 审批 说明\"", "Author=\"张三\"", "CreateDate=\"2026-03-01\"",
                             "EmptyMarco=\"空名\"", "EmptyMarco=\"无人\"", "TableName=\"T_ORDERS\"",
                             "KnVolumeName=\"old\"", ">审批 ${order_no}</ov:WorkflowName>"})
        EXPECT_TRUE(Contains(saved, part)) << part << "\n" << saved;
}

TEST(WfCreatorObject, OlderResolverComesBackInTheCurrentForm)
{
    // The older element has no volume name and no AutoTrackField, so the save has to supply both.
    HostScope scope(Document("", "<ov:WorkflowName>w</ov:WorkflowName>"
                                 "<ov:Content IsMain=\"true\"><ov:Resolver><ov:KnDataXmlResolver "
                                 "AutoUpdateKey=\"true\" FileName=\"qvd_orders\"/></ov:Resolver>"
                                 "<ov:Record><ov:Key NickName=\"a\" ParamName=\"a\"/></ov:Record></ov:Content>"));
    CWfCreatorObject& object = *GetWfCreatorObject();
    ASSERT_TRUE(object.Load());
    EXPECT_TRUE(GetDevicesForm()->m_bNeedsSave);
    const std::string saved = object.Save();
    // The current name has Volume between Kn and Data, so this search cannot hit the new element
    // by accident.
    EXPECT_FALSE(Contains(saved, "KnDataXmlResolver "));
    // AutoUpdateKey is carried over as true, the absent AutoTrackField becomes false, and the
    // volume is the owner prefix loomer set by the scope.
    EXPECT_TRUE(Contains(saved, "<ov:KnVolumeDataXmlResolver AutoUpdateKey=\"true\" AutoTrackField=\"false\" "
                                "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"></ov:KnVolumeDataXmlResolver>"))
        << saved;
}

TEST(WfCreatorObject, AConnectionIsWrittenAsStoredUntilOneIsPicked)
{
    // A missing Context and an empty one both mean that no connection is stored, but they are
    // different texts, and an untouched save must not turn one into the other.
    const struct {
        const char* attributes;
        bool stated;
    } cases[] = {{"", false}, {" Context=\"\"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        HostScope scope(Document(c.attributes, "<ov:WorkflowName>w</ov:WorkflowName>" + kMainContent));
        CWfCreatorObject& object = *GetWfCreatorObject();
        ASSERT_TRUE(object.Load());
        const std::string untouched = object.Save();
        EXPECT_EQ(Contains(untouched, "Context=\"\""), c.stated) << untouched;
        // The shorter pattern also rules out a Context with some other value when the document had
        // none.
        EXPECT_EQ(Contains(untouched, "Context="), c.stated) << untouched;

        // Once the model holds a connection it is written in both cases, whether or not the
        // attribute was there before.
        GetDevicesForm()->m_MainTable.m_strContext = L"loomer___demo";
        EXPECT_TRUE(Contains(object.Save(), "Context=\"loomer___demo\""));
    }
}

TEST(WfCreatorObject, UnreadableTextsFailAndLeaveTheModel)
{
    // The texts fail at different depths: no XML at all, a root without a creator, an incomplete
    // creator, and a complete one followed by an unknown element.
    const std::string texts[] = {
        "not xml",
        "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"/>",
        Document("", kMainContent), // no workflow name: the creator fails
        // The creator is complete, but an element after it is not taken:
        // the read fails, so nothing of it is loaded.
        "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Creator RegName=\"r\">"
        "<ov:WorkflowName/>" +
            kMainContent + "</ov:Creator><ov:Other/></ov:Orvex>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        HostScope scope(text);
        // The title is set after the scope has reset the form and before Load, so it serves as a
        // mark: a failed load that cleared or half filled the form would lose it.
        GetDevicesForm()->m_strTitle = L"不动";
        std::vector<CString> reported;
        // The reporter is shared by the whole process. The former one is put back right after
        // Load, before the remaining checks, so later tests do not write into this local list.
        auto previous = DevicesForm::SetUnreadableDocumentReporter([&](const CString& m) { reported.push_back(m); });
        EXPECT_FALSE(GetWfCreatorObject()->Load());
        DevicesForm::SetUnreadableDocumentReporter(previous);
        // Comparing the whole list also checks that the failure is reported once and not repeated.
        EXPECT_EQ(reported, std::vector<CString>{L"读取错误，文件格式不对！"});
        EXPECT_EQ(GetDevicesForm()->m_strTitle, CString(L"不动"));
    }
}

TEST(WfCreatorObject, NewDocumentWritesWhatTheDesignerMade)
{
    HostScope scope;
    CWfCreatorObject& object = *GetWfCreatorObject();
    ASSERT_TRUE(object.Load()); // empty: nothing changes
    CDevicesForm& form = *GetDevicesForm();
    form.m_MainTable.m_WorkflowName.Text = L"流程";
    form.m_MainTable.m_Meta.m_strName = L"qvd_orders";
    form.m_MainTable.m_vecKeyFields = {{L"order_no", L"order_no"}};
    DevicesForm::CTableDetail detail;
    detail.m_Meta.m_strName = L"qvd_order_lines";
    detail.m_vecKeyFields = {{L"line_no", L"order_no"}};
    form.m_vecDetailTables.push_back(detail);
    // The two flags are NeedParse and then SQLInject. The two variables set them the opposite way
    // round, so a mix-up would show in the text.
    form.m_vecVariables.emplace_back(L"empty", false, true, CString());
    form.m_vecVariables.emplace_back(L"who", true, false, L"${user}");

    const std::string saved = object.Save();
    EXPECT_TRUE(Readable(saved)) << saved;
    // Unlike a loaded document without a Context, a new one states it even when empty. A variable
    // with an empty value still gets its Value element, closed in itself.
    for (const char* part :
         {"<ov:Creator FillMode=\"All\" Context=\"\" RegName=\"loomer___qvwc_test\">", "<ov:Content IsMain=\"true\">",
          "<ov:Content IsMain=\"false\">", "<ov:Key NickName=\"line_no\" ParamName=\"order_no\">",
          "<ov:ActivitiVariable Name=\"empty\">\n\t\t\t<ov:Value NeedParse=\"false\" SQLInject=\"true\"/>",
          "<ov:Value NeedParse=\"true\" SQLInject=\"false\">${user}</ov:Value>"})
        EXPECT_TRUE(Contains(saved, part)) << part << "\n" << saved;
    // Optional attributes that were never set must be left out altogether, not written as empty
    // ones.
    for (const char* absent : {"Description", "Author", "CreateDate", "TableName", "EmptyMarco"})
        EXPECT_FALSE(Contains(saved, absent)) << absent;
}

TEST(WfCreatorObject, ValidateRefusesEmptyKeyLists)
{
    // The form is mended step by step: first the main table has no keys, then it has one but the
    // added detail table has none, then both have one. Each message thus belongs to the one fault
    // left.
    HostScope scope;
    CDevicesForm& form = *GetDevicesForm();
    CString message;
    EXPECT_FALSE(GetWfCreatorObject()->Validate(message));
    EXPECT_EQ(message, CString(L"主表主键字段不能为空。"));
    form.m_MainTable.m_vecKeyFields = {{L"a", L"a"}};
    form.m_vecDetailTables.emplace_back();
    EXPECT_FALSE(GetWfCreatorObject()->Validate(message));
    EXPECT_EQ(message, CString(L"从表主键不能为空！"));
    form.m_vecDetailTables.back().m_vecKeyFields = {{L"b", L"a"}};
    EXPECT_TRUE(GetWfCreatorObject()->Validate(message));
}

TEST(WfCreatorObject, ContextNamesItsConnection)
{
    struct Case {
        const wchar_t* context;
        const wchar_t* connection;
        bool names;
    };
    // In the row with two empty texts they are equal and still name nothing, so equality counts
    // only for a Context that is not empty.
    const Case cases[] = {
        {L"pfx___bdcX", L"bdcX", true},      // from "___bdc" on, whatever the prefix
        {L"loomer___demo", L"demo", true},   // the owner prefix and the name, as the designer writes it
        {L"other___demo", L"demo", false},   // another owner's prefix
        {L"demo", L"demo", true},            // the whole name
        {L"", L"", false},                   // no connection stored
        {L"pfx___bdcX", L"pfx___bdcX", true} // the whole Context also names it
    };
    // The owner is loomer in every row, so loomer___demo is the owner, three underscores and the
    // name, while other___demo fails on the owner alone.
    for (const Case& c : cases)
        EXPECT_EQ(ContextNamesConnection(c.context, L"loomer", c.connection), c.names)
            << c.context << " " << c.connection;
}

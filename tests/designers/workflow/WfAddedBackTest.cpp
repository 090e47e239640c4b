// A table or variable removed and added back with the settings it had is
// the one the document held: what the designers do not show of it (its
// database table name, kept attributes, an empty-value macro) is written
// back, and the save is the untouched save. The document objects find it
// by its metadata document or its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "tests/designers/workflow/WfCreatorHost.h"
#include "tests/designers/workflow/WfTaskHost.h"

using DevicesForm::CDevicesForm;

namespace {

// The body goes in as it stands between the root tags, so it has to be balanced XML that uses the
// ov prefix declared here. Nothing is escaped.
std::string Document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">" +
           body + "</ov:Orvex>";
}

// The entry at `index` of `list` removed and appended again as the user
// adds it: the same settings, read from nowhere.
template <class List, class Forget> void RemoveAndAddBack(List& list, size_t index, Forget forget)
{
    // This has to be a copy, not a reference: the erase below destroys the element in the list.
    // at() also throws on an index past the end, before the iterator arithmetic could run out of
    // range.
    auto entry = list.at(index);
    forget(entry);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    // The entry lands at the end whatever index it came from. A case that removes an entry from
    // further up therefore calls BackInPlace afterwards, or the save would differ by order alone.
    list.push_back(entry);
}

template <class Table> void ForgetTable(Table& table)
{
    // -1 marks an entry as coming from no record of the document. The keys hold their own marks,
    // so clearing the table's alone would leave the keys still pointing at what was read.
    table.m_nRead = -1;
    for (auto& key : table.m_vecKeyFields)
        key.Read = -1;
}

void ForgetValue(DevicesForm::NamedValue& value)
{
    value.Read = -1;
}

using Edit = std::function<void(CDevicesForm&)>;

// One removal and re-adding to check. The document is loaded afresh for the untouched save and
// again for the edited one, so the edit works on a newly loaded form and its indexes refer to the
// order in the text.
struct AddedBackCase {
    const char* name;
    std::string document;
    Edit edit; // what the user does to the form loaded from it
};

// The document loaded and saved by a fresh document object of the kind,
// after the edit.
std::string CreatorSave(const std::string& text, const Edit& edit)
{
    // The scope is built before the object is fetched and lives until the return, so it spans the
    // load, the edit and the save.
    wfcreator_testing::HostScope scope(text);
    CWfCreatorObject& object = *GetWfCreatorObject();
    EXPECT_TRUE(object.Load());
    // An empty function means no edit. ExpectUntouchedSave passes nullptr for its first save and
    // gets the baseline that way.
    if (edit)
        edit(*GetDevicesForm());
    return object.Save();
}

template <class Object> std::string TaskSave(Object& object, const std::string& text, const Edit& edit)
{
    // The form is shared between saves. Without the reset the second save would begin with the
    // form the first one left behind. The document object itself is reset by the caller, which
    // knows its kind.
    ResetDevicesForm();
    wftask_testing::Attach(object, text);
    object.m_strKnVolumeName = L"loomer";
    EXPECT_TRUE(object.Load());
    if (edit)
        edit(*GetDevicesForm());
    return object.Save();
}

// The untouched save and the save after the edit, which must be the same.
void ExpectUntouchedSave(const AddedBackCase& c, const std::function<std::string(const Edit&)>& save)
{
    SCOPED_TRACE(c.name);
    // The baseline is a save and not the source text, so whatever a plain load and save rewrites
    // appears on both sides and cancels out. What remains is the effect of the edit.
    const std::string untouched = save(nullptr);
    EXPECT_EQ(untouched, save(c.edit));
}

// Restores the order the list was read in after its first entry was added
// back at its end.
template <class List> void BackInPlace(List& list)
{
    // Rotating through reverse iterators moves the last entry to the front. With a, b, c read and
    // a added back, the list is b, c, a; seen in reverse it is a, c, b, which rotates to c, b, a,
    // so forwards it is a, b, c again. The list must not be empty, since rbegin() + 1 would then
    // pass the end.
    std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
}

} // namespace

TEST(WfAddedBack, ACreatorDetailOrVariableAddedBackIsTheOneRead)
{
    // Both details carry a TableName and both variables an EmptyMarco, with a different value in
    // each. An entry matched to the wrong one of its neighbours would therefore show in the saved
    // text, as would one written as new without them.
    const std::string creator = Document(
        "<ov:Creator FillMode=\"All\" Context=\"loomer___demo\" RegName=\"loomer___qvwc_test\">"
        "<ov:WorkflowName>审批</ov:WorkflowName>"
        "<ov:Content IsMain=\"true\"><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" "
        "FileName=\"qvd_orders\"/></ov:Resolver><ov:Record><ov:Key NickName=\"order_no\" ParamName=\"order_no\"/>"
        "</ov:Record></ov:Content>"
        "<ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver TableName=\"lines_tab\" "
        "KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/></ov:Resolver><ov:Record><ov:Key NickName=\"order_no\" "
        "ParamName=\"order_no\"/></ov:Record></ov:Content>"
        "<ov:Content IsMain=\"false\"><ov:Resolver><ov:KnVolumeDataXmlResolver TableName=\"clients\" "
        "KnVolumeName=\"loomer\" FileName=\"qvd_customers\"/></ov:Resolver><ov:Record><ov:Key NickName=\"id\" "
        "ParamName=\"customer_id\"/></ov:Record></ov:Content>"
        "<ov:ActivitiVariable Name=\"v1\"><ov:Value EmptyMarco=\"M\">x</ov:Value></ov:ActivitiVariable>"
        "<ov:ActivitiVariable Name=\"v2\"><ov:Value EmptyMarco=\"N\">y</ov:Value></ov:ActivitiVariable>"
        "</ov:Creator>");
    const AddedBackCase cases[] = {
        {"the first detail", creator,
         [](CDevicesForm& form) {
             // The main content is not in this list, so index 0 is the qvd_order_lines detail. The
             // list goes from lines, clients to clients, lines and then back to lines, clients.
             RemoveAndAddBack(form.m_vecDetailTables, 0, ForgetTable<DevicesForm::CTableDetail>);
             BackInPlace(form.m_vecDetailTables);
         }},
        {"the last detail", creator,
         [](CDevicesForm& form) {
             // Index 1 is already the last of the two details, so the entry returns to its own
             // place and no BackInPlace is needed.
             RemoveAndAddBack(form.m_vecDetailTables, 1, ForgetTable<DevicesForm::CTableDetail>);
         }},
        {"a variable", creator,
         [](CDevicesForm& form) {
             RemoveAndAddBack(form.m_vecVariables, 0, ForgetValue);
             BackInPlace(form.m_vecVariables);
         }},
    };
    for (const AddedBackCase& c : cases)
        ExpectUntouchedSave(c, [&](const Edit& edit) { return CreatorSave(c.document, edit); });
}

using WfTaskAddedBack = wftask_testing::TaskDesignerTest;

TEST_F(WfTaskAddedBack, AContentTableAddedBackIsTheOneRead)
{
    const std::string scheme = "<ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>"
                               "</ov:Scheme>";
    // The first table carries a table name, search and detail attributes, a title and an excluded
    // field, while the second has just its scheme. Losing the match for the first table would drop
    // some of these from the save.
    const std::string content = Document(
        "<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData TableName=\"orders_tab\" "
        "SearchCtrlMethod=\"find\" JsonDataType=\"Object\" CommitDetail=\"false\" DisableAutoDetailLink=\"true\" "
        "ColumnCount=\"2\"><ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc><ov:Except>"
        "<ov:DelField NickName=\"remark\"/></ov:Except>" +
        scheme +
        "</ov:SingleSchemaMetaData></ov:Table>"
        "<ov:Table ListStyle=\"None\" Action=\"Detail\"><ov:SingleSchemaMetaData><ov:Scheme>"
        "<ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" FileName=\"qvd_order_lines\"/></ov:Scheme>"
        "</ov:SingleSchemaMetaData></ov:Table>");
    const AddedBackCase c{"the first table", content, [](CDevicesForm& form) {
                              RemoveAndAddBack(form.m_vecContentTables, 0, ForgetTable<DevicesForm::CTableContent>);
                              BackInPlace(form.m_vecContentTables);
                          }};
    ExpectUntouchedSave(c, [&](const Edit& edit) {
        // ExpectUntouchedSave calls this twice. The reset gives the second call a fresh document
        // object, so it cannot draw on what the first call kept from its load.
        ResetWfContentObject();
        return TaskSave(*GetWfContentObject(), c.document, edit);
    });
}

TEST_F(WfTaskAddedBack, AnEditContentTableOrVariableAddedBackIsTheOneRead)
{
    // The same resolver text stands in the business table and in the added-info content below, so
    // both have a TableName and an AutoUpdateKey that must survive the edit.
    const std::string resolver = "<ov:KnVolumeDataXmlResolver TableName=\"orders_res\" AutoUpdateKey=\"false\" "
                                 "KnVolumeName=\"loomer\" FileName=\"qvd_orders\"/>";
    const std::string process = Document(
        "<ov:FillMode>All</ov:FillMode>"
        "<ov:Table ListStyle=\"Table\" Action=\"Update\" UpdateMode=\"Merge\" IsFix=\"true\">"
        "<ov:SingleSchemaMetaData TableName=\"orders_tab\" SearchCtrlMethod=\"find\" JsonDataType=\"Object\" "
        "CommitDetail=\"false\" DisableAutoDetailLink=\"true\" ColumnCount=\"2\"><ov:TableDesc><ov:Content>订单"
        "</ov:Content></ov:TableDesc><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" "
        "FileName=\"qvd_orders\"/></ov:Scheme></ov:SingleSchemaMetaData><ov:TableResolver>" +
        resolver +
        "</ov:TableResolver></ov:Table>"
        "<ov:Table ListStyle=\"None\" Action=\"Update\" UpdateMode=\"OneRow\"><ov:SingleSchemaMetaData "
        "CommitDetail=\"true\"><ov:Scheme><ov:KnVolumeLoomerDataXml KnVolumeName=\"loomer\" "
        "FileName=\"qvd_leave\"/></ov:Scheme></ov:SingleSchemaMetaData><ov:TableResolver>"
        "<ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_leave\"/></ov:TableResolver></ov:Table>"
        "<ov:Content><ov:Resolver>" +
        resolver +
        "</ov:Resolver><ov:Record><ov:Key NickName=\"order_no\"><ov:Value EmptyMarco=\"E\">1</ov:Value></ov:Key>"
        "</ov:Record></ov:Content>"
        "<ov:Content><ov:Resolver><ov:KnVolumeDataXmlResolver KnVolumeName=\"loomer\" FileName=\"qvd_leave\"/>"
        "</ov:Resolver><ov:Record><ov:Key NickName=\"id\"><ov:Value>2</ov:Value></ov:Key></ov:Record></ov:Content>"
        "<ov:ActivitiVariable Name=\"v1\"><ov:Value EmptyMarco=\"M\">x</ov:Value></ov:ActivitiVariable>"
        "<ov:ActivitiVariable Name=\"v2\"><ov:Value>y</ov:Value></ov:ActivitiVariable>");
    const AddedBackCase cases[] = {
        {"a business table", process,
         [](CDevicesForm& form) {
             // A business table also has default values with read marks of their own. ForgetTable
             // covers the table and its keys, so the values are cleared here to make the whole
             // entry look newly added.
             RemoveAndAddBack(form.m_vecProcessTables, 0, [](DevicesForm::CTableProcess& table) {
                 ForgetTable(table);
                 for (auto& value : table.m_vecDefaultValues)
                     value.Read = -1;
             });
             BackInPlace(form.m_vecProcessTables);
         }},
        {"an added-info table", process,
         [](CDevicesForm& form) {
             // The association values correspond to the default values of a business table: they
             // carry read marks too and need clearing besides the table and its keys.
             RemoveAndAddBack(form.m_vecAddedInfoTables, 0, [](DevicesForm::CTableProcAddedInfo& table) {
                 ForgetTable(table);
                 for (auto& value : table.m_vecAssociationValues)
                     value.Read = -1;
             });
             BackInPlace(form.m_vecAddedInfoTables);
         }},
        {"a variable", process,
         [](CDevicesForm& form) {
             RemoveAndAddBack(form.m_vecVariables, 0, ForgetValue);
             BackInPlace(form.m_vecVariables);
         }},
    };
    for (const AddedBackCase& c : cases)
        ExpectUntouchedSave(c, [&](const Edit& edit) {
            // Every case runs two saves through the same shared object, so it is reset before each
            // of them, just as TaskSave resets the form.
            ResetWfProcessObject();
            return TaskSave(*GetWfProcessObject(), c.document, edit);
        });
}

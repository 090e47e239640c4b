// A run of a workflow designer keeps what it read: an entry changed, saved
// with "应用", then removed and added back as read (or a value set back)
// saves what the untouched save holds. Every save of the run starts from the
// document as read, so what an earlier save wrote is no record of what was
// read. Played on the document objects of the workflow creator, the task
// content and the task edit content over the example documents given the
// members the designers do not show (an empty-value macro, a derived kind
// of a value, a title held in one other language only).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfCreatorObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/SingleInstances.h"
#include "model/DevicesForm.h"
#include "tests/designers/workflow/WfCreatorHost.h"
#include "tests/designers/workflow/WfTaskHost.h"

using DevicesForm::CDevicesForm;
using DevicesForm::NamedValue;
using DevicesForm::NamedValueList;

namespace {

// The example with `from` replaced by `to` (which must be there).
std::string Example(const std::string& file, const std::string& from, const std::string& to)
{
    std::string text = wfcreator_testing::ExampleText(file);
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << " lacks " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

const char* const kApprover = "<ov:Value NeedParse=\"false\" SQLInject=\"true\">manager</ov:Value>";
const char* const kApproverWithAMacro =
    "<ov:Value NeedParse=\"false\" SQLInject=\"true\" EmptyMarco=\"M\">manager</ov:Value>";
const char* const kApproverOfADerivedKind =
    "<ov:Value xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"ov:UpdatingType\" "
    "NeedParse=\"false\" SQLInject=\"true\" UpdateKind=\"InsUpd\">manager</ov:Value>";

NamedValue* Named(NamedValueList& values, const wchar_t* name)
{
    for (NamedValue& value : values) {
        if (value.Name == name)
            return &value;
    }
    ADD_FAILURE() << "no value named " << CString(name).ToUtf8();
    static NamedValue none;
    return &none;
}

// The value `name` removed and added back as the user types it: the same
// settings, read from nowhere.
void RemoveAndAddBack(NamedValueList& values, const wchar_t* name, const NamedValue& typed)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->Name == name) {
            values.erase(it);
            break;
        }
    }
    NamedValue added = typed;
    added.Read = -1;
    values.push_back(added);
}

using Step = std::function<void(CDevicesForm&)>;

enum class Kind { Creator, Content, Process };

struct RunCase {
    const char* name;
    Kind kind;
    std::string document;
    // What the user does before each save of the run (the last is the OK,
    // those before it are 应用).
    std::vector<Step> steps;
};

// The variable renamed, 应用, then removed and added back as read.
std::vector<Step> VariableRenamedAppliedAndAddedBack()
{
    return {[](CDevicesForm& form) { Named(form.m_vecVariables, L"approver")->Name = L"x"; },
            [](CDevicesForm& form) {
                RemoveAndAddBack(form.m_vecVariables, L"x", NamedValue(L"approver", false, true, L"manager"));
            }};
}

// Each save of one document object of the kind over the document, after
// each step; the untouched save when there are none.
std::vector<std::string> Saves(const RunCase& c, const std::vector<Step>& steps)
{
    std::vector<std::string> saves;
    auto run = [&](DevicesForm::CXsdObject& object) {
        EXPECT_TRUE(object.Load());
        if (steps.empty())
            saves.push_back(object.Save());
        for (const Step& step : steps) {
            step(*GetDevicesForm());
            saves.push_back(object.Save());
        }
    };
    if (c.kind == Kind::Creator) {
        wfcreator_testing::HostScope scope(c.document);
        run(*GetWfCreatorObject());
        return saves;
    }
    ResetDevicesForm();
    if (c.kind == Kind::Content) {
        ResetWfContentObject();
        CWfContentObject& object = *GetWfContentObject();
        wftask_testing::Attach(object, c.document);
        object.m_strKnVolumeName = L"loomer";
        run(object);
    } else {
        ResetWfProcessObject();
        CWfProcessObject& object = *GetWfProcessObject();
        wftask_testing::Attach(object, c.document);
        object.m_strKnVolumeName = L"loomer";
        run(object);
    }
    return saves;
}

using WfRunKeepsWhatItRead = wftask_testing::TaskDesignerTest;

TEST_F(WfRunKeepsWhatItRead, ChangedAppliedAndSetBackSavesTheUntouchedSave)
{
    const std::string creatorWithAMacro = Example("qvwc_order_approval.xml", kApprover, kApproverWithAMacro);
    const std::string creatorOfADerivedKind = Example("qvwc_order_approval.xml", kApprover, kApproverOfADerivedKind);
    const std::string processWithAMacro = Example("qvwe_order_approval.xml", kApprover, kApproverWithAMacro);
    const std::string processOfADerivedKind = Example("qvwe_order_approval.xml", kApprover, kApproverOfADerivedKind);
    const std::string keyWithAMacro =
        Example("qvwe_order_approval.xml", "<ov:Value NeedParse=\"true\" SQLInject=\"true\">${order_no}</ov:Value>",
                "<ov:Value NeedParse=\"true\" SQLInject=\"true\" EmptyMarco=\"KM\">${order_no}</ov:Value>");
    const std::string defaultWithAMacro = Example("qvwe_order_approval.xml", "NickName=\"remark\">${user}",
                                                  "NickName=\"remark\" EmptyMarco=\"DM\">${user}");
    const std::string titleInEnglishOnly =
        Example("qvwr_order_approval.xml", "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\">",
                "<ov:SingleKnXmlMetaData FileName=\"qvd_orders\"><ov:TableDesc><ov:Lang Culture=\"en-US\">Orders"
                "</ov:Lang></ov:TableDesc>");

    const std::vector<RunCase> cases = {
        {"creator: a variable with an empty-value macro renamed, applied, added back", Kind::Creator, creatorWithAMacro,
         VariableRenamedAppliedAndAddedBack()},
        {"creator: a variable of a derived kind renamed, applied, added back", Kind::Creator, creatorOfADerivedKind,
         VariableRenamedAppliedAndAddedBack()},
        {"edit content: a variable with an empty-value macro renamed, applied, added back", Kind::Process,
         processWithAMacro, VariableRenamedAppliedAndAddedBack()},
        {"edit content: a variable of a derived kind renamed, applied, added back", Kind::Process,
         processOfADerivedKind, VariableRenamedAppliedAndAddedBack()},
        {"edit content: a key value changed, applied, the row added back as read",
         Kind::Process,
         keyWithAMacro,
         {[](CDevicesForm& form) {
              Named(form.m_vecAddedInfoTables.at(0).m_vecAssociationValues, L"order_no")->Value = L"${x}";
          },
          [](CDevicesForm& form) {
              RemoveAndAddBack(form.m_vecAddedInfoTables.at(0).m_vecAssociationValues, L"order_no",
                               NamedValue(L"order_no", true, true, L"${order_no}"));
          }}},
        {"edit content: a default value removed and added back as read",
         Kind::Process,
         defaultWithAMacro,
         {[](CDevicesForm& form) {
             RemoveAndAddBack(form.m_vecProcessTables.at(0).m_vecDefaultValues, L"remark",
                              NamedValue(L"remark", true, true, L"${user}"));
         }}},
        {"edit content: a default value changed, applied, added back as read",
         Kind::Process,
         defaultWithAMacro,
         {[](CDevicesForm& form) {
              Named(form.m_vecProcessTables.at(0).m_vecDefaultValues, L"remark")->Value = L"${x}";
          },
          [](CDevicesForm& form) {
              RemoveAndAddBack(form.m_vecProcessTables.at(0).m_vecDefaultValues, L"remark",
                               NamedValue(L"remark", true, true, L"${user}"));
          }}},
        {"content: a title held in another language only changed, applied, typed back",
         Kind::Content,
         titleInEnglishOnly,
         {[](CDevicesForm& form) { form.m_vecContentTables.at(0).m_strTitle = L"新标题"; },
          [](CDevicesForm& form) { form.m_vecContentTables.at(0).m_strTitle = L"Orders"; }}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> untouched = Saves(c, {});
        ASSERT_EQ(untouched.size(), 1u);
        const std::vector<std::string> saves = Saves(c, c.steps);
        ASSERT_EQ(saves.size(), c.steps.size());
        // The 应用 changed something, and the OK gives back what was read.
        if (saves.size() > 1)
            EXPECT_NE(saves.front(), untouched.front());
        EXPECT_EQ(saves.back(), untouched.front());
    }
}

// Every save of a run writes into a reading of its own: the member the
// designers do not show survives any number of 应用.
TEST_F(WfRunKeepsWhatItRead, ManySavesKeepWhatWasRead)
{
    const RunCase c{"", Kind::Process, Example("qvwe_order_approval.xml", kApprover, kApproverWithAMacro), {}};
    std::vector<Step> steps;
    for (int i = 0; i < 5; ++i) {
        steps.push_back([](CDevicesForm& form) { Named(form.m_vecVariables, L"approver")->Value = L"other"; });
        steps.push_back([](CDevicesForm& form) { Named(form.m_vecVariables, L"approver")->Value = L"manager"; });
    }
    const std::string untouched = Saves(c, {}).front();
    EXPECT_NE(untouched.find("EmptyMarco=\"M\""), std::string::npos) << untouched;
    for (const std::string& save : Saves(c, steps))
        EXPECT_NE(save.find("EmptyMarco=\"M\""), std::string::npos) << save;
    EXPECT_EQ(Saves(c, steps).back(), untouched);
}

} // namespace

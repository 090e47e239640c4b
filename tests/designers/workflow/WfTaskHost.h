#pragma once
// A recording host for the task content and edit-content designers: the
// workflow save form, the object picker, display names and metadata texts
// by id. Each callback may look at the designer while it runs.

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "designers/workflow/DlgWKFProcess.h"
#include "designers/workflow/DlgWfContent.h"
#include "designers/workflow/WfContentObject.h"
#include "designers/workflow/WfProcessObject.h"
#include "frame/HostCallbacks.h"
#include "frame/SingleInstances.h"
#include "host/HostCallbacks.h"
#include "model/XsdObject.h"
#include "platform/testing/ModalDriver.h"

namespace wftask_testing {

struct TaskHost {
    int saveResult = 1;
    int saves = 0;
    int savedKind = 0;
    std::string savedText;
    CString pickId;
    CString pickName;
    std::map<std::wstring, std::string> metadata;
    // Runs inside the get-name callback, that is while a document loads.
    std::function<void()> onName;
};

inline TaskHost* g_host = nullptr;

inline int Save(CWnd*, HostContext, HostValue, const std::string& xml, CString& error, int* kind)
{
    ++g_host->saves;
    g_host->savedKind = kind ? *kind : 0;
    if (g_host->saveResult > 0)
        g_host->savedText = xml;
    if (g_host->saveResult < 0)
        error = L"资源库只读，不能保存。";
    return g_host->saveResult;
}

// Answers as the reference host: id, display name, kind text.
inline bool Pick(CWnd*, HostContext, int, const CString&, CString& id, CString& name, CString& extra)
{
    if (g_host->pickId.IsEmpty())
        return false;
    host::AnswerPick(g_host->pickId, g_host->pickName, id, name, extra);
    return true;
}

inline bool Name(HostContext, const CString& id, CString& name)
{
    if (g_host->onName)
        g_host->onName();
    name = L"名称 " + id;
    return true;
}

inline bool Fetch(HostContext, const CString& id, std::string& xml, CString&)
{
    const auto found = g_host->metadata.find(id.str());
    if (found == g_host->metadata.end())
        return false;
    xml = found->second;
    return true;
}

// The example repository's table-metadata document of that id.
inline std::string ExampleMetadata(const std::string& id)
{
    std::ifstream in(std::string(LOOMER_EXAMPLES_DIR) + "/" + id + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A metadata document of two fields; the second has only a per-culture
// display name.
inline std::string TwoFieldMetadata()
{
    return "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table TableName=\"t_leave\">"
           "<ov:TableDesc><ov:Content>请假</ov:Content></ov:TableDesc>"
           "<ov:Field DataType=\"string\" IsKey=\"true\"><ov:FieldName>id</ov:FieldName><ov:NickName>id</ov:NickName>"
           "<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>"
           "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/></ov:Field>"
           "<ov:Field DataType=\"string\"><ov:FieldName>days</ov:FieldName><ov:NickName>days</ov:NickName>"
           "<ov:DisplayName><ov:Lang Culture=\"en\">Days</ov:Lang></ov:DisplayName>"
           "<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/></ov:Field>"
           "</ov:Table></ov:Orvex>";
}

// A metadata document whose fields a and b are both shown as 名称.
inline std::string TwinFieldMetadata()
{
    return "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table TableName=\"twins\">"
           "<ov:TableDesc><ov:Content>双名</ov:Content></ov:TableDesc>"
           "<ov:Field DataType=\"int\" IsKey=\"true\"><ov:FieldName>id</ov:FieldName><ov:NickName>id</ov:NickName>"
           "<ov:DisplayName><ov:Content>编号</ov:Content></ov:DisplayName>"
           "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/></ov:Field>"
           "<ov:Field DataType=\"string\"><ov:FieldName>a</ov:FieldName><ov:NickName>a</ov:NickName>"
           "<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>"
           "<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/></ov:Field>"
           "<ov:Field DataType=\"string\"><ov:FieldName>b</ov:FieldName><ov:NickName>b</ov:NickName>"
           "<ov:DisplayName><ov:Content>名称</ov:Content></ov:DisplayName>"
           "<ov:Control Control=\"Text\" Order=\"30\" DefaultShow=\"All\"/></ov:Field>"
           "</ov:Table></ov:Orvex>";
}

using Replacements = std::vector<std::pair<std::string, std::string>>;

// What a user does in a designer (with the driver, for the dialogs it
// opens), and the changes that makes to the untouched save.
using Edit = std::function<void(platform::testing::ModalDriver&, platform::testing::DialogDriver&)>;
struct EditCase {
    const char* name;
    Edit edit;
    Replacements changes;
};

// An untouched save with the changes an edit should make: each pair's first
// text and its second change places, or the first becomes the second where
// the second is not there.
inline std::string Replaced(std::string text, const Replacements& replacements)
{
    for (const auto& [from, to] : replacements) {
        const size_t at = text.find(from);
        if (at == std::string::npos)
            continue;
        const size_t other = text.find(to);
        if (other == std::string::npos) {
            text.replace(at, from.size(), to);
        } else if (other > at) {
            text.replace(other, to.size(), from);
            text.replace(at, from.size(), to);
        } else {
            text.replace(at, from.size(), to);
            text.replace(other, to.size(), from);
        }
    }
    return text;
}

// Installs the host's callbacks and text in a document object.
inline void Attach(DevicesForm::CXsdObject& document, const std::string& text = std::string())
{
    document.m_pfnSave = DevicesForm::ToHostProc(&Save);
    document.m_pfnPickObject = DevicesForm::ToHostProc(&Pick);
    document.m_pfnGetObjectName = DevicesForm::ToHostProc(&Name);
    document.m_pfnFetchMetadata = DevicesForm::ToHostProc(&Fetch);
    document.m_strXml = text;
}

// A fresh host for one test; the form model and the document objects are
// dropped before and after.
class TaskHostTest : public ::testing::Test {
protected:
    void SetUp() override { g_host = &host; }
    void TearDown() override { g_host = nullptr; }

    TaskHost host;
};

// Fields a table's metadata adds and settings it gives anew, which the
// designers do not edit, and parts of them as written.
inline const char kAdjustments[] =
    "<ov:Add><ov:AddField FieldName=\"total\" DataType=\"money\" Control=\"Text\" Order=\"9\" Kind=\"Calc\">"
    "<ov:DisplayName><ov:Content>合计</ov:Content></ov:DisplayName><ov:Layout Layout=\"PerLine\"/></ov:AddField>"
    "</ov:Add><ov:Override><ov:Field NickName=\"remark\"><ov:DisplayName><ov:Content>说明</ov:Content>"
    "</ov:DisplayName></ov:Field></ov:Override>";
inline const char* const kAdjustmentsWritten[] = {"<ov:AddField FieldName=\"total\" DataType=\"money\"",
                                                  "<ov:Content>合计</ov:Content>", "<ov:Field NickName=\"remark\">",
                                                  "<ov:Content>说明</ov:Content>"};

// A fresh host holding the example orders metadata and a two-field leave
// metadata, with no process document object or form model left from
// another test.
class ProcessHostTest : public TaskHostTest {
protected:
    void SetUp() override
    {
        TaskHostTest::SetUp();
        ResetWfProcessObject();
        ResetDevicesForm();
        host.metadata[L"qvd_orders"] = ExampleMetadata("qvd_orders");
        host.metadata[L"qvd_leave"] = TwoFieldMetadata();
    }
    void TearDown() override
    {
        ResetWfProcessObject();
        ResetDevicesForm();
        TaskHostTest::TearDown();
    }
};

// A fresh host as ProcessHostTest gives it, also holding the example order
// lines metadata, with no content document object left from another test;
// either task designer runs on a text as its entry point runs it, the
// test's driver doing what the user does.
class TaskDesignerTest : public ProcessHostTest {
protected:
    void SetUp() override
    {
        ProcessHostTest::SetUp();
        ResetWfContentObject();
        host.metadata[L"qvd_order_lines"] = ExampleMetadata("qvd_order_lines");
    }
    void TearDown() override
    {
        ResetWfContentObject();
        ProcessHostTest::TearDown();
    }

    int RunProcess(const std::string& text) { return Run<CDlgWKFProcess>(*GetWfProcessObject(), text); }
    int RunContent(const std::string& text) { return Run<CDlgWfContent>(*GetWfContentObject(), text); }

private:
    template <class Dialog, class Document> static int Run(Document& document, const std::string& text)
    {
        Attach(document, text);
        document.m_strKnVolumeName = L"loomer";
        Dialog dialog;
        dialog.SetTitle(L"修改 审批");
        return dialog.DoModal();
    }
};

} // namespace wftask_testing

#pragma once
// A recording host for the workflow-creator designer: metadata documents
// from the example repository, display names, connections, a picker that
// answers from a queue and a save that keeps what it was handed.

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "designers/workflow/WfCreatorObject.h"
#include "frame/HostCallbacks.h"
#include "frame/HostRecord.h"
#include "frame/OVArrayT.h"
#include "frame/SingleInstances.h"
#include "host/HostCallbacks.h"
#include "model/DevicesForm.h"

namespace wfcreator_testing {

inline std::string ExampleText(const std::string& file)
{
    std::ifstream in(std::string(LOOMER_EXAMPLES_DIR) + "/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct FakeHost {
    std::map<std::wstring, std::string> metadata{{L"qvd_orders", ExampleText("qvd_orders.xml")},
                                                 {L"qvd_order_lines", ExampleText("qvd_order_lines.xml")},
                                                 {L"qvd_customers", ExampleText("qvd_customers.xml")}};
    std::vector<std::pair<std::wstring, std::wstring>> connections{{L"demo", L"演示"}, {L"bdcX", L"X"}};
    bool connectionsFail = false;
    std::deque<std::pair<std::wstring, std::wstring>> picks; // answered in order; none: cancelled
    int saveResult = 1;
    int saves = 0;
    int savedKind = 0;
    std::string savedText;
    int fetches = 0; // metadata texts handed out
};

inline FakeHost* g_host = nullptr;

inline bool Fetch(HostContext, const CString& id, std::string& xml, CString& error)
{
    ++g_host->fetches;
    const auto found = g_host->metadata.find(id.str());
    if (found == g_host->metadata.end()) {
        error = L"主机找不到";
        return false;
    }
    xml = found->second;
    return true;
}

inline bool Name(HostContext, const CString& id, CString& name)
{
    name = L"名称 " + id;
    return true;
}

// Answers as the reference host: id, display name, kind text.
inline bool Pick(CWnd*, HostContext, int, const CString&, CString& id, CString& name, CString& extra)
{
    if (g_host->picks.empty())
        return false;
    host::AnswerPick(CString(g_host->picks.front().first), CString(g_host->picks.front().second), id, name, extra);
    g_host->picks.pop_front();
    return true;
}

inline bool Connections(HostContext, COVArrayT& list, CString& error, bool*)
{
    if (g_host->connectionsFail) {
        error = L"连接不可用";
        return false;
    }
    for (const auto& [name, caption] : g_host->connections)
        list.Add(new CDataConnectionInfo(CString(name), CString(caption)));
    return true;
}

inline int Save(CWnd*, HostContext, HostValue, const std::string& xml, CString& error, int* kind)
{
    ++g_host->saves;
    g_host->savedKind = kind ? *kind : 0;
    g_host->savedText = xml;
    if (g_host->saveResult < 0)
        error = L"主机拒绝保存";
    return g_host->saveResult;
}

// Installs the fake host in a fresh workflow-creator object holding `text`,
// as the entry point does, with the owner prefix "loomer".
struct HostScope {
    explicit HostScope(const std::string& text = std::string())
    {
        g_host = &host;
        ResetWfCreatorObject();
        ResetDevicesForm();
        CWfCreatorObject& object = *GetWfCreatorObject();
        object.m_pHostContext = &host;
        object.m_pfnFetchMetadata = DevicesForm::ToHostProc(&Fetch);
        object.m_pfnGetObjectName = DevicesForm::ToHostProc(&Name);
        object.m_pfnPickObject = DevicesForm::ToHostProc(&Pick);
        object.m_pfnListDataConnections = DevicesForm::ToHostProc(&Connections);
        object.m_pfnSave = DevicesForm::ToHostProc(&Save);
        object.m_strXml = text;
        object.m_strKnVolumeName = L"loomer";
        object.m_strRegName = L"loomer___qvwc_test";
    }
    ~HostScope()
    {
        ResetWfCreatorObject();
        ResetDevicesForm();
        g_host = nullptr;
    }
    FakeHost host;
};

} // namespace wfcreator_testing

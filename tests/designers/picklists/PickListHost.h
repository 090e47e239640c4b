#pragma once
// A recording host for the pick-list designers: every callback keeps what
// it was given and answers from what the test set.

#include <string>
#include <vector>

#include "MetadataXml.h"
#include "frame/EntryPoints.h"
#include "frame/HostRecord.h"
#include "frame/OVArrayT.h"
#include "host/HostCallbacks.h"

namespace picklists_testing {

struct FakeHost {
    // Save.
    int saveResult = 1;
    int saves = 0;
    CString savedId;
    std::string savedText;
    // What the save callback leaves in the text it was handed (empty: as given).
    std::string hostRewrite;
    // Pick object.
    CString pickId;
    CString pickName;
    int pickMask = 0;
    int picks = 0;
    // Data-view columns, metadata, connections.
    std::vector<std::wstring> columns;
    std::string metadata;
    // The fetch succeeds with an empty text.
    bool fetchSucceedsEmpty = false;
    std::vector<std::pair<std::wstring, std::wstring>> connections{{L"bdcMain", L"主连接"}, {L"bdcOther", L"其他"}};
};

inline FakeHost* g_host = nullptr;

inline int Save(CWnd*, HostContext, HostValue, const CString& id, std::string& xml, CString& error)
{
    ++g_host->saves;
    g_host->savedId = id;
    g_host->savedText = xml;
    if (!g_host->hostRewrite.empty())
        xml = g_host->hostRewrite;
    if (g_host->saveResult < 0)
        error = L"主机拒绝保存";
    return g_host->saveResult;
}

// Answers as the reference host: id, display name, kind text.
inline bool Pick(CWnd*, HostContext, int mask, const CString&, CString& id, CString& name, CString& extra)
{
    ++g_host->picks;
    g_host->pickMask = mask;
    if (g_host->pickId.IsEmpty())
        return false;
    host::AnswerPick(g_host->pickId, g_host->pickName, id, name, extra);
    return true;
}

inline bool Name(HostContext, const CString& id, CString& name)
{
    name = L"名称 " + id;
    return true;
}

inline bool Columns(HostContext, const CString&, CStringArray& columns)
{
    for (const std::wstring& column : g_host->columns)
        columns.Add(CString(column));
    return !g_host->columns.empty();
}

inline bool Fetch(HostContext, const CString&, std::string& xml, CString& error)
{
    if (g_host->metadata.empty() && !g_host->fetchSucceedsEmpty) {
        error = L"没有元数据";
        return false;
    }
    xml = g_host->metadata;
    return true;
}

inline bool Connections(HostContext, COVArrayT& list, CString&, bool*)
{
    for (const auto& [name, caption] : g_host->connections)
        list.Add(new CDataConnectionInfo(CString(name), CString(caption)));
    return true;
}

// Installs itself as the host for its lifetime.
class HostScope {
public:
    HostScope() { g_host = &host; }
    ~HostScope() { g_host = nullptr; }
    FakeHost host;
};

inline HostContext Context()
{
    return g_host;
}

inline int RunCodeTableEntryPoint(const std::string& text, const CString& volume = L"V",
                                  const CString& codeTableName = L"N", bool alwaysSendId = false)
{
    return ShowDesignCodeTableDlg(L"订单", text, Context(), nullptr, Save, Connections, nullptr, Pick, Name, Columns,
                                  Fetch, volume, codeTableName, alwaysSendId);
}

inline std::string CodeTableDocument(const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" "
           "version=\"1.0\">" +
           children + "</ov:Orvex>";
}

inline std::string MetadataDocument()
{
    return metadata_xml::DocumentXml(metadata_xml::FieldXml("no").Caption("订单号"));
}

} // namespace picklists_testing

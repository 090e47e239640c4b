#pragma once
// A recording host for the module designer's dialogs: its callbacks,
// reached through the host context, keep what they were given and answer
// from what the test set. Run runs ShowModuleDlg on it.

#include <string>
#include <utility>
#include <vector>

#include "frame/EntryPoints.h"
#include "frame/HostRecord.h"
#include "frame/OVArrayT.h"
#include "host/HostCallbacks.h"

namespace module_testing {

struct DesignerHost {
    int saveResult = 1;
    int saves = 0;
    std::string savedText;
    std::vector<std::pair<std::wstring, std::wstring>> connections{{L"demo", L"演示库"}, {L"erp", L"业务库"}};
    // Pick object: an empty id declines.
    CString pickId;
    CString pickName;
    int pickKind = 0;
    CString pickCurrent;
    // Fetch metadata: false without a text.
    std::string metadata;

    static DesignerHost& Of(HostContext context) { return *static_cast<DesignerHost*>(context); }

    static int Save(CWnd*, HostContext context, HostValue, const std::string& xml, CString& error)
    {
        DesignerHost& host = Of(context);
        ++host.saves;
        host.savedText = xml;
        if (host.saveResult < 0)
            error = L"资源库只读，不能保存。";
        return host.saveResult;
    }

    static bool ListConnections(HostContext context, COVArrayT& list, CString&, bool*)
    {
        for (const auto& [name, caption] : Of(context).connections)
            list.Add(new CDataConnectionInfo(CString(name), CString(caption)));
        return !Of(context).connections.empty();
    }

    // Answers as the reference host: id, display name, kind text.
    static bool Pick(CWnd*, HostContext context, int kind, const CString& current, CString& id, CString& name,
                     CString& extra)
    {
        DesignerHost& self = Of(context);
        self.pickKind = kind;
        self.pickCurrent = current;
        if (self.pickId.IsEmpty())
            return false;
        host::AnswerPick(self.pickId, self.pickName, id, name, extra);
        return true;
    }

    static bool Fetch(HostContext context, const CString&, std::string& xml, CString& error)
    {
        DesignerHost& host = Of(context);
        if (host.metadata.empty()) {
            error = L"主机的文字";
            return false;
        }
        xml = host.metadata;
        return true;
    }

    int Run(const CString& name, const std::string& text)
    {
        return ShowModuleDlg(name, text, this, nullptr, Save, ListConnections, nullptr, nullptr, Pick, nullptr, Fetch,
                             nullptr, L"loomer");
    }
};

} // namespace module_testing

#pragma once
// A host for the module document object: table-metadata documents and
// display names by id, served through the object's callbacks with the host
// itself as the host context, and what was asked of it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "designers/module/ModuleObject.h"
#include "frame/HostCallbacks.h"
#include "model/DevicesForm.h"

namespace module_testing {

struct ModuleHost {
    std::map<std::wstring, std::string> metadata; // id -> document text
    std::map<std::wstring, std::wstring> names;   // id -> display name
    std::vector<std::wstring> fetched;
    std::vector<std::wstring> looked;

    static ModuleHost& Of(HostContext context) { return *static_cast<ModuleHost*>(context); }

    static bool Fetch(HostContext context, const CString& id, std::string& xml, CString& error)
    {
        ModuleHost& host = Of(context);
        host.fetched.push_back(id.str());
        const auto found = host.metadata.find(id.str());
        if (found == host.metadata.end()) {
            error = L"没有元数据";
            return false;
        }
        xml = found->second;
        return true;
    }

    // Answers false for an unknown id, yet leaves a text behind: the object
    // must take what the host wrote.
    static bool Name(HostContext context, const CString& id, CString& name)
    {
        ModuleHost& host = Of(context);
        host.looked.push_back(id.str());
        const auto found = host.names.find(id.str());
        if (found == host.names.end()) {
            name = L"?";
            return false;
        }
        name = CString(found->second);
        return true;
    }

    // Wires the object to this host and to `form`.
    void Attach(CModuleObject& object, DevicesForm::CDevicesForm& form)
    {
        object.SetForm(&form);
        object.m_pHostContext = this;
        object.m_pfnFetchMetadata = DevicesForm::ToHostProc(&ModuleHost::Fetch);
        object.m_pfnGetObjectName = DevicesForm::ToHostProc(&ModuleHost::Name);
    }
};

// A table-metadata document whose fields are given as (nick name, display
// name); an empty display name gives a field whose ov:DisplayName holds
// languages only.
inline std::string MetadataText(const std::string& table,
                                const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table TableName=\"" +
                       table + "\"><ov:TableDesc><ov:Content>" + table + "</ov:Content></ov:TableDesc>";
    int order = 10;
    for (const auto& [nick, display] : fields) {
        const std::string name = display.empty()
                                     ? "<ov:DisplayName><ov:Lang Culture=\"en\">x</ov:Lang></ov:DisplayName>"
                                     : "<ov:DisplayName><ov:Content>" + display + "</ov:Content></ov:DisplayName>";
        text += "<ov:Field DataType=\"int\"><ov:FieldName>col_" + nick + "</ov:FieldName><ov:NickName>" + nick +
                "</ov:NickName>" + name + "<ov:Control Control=\"Text\" Order=\"" + std::to_string(order) +
                "\" DefaultShow=\"All\"/></ov:Field>";
        order += 10;
    }
    return text + "</ov:Table></ov:Orvex>";
}

// The document opened into `form` as the designer opens it (every part of
// it one the designer implements), `edit` (if any) applied to the form, and
// saved.
inline std::string OpenedAndSaved(ModuleHost& host, DevicesForm::CDevicesForm& form, const std::string& text,
                                  const std::function<void(DevicesForm::CDevicesForm&)>& edit)
{
    CModuleObject object;
    host.Attach(object, form);
    object.m_strXml = text;
    EXPECT_TRUE(object.Load()) << text;
    EXPECT_FALSE(object.m_bUnsupportedNodes) << text;
    if (edit)
        edit(form);
    return object.Save();
}

// `text` with the first element that starts with `open` (up to the first
// `close` after it) replaced by `to`.
inline std::string ReplacedElement(std::string text, const std::string& open, const std::string& close,
                                   const std::string& to)
{
    const size_t at = text.find(open);
    const size_t end = at == std::string::npos ? at : text.find(close, at);
    EXPECT_NE(end, std::string::npos) << open;
    if (end != std::string::npos)
        text.replace(at, end + close.size() - at, to);
    return text;
}

// The form as the document object saves it, read back into a new form of
// the same volume (without a host: names stay as stored, no fields).
inline DevicesForm::CDevicesForm SavedAndReopened(DevicesForm::CDevicesForm& form)
{
    CModuleObject saving;
    saving.SetForm(&form);
    const std::string text = saving.Save();
    DevicesForm::CDevicesForm reopened;
    reopened.m_strKnVolumeName = form.m_strKnVolumeName;
    CModuleObject reading;
    reading.SetForm(&reopened);
    reading.m_strXml = text;
    EXPECT_TRUE(reading.Load()) << text;
    EXPECT_FALSE(reading.m_bUnsupportedNodes) << text;
    return reopened;
}

} // namespace module_testing

#pragma once
// Builds an easy-search document over a table-metadata document without a
// window: a standard tree when the metadata has a tree setting, else a
// list. The constructor does the work; the result says what came of it.

#include <string>

#include "frame/HostCallbacks.h"

struct soap;

namespace OVEasySearch {
class _ov__Orvex;
}

class CEasySearchAutoCreator {
public:
    CEasySearchAutoCreator(const CString& contextName, const CString& metadataId, HostContext context,
                           FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& name);
    ~CEasySearchAutoCreator();
    CEasySearchAutoCreator(const CEasySearchAutoCreator&) = delete;
    CEasySearchAutoCreator& operator=(const CEasySearchAutoCreator&) = delete;

    // 1 when the document was written, else 0 (also when the metadata
    // could not be fetched or read).
    int GetResult() const { return m_nResult; }
    std::string GetXml() const { return m_strXml; }

private:
    // Fetches the metadata through the host and tells whether it has a tree
    // setting. False, and nothing is built, when the host has no fetch
    // callback, refuses, or hands over a text that is not table metadata.
    bool FetchMetadata(bool& tree) const;
    bool Build(bool tree);

    struct soap* m_pSoap = nullptr;
    OVEasySearch::_ov__Orvex* m_pRoot = nullptr;
    CString m_strContextName;
    CString m_strMetadataId;
    HostContext m_pHostContext = nullptr;
    FetchMetadataXmlProc m_pfnFetchMetadata = nullptr;
    CString m_strVolumeName;
    CString m_strName;
    int m_nResult = 0;
    std::string m_strXml;
};

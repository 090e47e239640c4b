#pragma once
// Builds a code-table document for a table-metadata document ("qvd_") or a
// data view ("bdv_") without a window: the constructor does the work, the
// result says what came of it. An id of any other kind builds nothing (the
// result stays -1).

#include <string>

#include "platform/core/CString.h"

struct soap;

namespace OVCodeTable {
class _ov__Orvex;
}

class CCodeTableAutoCreator {
public:
    CCodeTableAutoCreator(const CString& objectId, const CString& volumeName, const CString& codeTableName);
    ~CCodeTableAutoCreator();
    CCodeTableAutoCreator(const CCodeTableAutoCreator&) = delete;
    CCodeTableAutoCreator& operator=(const CCodeTableAutoCreator&) = delete;

    // -1 nothing written (out of memory), 0 writing failed, 1 text ready.
    int GetResult() const { return m_nResult; }
    std::string GetXml() const { return m_strXml; }

private:
    bool InitDocument();
    bool Build();

    struct soap* m_pSoap = nullptr;
    OVCodeTable::_ov__Orvex* m_pRoot = nullptr;
    CString m_strObjectId;
    CString m_strVolumeName;
    CString m_strCodeTableName;
    int m_nResult = -1;
    std::string m_strXml;
};

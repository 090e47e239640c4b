/*
 * Produces the text of a new code table in one pass, started by the constructor. InitDocument
 * makes the context and an empty root, Build fills the root according to the kind of the source
 * id, and WriteCodeTableText serialises it. The tree lives in the context, which the destructor
 * deletes, while the text is a separate string.
 */
#include "designers/picklists/CodeTableAutoCreator.h"

#include "OVCodeTableH.h"
#include "designers/picklists/CodeTableDocument.h"
#include "frame/PickListDesigners.h"
#include "frame/TextFunctions.h"
#include "schema/SoapContext.h"

CCodeTableAutoCreator::CCodeTableAutoCreator(const CString& objectId, const CString& volumeName,
                                             const CString& codeTableName)
    : m_strObjectId(objectId), m_strVolumeName(volumeName), m_strCodeTableName(codeTableName)
{
    // Leaving here keeps m_nResult at -1, so a source of the wrong kind and a failed allocation
    // look the same to a caller.
    if (!InitDocument() || !Build())
        return;
    m_nResult = WriteCodeTableText(m_pSoap, m_pRoot, m_strXml) ? 1 : 0;
    if (m_nResult != 1)
        m_strXml.clear();
}

CCodeTableAutoCreator::~CCodeTableAutoCreator()
{
    if (m_pSoap)
        loomer::schema::DeleteContext(m_pSoap);
}

bool CCodeTableAutoCreator::InitDocument()
{
    m_pSoap = loomer::schema::NewContext();
    if (!m_pSoap)
        return false;
    m_pRoot = NewCodeTableRoot(m_pSoap);
    return m_pRoot != nullptr;
}

bool CCodeTableAutoCreator::Build()
{
    int kind = -1;
    switch (DocumentKindFromId(m_strObjectId)) {
    case DocumentKindTableMetadata:
        kind = CodeTableOnMetadata;
        break;
    case DocumentKindDataView:
        kind = CodeTableOnDataView;
        break;
    default:
        return false; // no code table over anything else: nothing is built
    }
    if (!EnsureCodeTableKind(m_pSoap, m_pRoot, kind))
        return false;
    ApplyCodeTableNames(m_pSoap, m_pRoot, m_strVolumeName, m_strCodeTableName);
    // At most one of the two lookups succeeds, as both test the kind of the same first child.
    if (auto* metadata = MetadataCodeTable(m_pRoot))
        metadata->FileName = m_strObjectId.str();
    if (auto* dataView = DataViewCodeTable(m_pRoot))
        dataView->FileName = m_strObjectId.str();
    return true;
}

int CreateCodeTableText(const CString& objectId, const CString& volumeName, const CString& codeTableName,
                        std::string& out)
{
    const CCodeTableAutoCreator creator(objectId, volumeName, codeTableName);
    // Both -1 and 0 come back as 0, and `out` then keeps what the caller had in it.
    if (creator.GetResult() != 1)
        return 0;
    out = creator.GetXml();
    return 1;
}

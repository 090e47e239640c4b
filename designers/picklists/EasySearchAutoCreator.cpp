/*
 * Builds an easy-search document entirely in the constructor: it fetches the metadata, learns
 * whether that holds a tree setting, fills the gSOAP objects and serialises them to a string. Each
 * step runs only when the one before it succeeded, and the result turns 1 only after the write.
 * The objects live on one gSOAP context, held until the destructor. CreateEasySearchText wraps the
 * run for callers who want only the text.
 */
#include "designers/picklists/EasySearchAutoCreator.h"

#include <cstdio>

#include "OVEasySearchH.h"
#include "designers/picklists/CodeTableDocument.h"
#include "designers/picklists/MetadataFields.h"
#include "frame/PickListDesigners.h"
#include "schema/SoapContext.h"

using namespace OVEasySearch;

CEasySearchAutoCreator::CEasySearchAutoCreator(const CString& contextName, const CString& metadataId,
                                               HostContext context, FetchMetadataXmlProc fetchMetadata,
                                               const CString& volumeName, const CString& name)
    : m_strContextName(contextName), m_strMetadataId(metadataId), m_pHostContext(context),
      m_pfnFetchMetadata(fetchMetadata), m_strVolumeName(volumeName), m_strName(name)
{
    m_pSoap = loomer::schema::NewContext();
    if (!m_pSoap)
        return;
    m_pRoot = soap_new__ov__Orvex(m_pSoap);
    if (!m_pRoot)
        return;
    m_pRoot->version = L"1.0";
    bool tree = false;
    if (!FetchMetadata(tree) || !Build(tree))
        return;
    const int rc = loomer::schema::WriteToString(m_pSoap, m_strXml,
                                                 [this](struct soap* s) { return soap_write__ov__Orvex(s, m_pRoot); });
    if (rc != SOAP_OK) {
        std::fputs("Error writing xml.\n", stderr);
        loomer::schema::PrintFault(m_pSoap);
        // Drops whatever was written before the failure, so GetXml does not hand out half a
        // document.
        m_strXml.clear();
        return;
    }
    m_nResult = 1;
}

CEasySearchAutoCreator::~CEasySearchAutoCreator()
{
    // The root and its entries were allocated on this context, so m_pRoot must not be used after
    // this.
    if (m_pSoap)
        loomer::schema::DeleteContext(m_pSoap);
}

bool CEasySearchAutoCreator::FetchMetadata(bool& tree) const
{
    if (!m_pfnFetchMetadata)
        return false;
    std::string text;
    CString error;
    if (!m_pfnFetchMetadata(m_pHostContext, m_strMetadataId, text, error))
        return false;
    return ReadMetadataTree(text, tree);
}

bool CEasySearchAutoCreator::Build(bool tree)
{
    __ov__union_Orvex* entries = soap_new___ov__union_Orvex(m_pSoap, 1);
    if (!entries)
        return false;
    ov__KnVolumeEasySearchType* search = nullptr;
    // Both kinds share a base type, so the members below are filled once for either. The selector
    // must match the union member set beside it, because the serialiser chooses the member by it.
    if (tree) {
        _ov__KnVolumeTreeEasySearch* treeSearch = soap_new__ov__KnVolumeTreeEasySearch(m_pSoap);
        entries[0].__union_Orvex = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeTreeEasySearch;
        entries[0].union_Orvex.KnVolumeTreeEasySearch = treeSearch;
        search = treeSearch;
    } else {
        search = soap_new_ov__KnVolumeEasySearchType(m_pSoap);
        entries[0].__union_Orvex = SOAP_UNION_OVEasySearch__ov__union_Orvex_KnVolumeEasySearch;
        entries[0].union_Orvex.KnVolumeEasySearch = search;
    }
    // Catches a failed allocation in either branch before the entries are attached, so the root
    // never points at an entry without its object.
    if (!search)
        return false;
    m_pRoot->__union_Orvex = entries;
    m_pRoot->__size_Orvex = 1;

    // KnVolumeName is a required attribute: with no owner prefix it is
    // written empty.
    search->KnVolumeName = m_strVolumeName.str();
    if (!m_strName.IsEmpty())
        search->RegName = RegisteredName(m_strVolumeName, m_strName, L"___qves_");
    search->CreateDate = soap_new_std__wstring(m_pSoap);
    if (search->CreateDate)
        *search->CreateDate = TodayText();
    search->Author = soap_new_std__wstring(m_pSoap);
    if (search->Author)
        *search->Author = kDesignerAuthor;
    // A null Context is left out of the document. With an owner prefix the name goes through
    // RegisteredName with ___bdc; without one it is stored as given.
    search->Context = nullptr;
    if (!m_strContextName.IsEmpty()) {
        search->Context = soap_new_std__wstring(m_pSoap);
        if (search->Context)
            *search->Context = m_strVolumeName.IsEmpty() ? m_strContextName.str()
                                                         : RegisteredName(m_strVolumeName, m_strContextName, L"___bdc");
    }
    search->FileName = m_strMetadataId.str();
    return true;
}

int CreateEasySearchText(const CString& contextName, const CString& metadataId, HostContext context,
                         FetchMetadataXmlProc fetchMetadata, const CString& volumeName, const CString& name,
                         std::string& out)
{
    const CEasySearchAutoCreator creator(contextName, metadataId, context, fetchMetadata, volumeName, name);
    // On failure the caller's text stays untouched.
    if (creator.GetResult() != 1)
        return 0;
    out = creator.GetXml();
    return 1;
}

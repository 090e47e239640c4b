#include "frame/SingleInstances.h"

#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "frame/SingleInstance.h"

namespace {
CSingleInstance<CDataXmlContext> s_dataXmlContext;
CSingleInstance<CDataXml> s_dataXml;
} // namespace

CDataXmlContext* GetDataXmlContext()
{
    return s_dataXmlContext.Get();
}

bool IsDataXmlContextBuilt()
{
    return s_dataXmlContext.IsBuilt();
}

CDataXml* GetDataXml()
{
    // The document object takes the working context's document: the context
    // comes first.
    GetDataXmlContext();
    return s_dataXml.Get();
}

void ResetDataXml()
{
    s_dataXml.Reset();
}

bool IsDataXmlBuilt()
{
    return s_dataXml.IsBuilt();
}

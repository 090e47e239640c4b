#include "designers/module/ModuleObject.h"

// The save path writes the model into the tree; until it does, the document
// goes back as it came.
std::string CModuleObject::Save()
{
    return m_strXml;
}

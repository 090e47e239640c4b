#pragma once
// A working context, a document object on it and a form model, fresh for
// each test, with small builders of table-metadata documents.

#include <string>

#include "MetadataXml.h"
#include "OVDataXmlH.h"
#include "designers/metadata/DataXml.h"
#include "designers/metadata/DataXmlContext.h"
#include "model/DevicesForm.h"

namespace metadata_testing {

// The identifiers and caption every test field carries, then `children`
// (which hold the control, if any).
inline std::string Field(const std::string& attributes, const std::string& children, const std::string& name = "f")
{
    return metadata_xml::FieldXml(name).Attributes(attributes).NoControl().AfterControl(children);
}

inline std::string Control(const std::string& kind = "Text", const std::string& show = "All")
{
    return "<ov:Control Control=\"" + kind + "\" Order=\"10\" DefaultShow=\"" + show + "\"/>";
}

inline std::string Document(const std::string& fields, const std::string& afterTable = "")
{
    return metadata_xml::DocumentXml(fields).NameField("no").AfterTable(afterTable);
}

class MetadataDocument {
public:
    MetadataDocument() : document(context)
    {
        form.m_strKnVolumeName = L"demo";
        document.SetForm(&form);
    }

    // What a run does with a stored text: the context reads it, then the
    // document object fills the model.
    bool Open(const std::string& text)
    {
        const bool read = context.LoadXml(text);
        document.m_strXml = text;
        return document.Load() && read;
    }

    DevicesForm::CFieldItem& FieldAt(size_t index) { return form.m_MainTable.m_Meta.m_vecFields.at(index); }
    OVDataXml::_ov__Field& ElementAt(size_t index) { return *context.GetTable()->Field.at(index); }

    CDataXmlContext context;
    CDataXml document;
    DevicesForm::CDevicesForm form;
};

} // namespace metadata_testing

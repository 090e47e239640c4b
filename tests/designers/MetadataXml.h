#pragma once
// The one builder of table-metadata document text for tests: a field with
// its identifiers, caption and control, and the document around fields.
// Each fixture's shorthand is a line over these.

#include <string>

namespace metadata_xml {

class FieldXml {
public:
    explicit FieldXml(std::string name) : m_name(std::move(name)) {}

    FieldXml& Nick(std::string nick)
    {
        m_nick = std::move(nick);
        return *this;
    }
    FieldXml& Caption(std::string caption)
    {
        m_caption = std::move(caption);
        m_captionSet = true;
        return *this;
    }
    // A caption held for one language only.
    FieldXml& LanguageCaption(const std::string& culture, const std::string& caption)
    {
        m_languageCaption = "<ov:Lang Culture=\"" + culture + "\">" + caption + "</ov:Lang>";
        return *this;
    }
    // A caption element without any language text.
    FieldXml& EmptyCaption()
    {
        m_emptyCaption = true;
        return *this;
    }
    FieldXml& Attributes(std::string attributes)
    {
        m_attributes = std::move(attributes);
        return *this;
    }
    FieldXml& DataType(const std::string& type) { return Attributes("DataType=\"" + type + "\""); }
    FieldXml& Control(const std::string& kind, const std::string& show = "All", const std::string& order = "10")
    {
        m_control = "<ov:Control Control=\"" + kind + "\" Order=\"" + order + "\" DefaultShow=\"" + show + "\"/>";
        return *this;
    }
    // The caller writes the control (or none) in its own children.
    FieldXml& NoControl()
    {
        m_control.clear();
        return *this;
    }
    FieldXml& BeforeControl(std::string children)
    {
        m_beforeControl = std::move(children);
        return *this;
    }
    FieldXml& AfterControl(std::string children)
    {
        m_afterControl = std::move(children);
        return *this;
    }

    operator std::string() const
    {
        const std::string nick = m_nick.empty() ? m_name : m_nick;
        const std::string caption = m_captionSet ? m_caption : m_name + " caption";
        std::string captionElement = "<ov:DisplayName><ov:Content>" + caption + "</ov:Content></ov:DisplayName>";
        if (m_emptyCaption)
            captionElement = "<ov:DisplayName/>";
        else if (!m_languageCaption.empty())
            captionElement = "<ov:DisplayName>" + m_languageCaption + "</ov:DisplayName>";
        return "<ov:Field " + m_attributes + "><ov:FieldName>" + m_name + "</ov:FieldName><ov:NickName>" + nick +
               "</ov:NickName>" + captionElement + m_beforeControl + m_control + m_afterControl + "</ov:Field>";
    }

private:
    std::string m_name;
    std::string m_nick;
    std::string m_caption;
    bool m_captionSet = false;
    bool m_emptyCaption = false;
    std::string m_languageCaption;
    std::string m_attributes = "DataType=\"string\"";
    std::string m_control = "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/>";
    std::string m_beforeControl;
    std::string m_afterControl;
};

class DocumentXml {
public:
    explicit DocumentXml(std::string fields) : m_fields(std::move(fields)) {}

    // No NameField attribute unless one is given.
    DocumentXml& NameField(std::string name)
    {
        m_nameField = " NameField=\"" + name + "\"";
        return *this;
    }
    // Children of the table written before the fields.
    DocumentXml& TableChildren(std::string children)
    {
        m_tableChildren = std::move(children);
        return *this;
    }
    // Elements of the root after the table.
    DocumentXml& AfterTable(std::string elements)
    {
        m_afterTable = std::move(elements);
        return *this;
    }

    operator std::string() const
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\">"
               "<ov:Table TableName=\"orders\"" +
               m_nameField + "><ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>" + m_tableChildren +
               m_fields + "</ov:Table>" + m_afterTable + "</ov:Orvex>";
    }

private:
    std::string m_fields;
    std::string m_nameField;
    std::string m_tableChildren;
    std::string m_afterTable;
};

} // namespace metadata_xml

/*
 * Walks a pugixml tree through three node handles kept in Impl: the parent level, the current
 * element and its current child. Load and SetDoc fill the tree and put the handles back to the
 * top; the Find methods then move one handle along its siblings, and IntoElem and OutOfElem shift
 * all three by one level. A typical walk is FindElem, then FindChildElem and IntoElem, with
 * OutOfElem to carry on. The handles point into the document, so ResetPos has to follow each
 * change of it.
 */
#include "frame/MarkupEx.h"

#include <pugixml.hpp>

#include "platform/core/FileNames.h"
#include "platform/core/Utf.h"

struct CMarkupEx::Impl {
    pugi::xml_document document;
    pugi::xml_node parent;  // the level the current element belongs to
    pugi::xml_node current; // null until found
    pugi::xml_node child;   // null until found
};

namespace {

std::string Utf8(const CString& text)
{
    return WideToUtf8Text(text.str());
}

CString Wide(const char* text)
{
    return CString(Utf8ToWideText(text));
}

// The next element after `from` (or the first below `parent` when `from` is
// null) whose name is `name`, any name when it is empty.
pugi::xml_node NextElement(const pugi::xml_node& parent, const pugi::xml_node& from, const std::string& name)
{
    pugi::xml_node node = from ? from.next_sibling() : parent.first_child();
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element && (name.empty() || name == node.name()))
            return node;
    }
    return pugi::xml_node();
}

// The text content of an element: its character data, CDATA included.
CString ElementText(const pugi::xml_node& node)
{
    if (!node)
        return CString();
    // Only direct text parts are joined, so <a>x<b>y</b>z</a> gives "xz".
    std::string text;
    for (const pugi::xml_node& part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
    }
    return Wide(text.c_str());
}

} // namespace

CMarkupEx::CMarkupEx() : m_impl(std::make_unique<Impl>())
{
    ResetPos();
}

CMarkupEx::~CMarkupEx() = default;

bool CMarkupEx::Load(const CString& path)
{
    std::string text;
    if (!ReadFileBytes(path, text)) {
        m_impl->document.reset();
        ResetPos();
        return false;
    }
    return SetDoc(text);
}

bool CMarkupEx::SetDoc(const std::string& text)
{
    const pugi::xml_parse_result result =
        m_impl->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    // A failed parse can leave a partial tree behind; dropping it keeps the reader empty after a
    // failure.
    if (!result)
        m_impl->document.reset();
    ResetPos();
    return static_cast<bool>(result);
}

void CMarkupEx::ResetPos()
{
    m_impl->parent = m_impl->document;
    m_impl->current = pugi::xml_node();
    m_impl->child = pugi::xml_node();
}

bool CMarkupEx::FindElem(const CString& name)
{
    // A failed search leaves both positions alone, so a search for another name still starts after
    // the same element.
    const pugi::xml_node found = NextElement(m_impl->parent, m_impl->current, Utf8(name));
    if (!found)
        return false;
    m_impl->current = found;
    m_impl->child = pugi::xml_node();
    return true;
}

bool CMarkupEx::FindChildElem(const CString& name)
{
    if (!m_impl->current)
        return false;
    const pugi::xml_node found = NextElement(m_impl->current, m_impl->child, Utf8(name));
    if (!found)
        return false;
    m_impl->child = found;
    return true;
}

bool CMarkupEx::IntoElem()
{
    if (!m_impl->child)
        return false;
    m_impl->parent = m_impl->current;
    m_impl->current = m_impl->child;
    m_impl->child = pugi::xml_node();
    return true;
}

bool CMarkupEx::OutOfElem()
{
    if (m_impl->parent == m_impl->document || !m_impl->parent)
        return false;
    // The old current element must be saved as the child before it is overwritten; the next
    // FindChildElem then continues after it instead of starting over.
    m_impl->child = m_impl->current;
    m_impl->current = m_impl->parent;
    m_impl->parent = m_impl->parent.parent();
    return true;
}

CString CMarkupEx::GetTagName() const
{
    // A null handle has an empty name and no attributes, so the getters return empty text when
    // nothing has been found.
    return Wide(m_impl->current.name());
}

CString CMarkupEx::GetAttrib(const CString& name) const
{
    return Wide(m_impl->current.attribute(Utf8(name).c_str()).value());
}

CString CMarkupEx::GetData() const
{
    return ElementText(m_impl->current);
}

CString CMarkupEx::GetChildTagName() const
{
    return Wide(m_impl->child.name());
}

CString CMarkupEx::GetChildAttrib(const CString& name) const
{
    return Wide(m_impl->child.attribute(Utf8(name).c_str()).value());
}

CString CMarkupEx::GetChildData() const
{
    return ElementText(m_impl->child);
}

CString CMarkupEx::GetChildText(const CString& name, const CString& defaultText) const
{
    // Starting from a null node ignores the current child. An element that is present but empty
    // gives empty text, not the default.
    const pugi::xml_node found = NextElement(m_impl->current, pugi::xml_node(), Utf8(name));
    return found ? ElementText(found) : defaultText;
}

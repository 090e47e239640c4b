#include "savediff/RichDocuments.h"

#include <pugixml.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace rich_documents {

namespace {

std::string Local(const std::string& name)
{
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string Prefix(const std::string& name)
{
    const size_t colon = name.find(':');
    return colon == std::string::npos ? std::string() : name.substr(0, colon + 1);
}

std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_last_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

bool IsBuiltIn(const std::string& type)
{
    return type.rfind("xsd:", 0) == 0;
}

// One piece of a content model: an element, a group or a wildcard.
struct Particle {
    enum class Kind { Element, Sequence, Choice, Any };
    Kind kind = Kind::Sequence;
    std::string name; // an element's local name
    std::string type; // an element's type, as the schema names it ("ov:X", "xsd:string")
    int min = 1;
    int max = 1; // -1: unbounded
    std::vector<Particle> items;
    int serial = 0; // tells the choices of the schema apart
};

struct Attribute {
    std::string name;
    std::string type;
    bool required = false;
    bool hasDefault = false;
    std::string defaultValue;
};

struct ComplexType {
    std::string base;       // the type it extends, or empty
    std::string simpleBase; // the type of its text, when it has simple content
    std::vector<Particle> content;
    std::vector<Attribute> attributes;
};

struct SimpleType {
    std::string base;
    bool list = false;
    std::vector<std::string> values; // its enumeration
    std::string minimum;
    std::string maximum;
    int length = -1;
};

class Schema {
public:
    // `declarations`: the binding's class declarations (<NS>Stub.h), for
    // the bases the schema leaves out.
    bool Read(const std::string& text, const std::string& declarations, std::string& error)
    {
        pugi::xml_document document;
        const pugi::xml_parse_result result =
            document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
        if (!result) {
            error = std::string("the schema is not well-formed: ") + result.description();
            return false;
        }
        for (const pugi::xml_node& node : document.document_element().children()) {
            const std::string tag = Local(node.name());
            const std::string name = node.attribute("name").value();
            if (tag == "complexType") {
                m_complex[name] = ReadComplex(node);
                // soapcpp2 names the class after the start tag.
                if (node.first_child().type() == pugi::node_comment)
                    m_classes[Trimmed(node.first_child().value())] = name;
            } else if (tag == "simpleType")
                m_simple[name] = ReadSimple(node);
            else if (tag == "element")
                m_elements[name] = node.attribute("type").value();
        }
        // A class with a text that extends another (an item with settings
        // of its own) is written as simple content without its base: the
        // base comes from the class declarations.
        std::istringstream lines(declarations);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string word;
            std::vector<std::string> tokens;
            while (words >> word)
                tokens.push_back(word);
            if (tokens.size() < 5 || tokens[0] != "class")
                continue;
            const auto colon = std::find(tokens.begin(), tokens.end(), ":");
            if (colon == tokens.begin() || colon + 2 >= tokens.end() || *(colon + 1) != "public")
                continue;
            const auto derived = m_classes.find(*(colon - 1));
            const auto base = m_classes.find(*(colon + 2));
            if (derived == m_classes.end() || base == m_classes.end())
                continue;
            ComplexType& type = m_complex[derived->second];
            if (type.base.empty() && !type.simpleBase.empty())
                type.base = "ov:" + base->second;
        }
        return true;
    }

    std::string ElementType(const std::string& name) const
    {
        const auto found = m_elements.find(name);
        return found == m_elements.end() ? std::string() : found->second;
    }

    const ComplexType* Complex(const std::string& type) const
    {
        if (IsBuiltIn(type))
            return nullptr;
        const auto found = m_complex.find(Local(type));
        return found == m_complex.end() ? nullptr : &found->second;
    }

    const SimpleType* Simple(const std::string& type) const
    {
        if (IsBuiltIn(type))
            return nullptr;
        const auto found = m_simple.find(Local(type));
        return found == m_simple.end() ? nullptr : &found->second;
    }

    // The attributes of a type and of the types it extends, the base's first.
    std::vector<const Attribute*> Attributes(const std::string& type) const
    {
        return Inherited(type, &ComplexType::attributes);
    }

    // The content model of a type: the base's groups, then its own.
    std::vector<const Particle*> Content(const std::string& type) const
    {
        return Inherited(type, &ComplexType::content);
    }

    // The members of a type held in `list`, after those of the types it
    // extends.
    template <class Member>
    std::vector<const Member*> Inherited(const std::string& type, std::vector<Member> ComplexType::*list) const
    {
        std::vector<const Member*> members;
        const ComplexType* complex = Complex(type);
        if (!complex)
            return members;
        if (!complex->base.empty() && complex->base != type)
            members = Inherited(complex->base, list);
        for (const Member& member : complex->*list)
            members.push_back(&member);
        return members;
    }

    // The type of a type's text, or empty when it holds none.
    std::string TextType(const std::string& type) const
    {
        const ComplexType* complex = Complex(type);
        if (!complex)
            return {};
        // soapcpp2 names the type of the first attribute as the type of the
        // text: such a text is a string.
        if (!complex->simpleBase.empty())
            return !complex->attributes.empty() && complex->attributes.front().type == complex->simpleBase
                       ? std::string("xsd:string")
                       : complex->simpleBase;
        return complex->base.empty() || complex->base == type ? std::string() : TextType(complex->base);
    }

private:
    Particle ReadParticle(const pugi::xml_node& node)
    {
        Particle particle;
        const std::string tag = Local(node.name());
        particle.min = node.attribute("minOccurs") ? node.attribute("minOccurs").as_int() : 1;
        const std::string max = node.attribute("maxOccurs").value();
        particle.max = max.empty() ? 1 : max == "unbounded" ? -1 : std::atoi(max.c_str());
        particle.serial = ++m_serial;
        if (tag == "element") {
            particle.kind = Particle::Kind::Element;
            particle.name =
                node.attribute("name") ? node.attribute("name").value() : Local(node.attribute("ref").value());
            particle.type = node.attribute("type") ? node.attribute("type").value() : ElementType(particle.name);
        } else if (tag == "any") {
            particle.kind = Particle::Kind::Any;
        } else {
            particle.kind = tag == "choice" ? Particle::Kind::Choice : Particle::Kind::Sequence;
            for (const pugi::xml_node& child : node.children()) {
                const std::string childTag = Local(child.name());
                if (childTag == "element" || childTag == "any" || childTag == "sequence" || childTag == "choice" ||
                    childTag == "all")
                    particle.items.push_back(ReadParticle(child));
            }
        }
        return particle;
    }

    static Attribute ReadAttribute(const pugi::xml_node& node)
    {
        Attribute attribute;
        attribute.name = node.attribute("name") ? node.attribute("name").value() : node.attribute("ref").value();
        attribute.type = node.attribute("type") ? node.attribute("type").value() : "xsd:string";
        attribute.required = std::string(node.attribute("use").value()) == "required";
        attribute.hasDefault = !node.attribute("default").empty();
        attribute.defaultValue = node.attribute("default").value();
        if (node.attribute("fixed")) {
            attribute.hasDefault = true;
            attribute.defaultValue = node.attribute("fixed").value();
        }
        return attribute;
    }

    void ReadInto(ComplexType& type, const pugi::xml_node& node)
    {
        for (const pugi::xml_node& child : node.children()) {
            const std::string tag = Local(child.name());
            if (tag == "sequence" || tag == "choice" || tag == "all") {
                type.content.push_back(ReadParticle(child));
            } else if (tag == "attribute") {
                type.attributes.push_back(ReadAttribute(child));
            } else if (tag == "complexContent" || tag == "simpleContent") {
                for (const pugi::xml_node& derivation : child.children()) {
                    const std::string base = derivation.attribute("base").value();
                    if (tag == "simpleContent")
                        type.simpleBase = base;
                    else
                        type.base = base;
                    ReadInto(type, derivation);
                }
            }
        }
    }

    ComplexType ReadComplex(const pugi::xml_node& node)
    {
        ComplexType type;
        ReadInto(type, node);
        return type;
    }

    static SimpleType ReadSimple(const pugi::xml_node& node)
    {
        SimpleType type;
        pugi::xml_node restriction = node.child("restriction");
        if (!restriction && node.child("list")) {
            type.list = true;
            restriction = node.child("list").child("restriction");
            if (!restriction)
                type.base = node.child("list").attribute("itemType").value();
        }
        if (restriction)
            type.base = restriction.attribute("base").value();
        for (const pugi::xml_node& facet : restriction.children()) {
            const std::string tag = Local(facet.name());
            const std::string value = facet.attribute("value").value();
            if (tag == "enumeration")
                type.values.push_back(value);
            else if (tag == "minInclusive")
                type.minimum = value;
            else if (tag == "maxInclusive")
                type.maximum = value;
            else if (tag == "length")
                type.length = std::atoi(value.c_str());
        }
        return type;
    }

    std::map<std::string, ComplexType> m_complex;
    std::map<std::string, SimpleType> m_simple;
    std::map<std::string, std::string> m_elements;
    std::map<std::string, std::string> m_classes; // the class each complex type was written from
    int m_serial = 0;
};

// The values a rich document gives: valid for the type, other than the
// default, and where a sample names the member, the sample's value (so that
// a field name, a document or a connection names one that exists).
class Values {
public:
    Values(const Schema& schema, const std::vector<std::string>& samples) : m_schema(schema)
    {
        for (const std::string& text : samples) {
            pugi::xml_document document;
            if (document.load_buffer(text.data(), text.size()))
                Collect(document.document_element());
        }
    }

    // The value of the attribute `name` of an element `owner` (or, with
    // `attribute` false, the text of an element `name`).
    std::string For(const std::string& type, const std::string& owner, const std::string& name, bool hasDefault,
                    const std::string& defaultValue, bool attribute) const
    {
        if (const SimpleType* simple = m_schema.Simple(type)) {
            if (!simple->values.empty()) {
                std::vector<std::string> candidates;
                const std::string usual = hasDefault ? defaultValue : simple->values.front();
                for (const std::string& value : simple->values) {
                    if (value != usual && !value.empty())
                        candidates.push_back(value);
                }
                if (candidates.empty())
                    return simple->values.front();
                if (simple->list && candidates.size() > 1)
                    return candidates.front() + " " + candidates.back();
                return candidates.back();
            }
            if (!simple->maximum.empty() && simple->maximum != defaultValue)
                return simple->maximum;
            if (!simple->minimum.empty())
                return simple->minimum;
            if (simple->length == 1)
                return "x";
            return For(simple->base, owner, name, hasDefault, defaultValue, attribute);
        }
        const std::string builtIn = Local(type);
        if (builtIn == "boolean")
            return defaultValue == "true" || defaultValue == "1" ? "false" : "true";
        if (builtIn == "int" || builtIn == "long" || builtIn == "short" || builtIn == "byte" ||
            builtIn == "unsignedInt" || builtIn == "unsignedLong" || builtIn == "unsignedShort" ||
            builtIn == "unsignedByte" || builtIn == "integer" || builtIn == "nonNegativeInteger" ||
            builtIn == "positiveInteger")
            return defaultValue == "3" ? "4" : "3";
        if (builtIn == "double" || builtIn == "float" || builtIn == "decimal")
            return defaultValue == "2.5" ? "3.5" : "2.5";
        if (builtIn == "dateTime")
            return "2026-03-06T10:30:00";
        if (builtIn == "date")
            return "2026-03-06";
        if (builtIn == "anyType")
            return {};
        // A sample's value of the same member of the same element, else of a
        // member of the same name (a field, a document, a connection) that is
        // not a flag.
        const auto sample = [&](const std::map<std::string, std::vector<std::string>>& pool,
                                const std::string& key) -> std::string {
            const auto found = pool.find(key);
            if (found == pool.end())
                return {};
            for (const std::string& value : found->second) {
                if (value != defaultValue && value != "true" && value != "false")
                    return value;
            }
            return {};
        };
        std::string value = attribute ? sample(m_attributes, owner + "/@" + name) : sample(m_texts, name);
        if (value.empty() && attribute)
            value = sample(m_attributes, name);
        if (!value.empty())
            return value;
        return defaultValue == "rich" + name ? "rich" + name + "2" : "rich" + name;
    }

private:
    void Collect(const pugi::xml_node& element)
    {
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            const std::string value = attribute.value();
            if (!value.empty()) {
                Add(m_attributes[attribute.name()], value);
                Add(m_attributes[Local(element.name()) + "/@" + attribute.name()], value);
            }
        }
        bool hasElements = false;
        std::string text;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) {
                hasElements = true;
                Collect(child);
            } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                text += child.value();
            }
        }
        if (!hasElements && !text.empty())
            Add(m_texts[Local(element.name())], text);
    }

    static void Add(std::vector<std::string>& values, const std::string& value)
    {
        for (const std::string& known : values) {
            if (known == value)
                return;
        }
        values.push_back(value);
    }

    const Schema& m_schema;
    std::map<std::string, std::vector<std::string>> m_attributes;
    std::map<std::string, std::vector<std::string>> m_texts;
};

using NodeKey = const void*;

NodeKey KeyOf(const pugi::xml_node& node)
{
    return node.internal_object();
}

// A choice as a document holds it: the element that took an alternative.
struct ChoicePoint {
    pugi::xml_node taken;
    const Particle* choice = nullptr;
    size_t alternative = 0;
    std::string key; // the holder's name and the choice: each alternative is taken once for it
};

// What one pass added to a document, so that a refused document can be
// mended by leaving it out again.
struct Added {
    std::map<NodeKey, std::vector<std::string>> attributes;
    std::set<NodeKey> texts;
    std::set<NodeKey> optionalElements;
};

// An element met in a walk, with the type the schema gives it.
struct Typed {
    pugi::xml_node element;
    std::string type;
};

class Grower {
public:
    Grower(const Schema& schema, const Values& values) : m_schema(schema), m_values(values) {}
    // Grows nothing the document holds already but `only` (an alternative
    // just taken; none: nothing at all), and what is added there.
    Grower(const Schema& schema, const Values& values, pugi::xml_node only)
        : m_schema(schema), m_values(values), m_plain(true), m_only(only)
    {
    }

    void Grow(pugi::xml_node element, const std::string& type)
    {
        const bool entering = m_plain && m_only && element == m_only;
        visited.push_back({element, type});
        if (!types.count(type))
            types[type] = element;
        m_inside += entering ? 1 : 0;
        GrowType(element, type);
        m_inside -= entering ? 1 : 0;
    }

    std::vector<ChoicePoint> points;
    Added added;
    // Every element walked, before what it holds.
    std::vector<Typed> visited;
    // The first element of each type met, in document order.
    std::map<std::string, pugi::xml_node> types;

private:
    // Whether members may be added here.
    bool Adding() const { return !m_plain || m_inside > 0 || m_fresh > 0; }

    void GrowType(pugi::xml_node element, const std::string& type)
    {
        const std::string local = Local(type);
        if (local == "anyType" && IsBuiltIn(type))
            return;
        if (!m_schema.Complex(type)) {
            if (Adding())
                SetText(element, type);
            return;
        }
        ++m_open[local];
        for (const Attribute* attribute : m_schema.Attributes(type)) {
            if (element.attribute(attribute->name.c_str()) || !Adding())
                continue;
            element.append_attribute(attribute->name.c_str())
                .set_value(m_values
                               .For(attribute->type, Local(element.name()), attribute->name, attribute->hasDefault,
                                    attribute->defaultValue, true)
                               .c_str());
            added.attributes[KeyOf(element)].push_back(attribute->name);
        }
        const std::string textType = m_schema.TextType(type);
        if (!textType.empty() && Adding())
            SetText(element, textType);
        std::set<NodeKey> claimed;
        pugi::xml_node cursor;
        for (const Particle* particle : m_schema.Content(type))
            Walk(element, *particle, claimed, cursor, false);
        --m_open[local];
    }

    void SetText(pugi::xml_node element, const std::string& type)
    {
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata ||
                child.type() == pugi::node_cdata)
                return;
        }
        const std::string value = m_values.For(type, {}, Local(element.name()), false, {}, false);
        if (value.empty())
            return;
        element.text().set(value.c_str());
        added.texts.insert(KeyOf(element));
    }

    std::vector<pugi::xml_node> Unclaimed(const pugi::xml_node& element, const std::string& name,
                                          const std::set<NodeKey>& claimed) const
    {
        std::vector<pugi::xml_node> found;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element && Local(child.name()) == name && !claimed.count(KeyOf(child)))
                found.push_back(child);
        }
        return found;
    }

    // Whether an optional member is added: not below a type being filled
    // already (a tree of itself), nor too deep in what this pass added.
    bool MayAdd(const Particle& particle) const
    {
        if (m_fresh > 12)
            return false;
        if (particle.kind == Particle::Kind::Element) {
            const auto open = m_open.find(Local(particle.type));
            if (open != m_open.end() && open->second > 0)
                return false;
        }
        return true;
    }

    pugi::xml_node Add(pugi::xml_node element, pugi::xml_node& cursor, const Particle& alternative, bool optional)
    {
        const std::string name = Prefix(element.name()) + alternative.name;
        pugi::xml_node child =
            cursor ? element.insert_child_after(name.c_str(), cursor) : element.prepend_child(name.c_str());
        if (optional)
            added.optionalElements.insert(KeyOf(child));
        cursor = child;
        ++m_fresh;
        Grow(child, alternative.type);
        --m_fresh;
        return child;
    }

    void Walk(pugi::xml_node element, const Particle& particle, std::set<NodeKey>& claimed, pugi::xml_node& cursor,
              bool optional)
    {
        switch (particle.kind) {
        case Particle::Kind::Any:
            return;
        case Particle::Kind::Sequence:
            for (const Particle& item : particle.items)
                Walk(element, item, claimed, cursor, optional || particle.min == 0);
            return;
        case Particle::Kind::Element: {
            const std::vector<pugi::xml_node> found = Unclaimed(element, particle.name, claimed);
            for (const pugi::xml_node& child : found) {
                claimed.insert(KeyOf(child));
                cursor = child;
                Grow(child, particle.type);
            }
            const bool isOptional = optional || particle.min == 0;
            if (found.empty() && (!isOptional || (Adding() && MayAdd(particle))))
                claimed.insert(KeyOf(Add(element, cursor, particle, isOptional)));
            return;
        }
        case Particle::Kind::Choice: {
            bool any = false;
            for (size_t i = 0; i < particle.items.size(); ++i) {
                const Particle& alternative = particle.items[i];
                if (alternative.kind != Particle::Kind::Element)
                    continue;
                for (const pugi::xml_node& child : Unclaimed(element, alternative.name, claimed)) {
                    claimed.insert(KeyOf(child));
                    if (!any)
                        points.push_back({child, &particle, i, Key(element, particle)});
                    any = true;
                    cursor = child;
                    Grow(child, alternative.type);
                }
            }
            if (any || !Adding() || !MayAdd(particle))
                return;
            for (size_t i = 0; i < particle.items.size(); ++i) {
                const Particle& alternative = particle.items[i];
                if (alternative.kind != Particle::Kind::Element || !MayAdd(alternative))
                    continue;
                const pugi::xml_node child = Add(element, cursor, alternative, true);
                claimed.insert(KeyOf(child));
                points.push_back({child, &particle, i, Key(element, particle)});
                return;
            }
            return;
        }
        }
    }

    static std::string Key(const pugi::xml_node& holder, const Particle& choice)
    {
        return Local(holder.name()) + "#" + std::to_string(choice.serial);
    }

    const Schema& m_schema;
    const Values& m_values;
    bool m_plain = false;
    pugi::xml_node m_only;
    int m_inside = 0;
    std::map<std::string, int> m_open;
    int m_fresh = 0;
};

std::string Print(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// The element of `document` whose start tag is the last one at or before
// `line` of `text` (the document printed).
pugi::xml_node ElementAtLine(const pugi::xml_document& document, const std::string& text, int line)
{
    pugi::xml_document printed;
    if (!printed.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration))
        return {};
    std::vector<size_t> lineStarts = {0};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);
    }
    const size_t limit = line <= 0                                       ? text.size()
                         : static_cast<size_t>(line) < lineStarts.size() ? lineStarts[static_cast<size_t>(line)]
                                                                         : text.size();
    pugi::xml_node best;
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> stack = {
        {document.document_element(), printed.document_element()}};
    while (!stack.empty()) {
        const auto [mine, theirs] = stack.back();
        stack.pop_back();
        if (static_cast<size_t>(theirs.offset_debug()) >= limit)
            continue;
        best = mine;
        // Children last to first on the stack: the first is taken next.
        std::vector<std::pair<pugi::xml_node, pugi::xml_node>> children;
        pugi::xml_node a = mine.first_child();
        pugi::xml_node b = theirs.first_child();
        for (; a && b; a = a.next_sibling(), b = b.next_sibling()) {
            if (a.type() == pugi::node_element)
                children.push_back({a, b});
        }
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back(*child);
    }
    return best;
}

void Forget(const pugi::xml_node& node, std::set<NodeKey>& removed)
{
    removed.insert(KeyOf(node));
    for (const pugi::xml_node& child : node.children())
        Forget(child, removed);
}

// Leaves out what the pass added where the binding stops, until it reads.
bool Mend(pugi::xml_document& document, Added& added, const Checker& check, std::set<NodeKey>& removed,
          std::string& why)
{
    for (int attempt = 0; attempt < 60; ++attempt) {
        const std::string text = Print(document);
        const CheckResult result = check(text);
        if (result.ok)
            return true;
        why = "line " + std::to_string(result.line) + ": " + result.error;
        pugi::xml_node node = ElementAtLine(document, text, result.line);
        bool mended = false;
        while (node && !mended) {
            const NodeKey key = KeyOf(node);
            auto attributes = added.attributes.find(key);
            if (attributes != added.attributes.end() && !attributes->second.empty()) {
                // The one the error names, else all of them.
                std::vector<std::string>& names = attributes->second;
                auto named = names.end();
                for (auto name = names.begin(); name != names.end(); ++name) {
                    if (result.error.find(*name) != std::string::npos)
                        named = name;
                }
                if (named != names.end()) {
                    node.remove_attribute(named->c_str());
                    names.erase(named);
                } else {
                    for (const std::string& name : names)
                        node.remove_attribute(name.c_str());
                    names.clear();
                }
                mended = true;
            } else if (added.texts.erase(key)) {
                node.text().set("");
                node.remove_children();
                mended = true;
            } else if (added.optionalElements.erase(key)) {
                Forget(node, removed);
                node.parent().remove_child(node);
                mended = true;
            } else {
                node = node.parent();
                if (node.type() != pugi::node_element)
                    node = {};
            }
        }
        if (!mended)
            return false;
    }
    return false;
}

// The element-child indices from the root down to `node`.
std::vector<size_t> IndicesOf(const pugi::xml_node& node)
{
    std::vector<size_t> indices;
    for (pugi::xml_node step = node; step.parent() && step.parent().type() == pugi::node_element;
         step = step.parent()) {
        size_t index = 0;
        for (pugi::xml_node sibling = step.previous_sibling(); sibling; sibling = sibling.previous_sibling()) {
            if (sibling.type() == pugi::node_element)
                ++index;
        }
        indices.insert(indices.begin(), index);
    }
    return indices;
}

pugi::xml_node Follow(const pugi::xml_document& document, const std::vector<size_t>& indices)
{
    pugi::xml_node node = document.document_element();
    for (const size_t index : indices) {
        size_t seen = 0;
        pugi::xml_node next;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element && seen++ == index) {
                next = child;
                break;
            }
        }
        if (!next)
            return {};
        node = next;
    }
    return node;
}

// The place of an element: the path of names from the root, a page item
// told apart from its siblings by its style ("Orvex/Module/PageMaker/
// MultipleStatTemplateMarkerPageMaker/Item[Insert]").
std::string PlaceOf(const pugi::xml_node& node)
{
    std::string place;
    for (pugi::xml_node step = node; step && step.type() == pugi::node_element; step = step.parent()) {
        const pugi::xml_attribute style = step.attribute("Style");
        const std::string name = Local(step.name()) + (style ? "[" + std::string(style.value()) + "]" : "");
        place = place.empty() ? name : name + "/" + place;
    }
    return place;
}

// The places of every element an example holds.
void CollectPlaces(const pugi::xml_node& element, std::set<std::string>& places)
{
    places.insert(PlaceOf(element));
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            CollectPlaces(child, places);
    }
}

bool HasElements(const pugi::xml_node& node)
{
    return node.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; });
}

// A copy of `document` whose element at `indices` is replaced by an element
// `name`: empty, or holding what `content` (an element of the same type)
// holds. Null when either is not there.
std::shared_ptr<pugi::xml_document> WithAlternative(const pugi::xml_document& document,
                                                    const std::vector<size_t>& indices, const std::string& name,
                                                    const pugi::xml_node& content = {})
{
    auto copy = std::make_shared<pugi::xml_document>();
    copy->reset(document);
    pugi::xml_node taken = Follow(*copy, indices);
    const pugi::xml_node source = content ? Follow(*copy, IndicesOf(content)) : pugi::xml_node();
    if (!taken || (content && !source))
        return nullptr;
    pugi::xml_node made = source ? taken.parent().insert_copy_before(source, taken)
                                 : taken.parent().insert_child_before(name.c_str(), taken);
    made.set_name(name.c_str());
    taken.parent().remove_child(taken);
    return copy;
}

struct Pending {
    std::shared_ptr<pugi::xml_document> document;
    std::string id; // the example's
    std::string what;
    // As written but for one alternative: the example with nothing grown
    // but the alternative taken (at `taken`; the example itself when empty).
    bool plain = false;
    std::vector<size_t> taken;
    // The alternative taken holds what another element of its type holds:
    // nothing is grown.
    bool copied = false;
};

std::string Numbered(const std::string& id, size_t number)
{
    std::string digits = std::to_string(number);
    while (digits.size() < 3)
        digits = "0" + digits;
    return id + "_rich" + digits + ".xml";
}

// ---- Sparse and boundary documents
//
// Each example once more with what the grown documents never hold: every
// optional attribute left out, every default written out (in the document
// with every member, so that each is there to write), the numbers at
// the edges of their types, each repeated member stored twice, each member
// stored as a kind derived from the one its place names. A change the
// binding refuses is undone where it stops.

// Undoes the change made to one element.
using Undo = std::map<NodeKey, std::function<void()>>;

// Undoes the changes where the binding stops, until the document reads;
// false when it does not read with every change undone there.
bool Settle(pugi::xml_document& document, Undo& undo, const Checker& check)
{
    for (size_t attempt = 0; attempt <= undo.size() + 1; ++attempt) {
        const std::string text = Print(document);
        const CheckResult result = check(text);
        if (result.ok)
            return true;
        pugi::xml_node node = ElementAtLine(document, text, result.line);
        while (node && node.type() == pugi::node_element && !undo.count(KeyOf(node)))
            node = node.parent();
        if (!node || node.type() != pugi::node_element)
            return false;
        const auto found = undo.find(KeyOf(node));
        const std::function<void()> back = found->second;
        undo.erase(found);
        back();
    }
    return false;
}

std::vector<Typed> TypedElements(const Schema& schema, const Values& values, pugi::xml_document& document,
                                 const std::string& rootType)
{
    Grower walker(schema, values, pugi::xml_node());
    walker.Grow(document.document_element(), rootType);
    return walker.visited;
}

// The values a number member takes at an edge: 0, 5000 (three decimals for
// a decimal), the largest its type holds and (edge 3) the smallest, within
// the type's bounds. Empty when the type is no number.
std::string EdgeValue(const Schema& schema, const std::string& type, int edge)
{
    std::string minimum;
    std::string maximum;
    std::string at = type;
    for (int depth = 0; depth < 8; ++depth) {
        const SimpleType* simple = schema.Simple(at);
        if (!simple)
            break;
        if (!simple->values.empty() || simple->list)
            return {};
        minimum = minimum.empty() ? simple->minimum : minimum;
        maximum = maximum.empty() ? simple->maximum : maximum;
        at = simple->base;
    }
    if (!IsBuiltIn(at))
        return {};
    static const std::map<std::string, std::string> kLargest = {
        {"unsignedInt", "4294967295"},
        {"int", "2147483647"},
        {"long", "9223372036854775807"},
        {"unsignedLong", "18446744073709551615"},
        {"short", "32767"},
        {"unsignedShort", "65535"},
        {"byte", "127"},
        {"unsignedByte", "255"},
        {"integer", "4294967295"},
        {"nonNegativeInteger", "4294967295"},
        {"positiveInteger", "4294967295"},
    };
    static const std::map<std::string, std::string> kSmallest = {
        {"int", "-2147483648"}, {"long", "-9223372036854775808"}, {"short", "-32768"},
        {"byte", "-128"},       {"integer", "-4294967296"},
    };
    const std::string local = Local(at);
    const bool decimal = local == "double" || local == "float" || local == "decimal";
    const auto largest = kLargest.find(local);
    if (!decimal && largest == kLargest.end())
        return {};
    const auto smallest = kSmallest.find(local);
    std::string value = edge == 0                     ? "0"
                        : edge == 1                   ? (decimal ? "5000.125" : "5000")
                        : edge == 2                   ? (decimal ? "99999999.999" : largest->second)
                        : decimal                     ? "-99999999.999"
                        : smallest == kSmallest.end() ? "0"
                                                      : smallest->second;
    if (!minimum.empty() && std::stod(value) < std::stod(minimum))
        value = minimum;
    if (!maximum.empty() && std::stod(value) > std::stod(maximum))
        value = maximum;
    return value;
}

// The names of the members a type may hold more than once.
void RepeatedNames(const Particle& particle, bool many, std::set<std::string>& names)
{
    many = many || particle.max != 1;
    if (particle.kind == Particle::Kind::Element && many)
        names.insert(particle.name);
    for (const Particle& item : particle.items)
        RepeatedNames(item, many, names);
}

// The element members of a type, the alternatives of its choices with them.
void ElementMembers(const Particle& particle, std::vector<const Particle*>& members)
{
    if (particle.kind == Particle::Kind::Element)
        members.push_back(&particle);
    for (const Particle& item : particle.items)
        ElementMembers(item, members);
}

bool Extends(const Schema& schema, const std::string& type, const std::string& base)
{
    std::string at = type;
    for (int depth = 0; depth < 16; ++depth) {
        const ComplexType* complex = schema.Complex(at);
        if (!complex || complex->base.empty() || Local(complex->base) == Local(at))
            return false;
        at = complex->base;
        if (Local(at) == Local(base))
            return true;
    }
    return false;
}

// The text of an element that holds no element, or null.
pugi::xml_node TextOf(const pugi::xml_node& element)
{
    if (HasElements(element))
        return {};
    return element.first_child().type() == pugi::node_pcdata ? element.first_child() : pugi::xml_node();
}

// Adds what undoes a change of `element` to what undoes its earlier ones,
// so that a refused element is given back whole.
void AddUndo(Undo& undo, pugi::xml_node element, std::function<void()> step)
{
    std::function<void()> previous = undo.count(KeyOf(element)) ? undo[KeyOf(element)] : std::function<void()>();
    undo[KeyOf(element)] = [step, previous] {
        step();
        if (previous)
            previous();
    };
}

void SetAttribute(pugi::xml_node element, const std::string& name, const std::string& value, Undo& undo)
{
    pugi::xml_attribute attribute = element.attribute(name.c_str());
    const bool held = attribute;
    const std::string before = attribute.value();
    if (!attribute)
        attribute = element.append_attribute(name.c_str());
    attribute.set_value(value.c_str());
    AddUndo(undo, element, [element, name, held, before] {
        pugi::xml_node node = element;
        if (held)
            node.attribute(name.c_str()).set_value(before.c_str());
        else
            node.remove_attribute(name.c_str());
    });
}

// What a designer needs to save at all: a key field, a data connection, a
// main table. Sparse documents keep it as the example holds it.
bool NeededToSave(const std::string& attribute)
{
    return attribute == "IsKey" || attribute == "Context" || attribute == "IsMain";
}

// Every optional attribute left out, so that the save shows what it adds.
void Sparse(const Schema& schema, const std::vector<Typed>& elements, Undo& undo)
{
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            const pugi::xml_attribute held = each.element.attribute(attribute->name.c_str());
            if (!held || attribute->required || NeededToSave(attribute->name))
                continue;
            const std::string name = attribute->name;
            const std::string value = held.value();
            pugi::xml_node element = each.element;
            element.remove_attribute(held);
            AddUndo(undo, element, [element, name, value] {
                pugi::xml_node node = element;
                node.append_attribute(name.c_str()).set_value(value.c_str());
            });
        }
    }
}

void DefaultsWritten(const Schema& schema, const std::vector<Typed>& elements, Undo& undo)
{
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            if (attribute->hasDefault && !NeededToSave(attribute->name))
                SetAttribute(each.element, attribute->name, attribute->defaultValue, undo);
        }
    }
}

void Edges(const Schema& schema, const std::vector<Typed>& elements, int edge, Undo& undo)
{
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            const std::string value = EdgeValue(schema, attribute->type, edge);
            if (!value.empty() && each.element.attribute(attribute->name.c_str()))
                SetAttribute(each.element, attribute->name, value, undo);
        }
        const std::string textType = schema.Complex(each.type) ? schema.TextType(each.type) : each.type;
        const std::string value = textType.empty() ? std::string() : EdgeValue(schema, textType, edge);
        pugi::xml_node text = TextOf(each.element);
        if (value.empty() || !text)
            continue;
        const std::string before = text.value();
        text.set_value(value.c_str());
        AddUndo(undo, each.element, [text, before] {
            pugi::xml_node node = text;
            node.set_value(before.c_str());
        });
    }
}

// Whether a text of `type` may be empty: a string with no enumeration and
// no length.
bool MayBeEmpty(const Schema& schema, const std::string& type)
{
    std::string at = type;
    for (int depth = 0; depth < 8; ++depth) {
        const SimpleType* simple = schema.Simple(at);
        if (!simple)
            break;
        if (!simple->values.empty() || simple->list || simple->length > 0)
            return false;
        at = simple->base;
    }
    return IsBuiltIn(at) && Local(at) == "string";
}

// Every optional attribute of text that the schema lets be empty, emptied
// (what a designer needs to save kept). The texts of elements stay: they
// name fields, tables and pages, which a designer rightly refuses empty.
void EmptyTexts(const Schema& schema, const std::vector<Typed>& elements, Undo& undo)
{
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            const pugi::xml_attribute held = each.element.attribute(attribute->name.c_str());
            if (held && *held.value() && !attribute->required && !NeededToSave(attribute->name) &&
                MayBeEmpty(schema, attribute->type))
                SetAttribute(each.element, attribute->name, "", undo);
        }
    }
}

// Each member a type may hold more than once and the document holds once,
// stored twice: the copy's name (a `Name` or `Id`, a `FieldName` or
// `NickName` it holds) told apart, what it shows (a display name) the same.
void StoredTwice(const Schema& schema, const std::vector<Typed>& elements, Undo& undo)
{
    for (const Typed& each : elements) {
        std::set<std::string> names;
        for (const Particle* particle : schema.Content(each.type))
            RepeatedNames(*particle, false, names);
        for (const std::string& name : names) {
            std::vector<pugi::xml_node> held;
            for (const pugi::xml_node& child : each.element.children()) {
                if (child.type() == pugi::node_element && Local(child.name()) == name)
                    held.push_back(child);
            }
            if (held.size() != 1)
                continue;
            pugi::xml_node holder = each.element;
            pugi::xml_node copy = holder.insert_copy_after(held.front(), held.front());
            for (const char* identity : {"Name", "Id"}) {
                if (pugi::xml_attribute attribute = copy.attribute(identity))
                    attribute.set_value((std::string(attribute.value()) + "2").c_str());
            }
            for (pugi::xml_node child : copy.children()) {
                const std::string local = Local(child.name());
                pugi::xml_node text = TextOf(child);
                if (text && (local == "FieldName" || local == "NickName" || local == "Name"))
                    text.set_value((std::string(text.value()) + "2").c_str());
            }
            undo[KeyOf(copy)] = [copy] {
                pugi::xml_node node = copy;
                node.parent().remove_child(node);
            };
        }
    }
}

// Each member whose kind extends the kind another member of its place
// names, stored under that member's name with its own kind as xsi:type.
void DerivedKinds(const Schema& schema, const std::vector<Typed>& elements, pugi::xml_document& document, Undo& undo)
{
    std::map<NodeKey, std::string> typeOf;
    for (const Typed& each : elements)
        typeOf[KeyOf(each.element)] = each.type;
    bool any = false;
    for (const Typed& each : elements) {
        std::vector<const Particle*> members;
        for (const Particle* particle : schema.Content(each.type))
            ElementMembers(*particle, members);
        for (pugi::xml_node child : each.element.children()) {
            const auto type = typeOf.find(KeyOf(child));
            if (child.type() != pugi::node_element || type == typeOf.end() || child.attribute("xsi:type"))
                continue;
            for (const Particle* member : members) {
                if (member->name == Local(child.name()) || !Extends(schema, type->second, member->type))
                    continue;
                const std::string before = child.name();
                child.set_name((Prefix(before) + member->name).c_str());
                child.prepend_attribute("xsi:type").set_value((Prefix(before) + Local(type->second)).c_str());
                undo[KeyOf(child)] = [child, before] {
                    pugi::xml_node node = child;
                    node.set_name(before.c_str());
                    node.remove_attribute("xsi:type");
                };
                any = true;
                break;
            }
        }
    }
    pugi::xml_node root = document.document_element();
    if (any && !root.attribute("xmlns:xsi"))
        root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
}

// What a member names, by its name: a table of the data connection (each
// `TableName`, the link table of a relation with them), a field of the
// document's data (a `FieldName`, an `IdField` or `NameField`, a
// `NickName` or `DataNickName` that refers to one). The text of a
// `FieldName` or `NickName` element is the field's own name, not a
// reference: only attributes refer.
bool NamesTable(const std::string& member)
{
    return member == "TableName";
}

bool NamesField(const std::string& member)
{
    const auto endsWith = [&](const std::string& end) {
        return member.size() >= end.size() && member.compare(member.size() - end.size(), end.size(), end) == 0;
    };
    return member == "FieldName" || endsWith("Field") || endsWith("NickName");
}

bool Enumerated(const Schema& schema, const std::string& type)
{
    const SimpleType* simple = schema.Simple(type);
    return simple && !simple->values.empty();
}

// The names of the members some place of the schema holds as an
// enumeration: held elsewhere as a string, such a member is still chosen
// from fixed entries (a `SearchType`, a `ContentType`).
std::set<std::string> EnumeratedNames(const Schema& schema, const std::vector<Typed>& elements)
{
    std::set<std::string> names;
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            if (Enumerated(schema, attribute->type))
                names.insert(attribute->name);
        }
    }
    return names;
}

// Each table a member names, one the connection does not hold.
void UnlistedTables(const Schema& schema, const std::vector<Typed>& elements, Undo& undo)
{
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            if (NamesTable(attribute->name) && each.element.attribute(attribute->name.c_str()))
                SetAttribute(each.element, attribute->name, "rich_unlisted_table", undo);
        }
    }
}

// Each member chosen from a list of fields or of fixed entries, holding a
// value none of them is: a field name no field has, a string no entry
// names. A member of an enumeration is left as it is: the binding reads
// no value outside it.
void UnshownChoices(const Schema& schema, const std::vector<Typed>& elements, Undo& undo)
{
    const std::set<std::string> enumerated = EnumeratedNames(schema, elements);
    for (const Typed& each : elements) {
        for (const Attribute* attribute : schema.Attributes(each.type)) {
            if (!each.element.attribute(attribute->name.c_str()) || attribute->type != "xsd:string" ||
                NeededToSave(attribute->name))
                continue;
            if (NamesField(attribute->name))
                SetAttribute(each.element, attribute->name, "rich_unshown_field", undo);
            else if (enumerated.count(attribute->name))
                SetAttribute(each.element, attribute->name, "RichUnshownEntry", undo);
        }
    }
}

// The sparse and boundary documents of one example: `grown` is its
// document with every member, which holds every number it may.
std::vector<std::pair<std::string, std::string>> Boundaries(const Schema& schema, const Values& values,
                                                            const std::string& example, const std::string& grown,
                                                            const std::string& rootType, const Checker& check)
{
    using Change = std::function<void(const std::vector<Typed>&, pugi::xml_document&, Undo&)>;
    struct Variant {
        const char* what;
        bool fromGrown;
        Change change;
    };
    const std::vector<Variant> variants = {
        {"sparse: every optional attribute left out", false,
         [&](const auto& elements, auto&, Undo& undo) { Sparse(schema, elements, undo); }},
        {"sparse: every default written out", true,
         [&](const auto& elements, auto&, Undo& undo) { DefaultsWritten(schema, elements, undo); }},
        {"boundary: every number 0", true,
         [&](const auto& elements, auto&, Undo& undo) { Edges(schema, elements, 0, undo); }},
        {"boundary: every number 5000", true,
         [&](const auto& elements, auto&, Undo& undo) { Edges(schema, elements, 1, undo); }},
        {"boundary: every number the largest of its type", true,
         [&](const auto& elements, auto&, Undo& undo) { Edges(schema, elements, 2, undo); }},
        {"boundary: every repeated member stored twice", true,
         [&](const auto& elements, auto&, Undo& undo) { StoredTwice(schema, elements, undo); }},
        {"boundary: every member of a derived kind stored as its base", false,
         [&](const auto& elements, auto& document, Undo& undo) { DerivedKinds(schema, elements, document, undo); }},
        {"boundary: a link table the connection does not list", true,
         [&](const auto& elements, auto&, Undo& undo) { UnlistedTables(schema, elements, undo); }},
        {"boundary: stored values that no combo entry shows", true,
         [&](const auto& elements, auto&, Undo& undo) { UnshownChoices(schema, elements, undo); }},
    };
    std::vector<std::pair<std::string, std::string>> made;
    for (const Variant& variant : variants) {
        const std::string& text = variant.fromGrown ? grown : example;
        pugi::xml_document document;
        if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration))
            continue;
        const std::vector<Typed> elements = TypedElements(schema, values, document, rootType);
        Undo undo;
        variant.change(elements, document, undo);
        if (undo.empty() || !Settle(document, undo, check) || undo.empty())
            continue;
        made.push_back({variant.what, Print(document)});
    }
    return made;
}

} // namespace

Generation Generate(const std::string& schemaText, const std::vector<Example>& examples, const Checker& check,
                    const Options& options)
{
    Generation generation;
    Schema schema;
    if (!schema.Read(schemaText, options.declarations, generation.error))
        return generation;
    std::vector<std::string> samples = options.samples;
    for (const Example& example : examples)
        samples.push_back(example.text);
    const Values values(schema, samples);
    std::set<std::string> covered;
    // Every example's document with every member first, then the
    // alternatives, breadth first: a limit cuts the deepest.
    std::deque<Pending> pending;
    std::map<std::string, std::string> rootTypes;
    std::map<std::string, std::set<std::string>> places;
    for (const Example& example : examples) {
        auto first = std::make_shared<pugi::xml_document>();
        if (!first->load_buffer(example.text.data(), example.text.size(),
                                pugi::parse_default | pugi::parse_declaration)) {
            generation.error = example.id + " is not well-formed";
            return generation;
        }
        const std::string rootType = schema.ElementType(Local(first->document_element().name()));
        if (rootType.empty()) {
            generation.error = example.id + ": the schema has no element " + first->document_element().name();
            return generation;
        }
        rootTypes[example.id] = rootType;
        CollectPlaces(first->document_element(), places[example.id]);
        pending.push_back({first, example.id, "every member", false, {}});
        // The same alternatives taken in the example as written, which
        // holds only what its designer shows: each reaches the designer
        // where the designer shows it.
        auto plain = std::make_shared<pugi::xml_document>();
        plain->reset(*first);
        pending.push_back({plain, example.id, "as written", true, {}});
    }
    std::map<std::string, size_t> made;
    while (!pending.empty() && generation.documents.size() < options.limit) {
        Pending next = pending.front();
        pending.pop_front();
        pugi::xml_document& document = *next.document;
        Grower grower =
            next.plain ? Grower(schema, values,
                                next.taken.empty() || next.copied ? pugi::xml_node() : Follow(document, next.taken))
                       : Grower(schema, values);
        grower.Grow(document.document_element(), rootTypes[next.id]);
        std::set<NodeKey> removed;
        std::string why;
        const bool asExample = next.plain && next.taken.empty();
        if (!asExample && !Mend(document, grower.added, check, removed, why)) {
            generation.dropped.push_back(next.id + ": " + next.what + ": " + why);
            continue;
        }
        if (!asExample)
            generation.documents.push_back({Numbered(next.id, made[next.id]++), next.what, Print(document)});
        for (const ChoicePoint& point : grower.points) {
            // Each alternative in every example it can occur in, once grown
            // and once as written: in each place the example holds (a list's
            // operators apart from a detail table's, an insert page's
            // settings apart from the list page's), elsewhere once for the
            // element that holds the choice.
            const std::string holderPlace = PlaceOf(point.taken.parent().parent());
            const bool examplePlace = places[next.id].count(holderPlace) > 0;
            const std::string key = (next.plain ? "plain|" : "grown|") + next.id + "|" +
                                    (examplePlace ? holderPlace : std::string()) + "|" + point.key;
            if (removed.count(KeyOf(point.taken)) || covered.count(key))
                continue;
            covered.insert(key);
            const std::vector<size_t> indices = IndicesOf(point.taken);
            const std::string where = (next.plain ? "as written, " : "") + PlaceOf(point.taken.parent()) + ": ";
            for (size_t i = 0; i < point.choice->items.size(); ++i) {
                const Particle& alternative = point.choice->items[i];
                if (i == point.alternative || alternative.kind != Particle::Kind::Element)
                    continue;
                const std::string name = Prefix(point.taken.name()) + alternative.name;
                if (auto copy = WithAlternative(document, indices, name))
                    pending.push_back({copy, next.id, where + alternative.name, next.plain, indices});
                // As written, in a place of the example, the alternative once
                // more holding what the example holds in an element of its
                // type, as a document of another form holds it: the pages of
                // a route's part as the whole page maker, a main table's
                // metadata as the form's.
                const auto same = grower.types.find(alternative.type);
                if (!next.plain || next.copied || !examplePlace || same == grower.types.end() ||
                    !places[next.id].count(PlaceOf(same->second)) || !HasElements(same->second))
                    continue;
                if (auto copy = WithAlternative(document, indices, name, same->second))
                    pending.push_back({copy, next.id, where + alternative.name + " holding " + PlaceOf(same->second),
                                       true, indices, true});
            }
        }
    }
    // Last, so that the names of the documents before stay as they were.
    for (const Example& example : examples) {
        std::string grown = example.text;
        for (const RichDocument& document : generation.documents) {
            if (document.what == "every member" && document.name == Numbered(example.id, 0)) {
                grown = document.text;
                break;
            }
        }
        for (auto& [what, text] : Boundaries(schema, values, example.text, grown, rootTypes[example.id], check))
            generation.documents.push_back({Numbered(example.id, made[example.id]++), what, std::move(text)});
    }
    return generation;
}

std::vector<RichDocument> RealValueBoundaries(const std::string& schemaText, const std::string& declarations,
                                              const std::vector<RichDocument>& realValues, const Checker& check,
                                              std::vector<std::string>& dropped)
{
    std::vector<RichDocument> made;
    Schema schema;
    std::string error;
    if (!schema.Read(schemaText, declarations, error)) {
        dropped.push_back("the boundaries of the documents with real values: " + error);
        return made;
    }
    std::vector<std::string> samples;
    for (const RichDocument& document : realValues)
        samples.push_back(document.text);
    const Values values(schema, samples);
    using Change = std::function<void(const std::vector<Typed>&, Undo&)>;
    const std::vector<std::pair<const char*, Change>> variants = {
        {"every number 0", [&](const auto& elements, Undo& undo) { Edges(schema, elements, 0, undo); }},
        {"every number the largest of its type",
         [&](const auto& elements, Undo& undo) { Edges(schema, elements, 2, undo); }},
        {"every number the smallest of its type",
         [&](const auto& elements, Undo& undo) { Edges(schema, elements, 3, undo); }},
        {"every optional text empty", [&](const auto& elements, Undo& undo) { EmptyTexts(schema, elements, undo); }},
    };
    for (const RichDocument& real : realValues) {
        for (size_t v = 0; v < variants.size(); ++v) {
            pugi::xml_document document;
            if (!document.load_buffer(real.text.data(), real.text.size(),
                                      pugi::parse_default | pugi::parse_declaration))
                continue;
            const std::string rootType = schema.ElementType(Local(document.document_element().name()));
            if (rootType.empty())
                continue;
            const std::vector<Typed> elements = TypedElements(schema, values, document, rootType);
            Undo undo;
            variants[v].second(elements, undo);
            const std::string what = real.what + "; boundary: " + variants[v].first;
            if (undo.empty() || !Settle(document, undo, check) || undo.empty()) {
                dropped.push_back(real.name + ": " + what + ": nothing to change, or nothing of it reads");
                continue;
            }
            made.push_back({real.name.substr(0, real.name.size() - 4) + "_b" + std::to_string(v + 1) + ".xml", what,
                            Print(document)});
        }
    }
    return made;
}

const Kind kKinds[7] = {
    {"metadata", "qvd_", "OVDataXml"},   {"codetable", "qvct_", "OVCodeTable"}, {"easysearch", "qves_", "OVEasySearch"},
    {"module", "qvm_", "Module"},        {"wfcreator", "qvwc_", "WfCreator"},   {"wfcontent", "qvwr_", "WfContent"},
    {"wfprocess", "qvwe_", "WfProcess"},
};

Generation GenerateKind(const Kind& kind, const std::string& examples, const std::string& schemas, const Checker& check)
{
    namespace fs = std::filesystem;
    const auto readAll = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::vector<fs::path> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(examples, error)) {
        if (entry.path().extension() == ".xml")
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<Example> own;
    Options options;
    for (const fs::path& path : paths) {
        const std::string text = readAll(path);
        options.samples.push_back(text);
        const std::string id = path.stem().string();
        if (id.rfind(kind.prefix, 0) == 0)
            own.push_back({id, text});
    }
    const fs::path schema = fs::path(schemas) / kind.binding / "ov.xsd";
    if (!fs::exists(schema)) {
        Generation missing;
        missing.error = "no schema " + schema.string();
        return missing;
    }
    options.declarations = readAll(fs::path(schemas) / kind.binding / (std::string(kind.binding) + "Stub.h"));
    Generation generation = Generate(readAll(schema), own, check, options);
    if (!generation.error.empty())
        return generation;
    std::vector<RichDocument> realValues;
    for (RichDocument& document : RealValueDocuments(own, generation.dropped)) {
        const CheckResult checked = check(document.text);
        if (checked.ok)
            realValues.push_back(std::move(document));
        else
            generation.dropped.push_back(document.name + ": " + document.what + ": line " +
                                         std::to_string(checked.line) + ": " + checked.error);
    }
    std::vector<RichDocument> boundaries =
        RealValueBoundaries(readAll(schema), options.declarations, realValues, check, generation.dropped);
    std::move(realValues.begin(), realValues.end(), std::back_inserter(generation.documents));
    std::move(boundaries.begin(), boundaries.end(), std::back_inserter(generation.documents));
    return generation;
}

} // namespace rich_documents

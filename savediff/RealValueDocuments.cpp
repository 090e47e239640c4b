/*
 * Derives XML documents from example documents by parsing each example, applying one small edit
 * and saving the result as text. Three tables pair an example's id with a description and an edit;
 * the three public functions differ only in the table, label and file name tag they hand to one
 * shared routine. An edit finds its nodes by XPath and returns false when something it tests for
 * is missing, and the variant is then reported in `dropped` instead of yielding a document. A
 * variant's place among those of its example gives its number, so the order of a table is part of
 * the document names.
 */
#include "savediff/RichDocuments.h"

#include <pugixml.hpp>

#include <cstdio>
#include <functional>
#include <sstream>

namespace rich_documents {

namespace {

// An edit of an example: false when the example does not hold what the
// edit changes.
using Edit = std::function<bool(pugi::xml_document&)>;

// One document to derive. Both texts are bare pointers, here to string literals, so a variant does
// not own them. The edit works in place on a freshly parsed copy and needs no undoing when it
// fails halfway, as the document is saved only after it returns true.
struct Variant {
    const char* example; // the id of the example it starts from
    const char* what;    // after "real: "
    Edit edit;
};

// The first match in document order, or an empty node when nothing matches. pugixml compares names
// as written, prefix included, so `ov:Field` needs no namespace binding. An empty node makes
// Insert, SetAttribute and Remove return false, which lets callers pass the result straight on.
pugi::xml_node Node(pugi::xml_document& document, const char* xpath)
{
    // select_node throws on an expression it cannot parse; here that counts as no match and does
    // not end the whole run.
    try {
        return document.select_node(xpath).node();
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

// Parses `xml` (elements of the documents' own prefix) and puts its
// elements into `parent`, before `before` when it is given, else last.
bool Insert(pugi::xml_node parent, const std::string& xml, pugi::xml_node before = {})
{
    if (!parent)
        return false;
    pugi::xml_document fragment;
    // parse_fragment accepts text without any element, so an empty string inserts nothing and
    // still returns true. Malformed text returns false before `parent` is touched.
    if (!fragment.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment))
        return false;
    for (const pugi::xml_node& child : fragment.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // An anchor looked up but not found is an empty node too, so the elements then go last and
        // the call still returns true. A given anchor has to be a direct child of `parent`, as the
        // result of the copy is not tested. Several elements keep their order: A and B before X
        // give A, B, X.
        if (before)
            parent.insert_copy_before(child, before);
        else
            parent.append_copy(child);
    }
    return true;
}

bool SetAttribute(pugi::xml_node element, const char* name, const char* value)
{
    if (!element)
        return false;
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        attribute = element.append_attribute(name);
    return attribute.set_value(value);
}

// False for an empty node. The handle is dead after a removal, so whatever is needed of the node,
// such as its parent or its place as an anchor, must be used before this call.
bool Remove(pugi::xml_node element)
{
    return element && element.parent().remove_child(element);
}

// A field of a table metadata document, as the examples write one.
std::string Field(const char* name, const char* caption, const char* type, const char* control, int order,
                  const std::string& more = {})
{
    // The texts go in without escaping, so name and caption must not hold markup characters such
    // as & or <; `more` is itself XML and follows the control. Only the type "string" gets a
    // length: "string" writes an ov:Length of 200 between caption and control, "int" writes none.
    std::ostringstream out;
    out << "<ov:Field DataType=\"" << type << "\" IsEmpty=\"true\"><ov:FieldName>" << name
        << "</ov:FieldName><ov:NickName>" << name << "</ov:NickName><ov:DisplayName><ov:Content>" << caption
        << "</ov:Content></ov:DisplayName>" << (std::string(type) == "string" ? "<ov:Length>200</ov:Length>" : "")
        << "<ov:Control Control=\"" << control << "\" Order=\"" << order << "\" DefaultShow=\"All\"/>" << more
        << "</ov:Field>";
    return out.str();
}

// Forbidden pages of a single-table list, each with its operator present.
Edit ForbidPages(const char* pages)
{
    // The pointer is copied, not the text. The edit runs after this function has returned, so
    // `pages` must point to something that lasts, such as a literal. A DisablePage already present
    // is replaced, not extended.
    return [pages](pugi::xml_document& document) {
        return SetAttribute(Node(document, "//ov:SingleDbStatSource"), "DisablePage", pages);
    };
}

// clang-format off
const std::vector<Variant>& Variants()
{
    // Built at the first call and kept, so the returned reference stays valid. Numbers count the
    // entries of one example from the top: the two for qvm_order_overview become 01 and 02,
    // however many entries of other examples stand between them.
    static const std::vector<Variant> variants = {
        // Table metadata: identifiers that members of other fields name.
        {"qvd_customers", "an upload naming fields of its table; a field shown only as a query condition (the third, as the query settings' third row)",
         [](pugi::xml_document& document) {
             // The field an upload names second: the field the explorer's
             // walk chooses in the field list.
             pugi::xml_node table = Node(document, "/ov:Orvex/ov:Table");
             // next_sibling from the first ov:Field gives the second, so file_path lands between
             // them, while the other three go to the end of the table. A table of just A and B
             // becomes A, file_path, B, file_type, file_size, attach. The upload in attach refers
             // to the other three by name, so all four have to be added together.
             return Insert(table, Field("file_path", "文件路径", "string", "Text", 15),
                           table.child("ov:Field").next_sibling("ov:Field")) &&
                    Insert(table, Field("file_type", "文件类型", "string", "Hidden", 60) +
                                      Field("file_size", "文件大小", "int", "Hidden", 70) +
                                      Field("attach", "附件", "string", "Text", 80,
                                            "<ov:Upload ServerPathField=\"file_path\" MimeTypeField=\"file_type\" "
                                            "SizeField=\"file_size\" IsView=\"true\" MaxSize=\"2097152\">"
                                            "<ov:FileUploadProcessor UploadPath=\"D:/files\" VirtualPath=\"/files\"/>"
                                            "</ov:Upload>")) &&
                    SetAttribute(Node(document, "//ov:Field[ov:FieldName='name']/ov:ListDetail"), "Search", "only");
         }},
        {"qvd_orders", "rules naming other fields; a date-time shown as a date; a report link with its parameter area "
                       "hidden and direct making off",
         [](pugi::xml_document& document) {
             pugi::xml_node table = Node(document, "/ov:Orvex/ov:Table");
             pugi::xml_node orderNo = Node(document, "//ov:Field[ov:FieldName='order_no']/ov:Constraints");
             // The fields amount, order_no and order_date must already have ov:Constraints, as
             // their rules go inside it; customer_id gets a whole ov:Constraints of its own,
             // before its ov:ListDetail. The date rule names `created`, which only the last Insert
             // adds. That order does no harm, because the name is plain text that nothing here
             // looks up.
             return Insert(Node(document, "//ov:Field[ov:FieldName='amount']/ov:Constraints"),
                           "<ov:NumberAfter BeforeNickName=\"paid\"/>") &&
                    Insert(orderNo, "<ov:MultipleNotEmpty OtherFields=\"customer_id,order_date\"/>",
                           orderNo.child("ov:NotEmpty")) &&
                    Insert(Node(document, "//ov:Field[ov:FieldName='customer_id']"),
                           "<ov:Constraints><ov:MultipleNotEmpty OtherFields=\"order_no,order_date\"/></ov:Constraints>",
                           Node(document, "//ov:Field[ov:FieldName='customer_id']/ov:ListDetail")) &&
                    Insert(Node(document, "//ov:Field[ov:FieldName='order_date']/ov:Constraints"),
                           "<ov:DateAfter BeforeNickName=\"created\"/>") &&
                    Insert(Node(document, "//ov:Field[ov:FieldName='order_no']/ov:ListDetail"),
                           "<ov:ListDisplay><ov:LinkDisplay><ov:NormalDisplay/><ov:KnReportHrefDisplay>"
                           "<ov:ReportContent KnVolumeName=\"loomer\" FileName=\"qvr_order\" ShowParamPanel=\"false\" "
                           "DirectMakeReport=\"false\"><ov:WriteMode/></ov:ReportContent></ov:KnReportHrefDisplay>"
                           "</ov:LinkDisplay></ov:ListDisplay>") &&
                    // Second: the field the explorer's walk chooses.
                    Insert(table,
                           Field("created", "创建时间", "DateTime", "DateTime", 15,
                                 "<ov:ListDetail ListWidth=\"140\"><ov:DetailDisplay>"
                                 "<ov:DateTimeDisplay Format=\"yyyy-MM-dd\"/></ov:DetailDisplay></ov:ListDetail>"),
                           table.child("ov:Field").next_sibling("ov:Field"));
         }},
        // Modules: forbidden pages with their operators present, a pop-up
        // form with return pages, a report operator that makes no report
        // at once, and optional elements left out.
        {"qvm_customers", "the detail page forbidden; a pop-up form whose insert and update pages return to a page",
         [](pugi::xml_document& document) {
             // ForbidPages returns an edit, which is called at once to be the first link of the
             // chain. The chain stops at the first missing node, and the changes made until then
             // are lost with the document.
             return ForbidPages("Detail")(document) &&
                    SetAttribute(Node(document, "//ov:Source//ov:InsertOperator"), "IsDialog", "true") &&
                    SetAttribute(Node(document, "//ov:Source/*/ov:Operators//ov:UpdateOperator"), "IsDialog", "true") &&
                    SetAttribute(Node(document, "//ov:PC//ov:Item[@Style='Insert']"), "DestUrl", "customers.html") &&
                    SetAttribute(Node(document, "//ov:PC//ov:Item[@Style='Update']"), "DestUrl", "customers.html");
         }},
        {"qvm_customers", "the delete page forbidden, its operator present", ForbidPages("Delete")},
        {"qvm_customers", "the insert and update pages forbidden, their operators present", ForbidPages("Insert Update")},
        {"qvm_customers", "sparse: the list without ov:Operators",
         [](pugi::xml_document& document) { return Remove(Node(document, "//ov:Source/*/ov:Operators")); }},
        {"qvm_customer_tree", "sparse: the tree without ov:PageMaker",
         [](pugi::xml_document& document) { return Remove(Node(document, "//ov:Module/ov:PageMaker")); }},
        {"qvm_order_overview", "a pop-up form whose simple operator set edits the master table alone",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:SimpleListOperators"), "IsDialog", "true");
         }},
        {"qvm_orders", "a report operator with its parameter area hidden and direct making off",
         [](pugi::xml_document& document) {
             // Looked up once for both attributes. Without such an operator the node is empty, and
             // the first SetAttribute ends the edit.
             pugi::xml_node report = Node(document, "//ov:KnVolumeReportOperator/ov:ReportContent");
             return SetAttribute(report, "ShowParamPanel", "false") &&
                    SetAttribute(report, "DirectMakeReport", "false");
         }},
        // Workflows: values with a macro for an empty value.
        {"qvwc_order_approval", "a variable whose value has a macro for an empty value",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:ActivitiVariable/ov:Value"), "EmptyMarco", "M");
         }},
        {"qvwe_order_approval", "a variable, a key and a default value with macros for an empty value",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:ActivitiVariable/ov:Value"), "EmptyMarco", "M") &&
                    SetAttribute(Node(document, "//ov:Key/ov:Value"), "EmptyMarco", "KM") &&
                    SetAttribute(Node(document, "//ov:DefaultValue"), "EmptyMarco", "DM");
         }},
        // Table metadata: what a field's other controls own beside the one
        // a user sets back.
        {"qvd_orders", "a total (second: the field the explorer's walk chooses) shown as a number of three "
                       "decimals, bold, red and linked to its details in the list and bold in the details, with a "
                       "hint of its own per language that is not the place holder",
         [](pugi::xml_document& document) {
             pugi::xml_node table = Node(document, "/ov:Orvex/ov:Table");
             const std::string total = Field(
                 "total", "合计", "Decimal", "Text", 15,
                 "<ov:Hint Position=\"End\"><ov:Lang Culture=\"zh-CN\">输入合计</ov:Lang>"
                 "<ov:Lang Culture=\"en-US\">Type the total</ov:Lang></ov:Hint>"
                 "<ov:ListDetail ListWidth=\"100\"><ov:ListDisplay><ov:ListRefDisplay Mode=\"Dialog\"><ov:LinkDisplay>"
                 "<ov:DoubleDisplay Format=\"#,##0.000\"/><ov:HtmlFontStyleDisplay Style=\"Bold\"/>"
                 "<ov:HtmlColorDisplay Color=\"#FF0000\"/></ov:LinkDisplay></ov:ListRefDisplay></ov:ListDisplay>"
                 "<ov:DetailDisplay><ov:LinkDisplay><ov:DoubleDisplay Format=\"#,##0.000\"/>"
                 "<ov:HtmlFontStyleDisplay Style=\"Bold\"/></ov:LinkDisplay></ov:DetailDisplay></ov:ListDetail>");
             // Insert reports success but does not hand back the new node, so the field is looked
             // up by its name below.
             if (!Insert(table, total, table.child("ov:Field").next_sibling("ov:Field")))
                 return false;
             // The hint stands where the binding writes it, after the caption.
             pugi::xml_node field = Node(document, "//ov:Field[ov:FieldName='total']");
             // Field writes `more` after ov:Control, which puts the hint behind it. The move gives
             // ov:DisplayName, ov:Hint, ov:Control, ov:ListDetail; a Decimal has no ov:Length in
             // between. It returns an empty node, and so ends the edit, when either child is
             // missing.
             return field.insert_move_after(field.child("ov:Hint"), field.child("ov:DisplayName")) &&
                    SetAttribute(field, "PlaceHolder", "false");
         }},
        // Stored values no list offers: a connection the host does not
        // list, another owner's key, fields the metadata lacks, a page
        // outside the list, excluded names on metadata the host cannot
        // deliver; every combo that shows one is played from that state.
        {"qvm_orders", "a connection the host does not list",
         [](pugi::xml_document& document) {
             // Asks for an element that already has a Context, so a source without one drops the
             // variant and does not gain the attribute.
             return SetAttribute(Node(document, "//ov:Source/*[@Context]"), "Context", "loomer___sales");
         }},
        {"qvm_customers", "mobile insert and update pages returning to the list and to a page outside the list",
         [](pugi::xml_document& document) {
             pugi::xml_node maker = Node(document, "//ov:Mobile/*");
             // The anchor has to be a child of that same `maker`. The items then stand as Insert,
             // Update, Detail; without a Detail item the two new ones go last.
             return Insert(maker,
                           "<ov:Item Style=\"Insert\" DestUrl=\"List\"/>"
                           "<ov:Item Style=\"Update\" DestUrl=\"other.html\"/>",
                           Node(document, "//ov:Mobile/*/ov:Item[@Style='Detail']"));
         }},
        {"qvwc_order_approval", "another owner's connection key; a main key no field of its metadata has",
         [](pugi::xml_document& document) {
             // The main key itself is not touched: pointing its resolver at another metadata
             // document is what leaves the key without a field.
             return SetAttribute(Node(document, "//ov:Creator"), "Context", "other___sales") &&
                    SetAttribute(Node(document, "//ov:Content[@IsMain='true']//ov:KnVolumeDataXmlResolver"),
                                 "FileName", "qvd_customers");
         }},
        {"qvwe_order_approval", "a default value of a field the metadata lacks",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:DefaultValue"), "NickName", "ghost_field");
         }},
        {"qvwr_order_approval", "a table on metadata the host cannot deliver, excluding names",
         [](pugi::xml_document& document) {
             pugi::xml_node table = Node(document, "/ov:Orvex/ov:Table");
             pugi::xml_node meta = table.child("ov:SingleKnXmlMetaData");
             // The new element goes before the old one and takes its place once that is removed.
             // The other way round, the anchor would be gone. With no old element, Insert appends
             // and Remove returns false, which drops the variant.
             return Insert(table,
                           "<ov:SingleSchemaMetaData><ov:Except><ov:DelField NickName=\"a\"/>"
                           "<ov:DelField NickName=\"b\"/></ov:Except><ov:Scheme><ov:KnVolumeLoomerDataXml "
                           "KnVolumeName=\"loomer\" FileName=\"qvd_missing\"/></ov:Scheme></ov:SingleSchemaMetaData>",
                           meta) &&
                    Remove(meta);
         }},
        // Stored field names no list offers in the data-right, tree-settings
        // and indirect-relation dialogs, and connections the host does not
        // list in the code table and the easy search.
        {"qvm_orders", "the lines related through a link table by a main-table field the metadata lacks",
         [](pugi::xml_document& document) {
             pugi::xml_node relation = Node(document, "//ov:ChildTable/ov:Relation");
             return relation.child("ov:MasterFields").text().set("ghost") &&
                    Insert(relation,
                           "<ov:ManyToMany TableName=\"order_lines\" MasterField=\"order_no\" DetailField=\"line_no\"/>");
         }},
        {"qvm_customers", "a data right testing a field the metadata lacks",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:OrvexManagerDataRight"), "NickName", "ghost");
         }},
        {"qvct_orders", "a connection the host does not list",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//*[@Context]"), "Context", "loomer___sales");
         }},
        {"qves_customers", "a connection the host does not list; a data right testing a field the metadata lacks",
         [](pugi::xml_document& document) {
             pugi::xml_node empty = Node(document, "//ov:DataRight/ov:EmptyDataRight");
             // The parent is reached through `empty`, so the insertion must come before the
             // removal. Unlike "loomer___sales" above, this Context has no "___" and names a
             // connection without an owner.
             return SetAttribute(Node(document, "//*[@Context]"), "Context", "sales") &&
                    Insert(empty.parent(), "<ov:OwnerDataRight NickName=\"ghost\"/>") && Remove(empty);
         }},
        {"qves_order_lines", "a leaf field the metadata lacks",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:PoorDbTreeDefine"), "LeafField", "gone") &&
                    SetAttribute(Node(document, "//ov:PoorDbTreeDefine"), "LeafValue", "9");
         }},
        // References: ids that open content names on typed elements (which
        // a save writes back on the same objects), and typed elements that
        // refer to others.
        {"qvm_customers", "custom buttons 导出, 审核 and 归档, 审核 named by id from open content in the log",
         [](pugi::xml_document& document) {
             // `#op2` matches the lower-case `id`, which is a different attribute from `Id`, here
             // "audit", as XML names are case-sensitive. The second operator has no `id`, so no
             // such reference can reach it. The prefix n is declared on the note itself, so
             // readers that resolve namespaces can take the saved text.
             return Insert(Node(document, "//ov:Source/*/ov:Operators/ov:StandardOperators"),
                           "<ov:Operator id=\"op2\" Id=\"audit\" Position=\"Global\"><ov:Caption><ov:Content>审核"
                           "</ov:Content></ov:Caption><ov:Content>audit.html</ov:Content></ov:Operator>"
                           "<ov:Operator Id=\"archive\" Position=\"Global\"><ov:Caption><ov:Content>归档"
                           "</ov:Content></ov:Caption><ov:Content>archive.html</ov:Content></ov:Operator>") &&
                    Insert(Node(document, "/ov:Orvex/ov:Module"),
                           "<ov:Log LogRegName=\"l\"><n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#op2\"/></n:Note></ov:Log>");
         }},
        {"qvm_orders", "the report operator named by id from open content in the log",
         [](pugi::xml_document& document) {
             // The id set here and the `#rp` in the note must stay equal; nothing else ties the
             // two together.
             return SetAttribute(Node(document, "//ov:KnVolumeReportOperator"), "id", "rp") &&
                    Insert(Node(document, "/ov:Orvex/ov:Module"),
                           "<ov:Log LogRegName=\"l\"><n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#rp\"/></n:Note></ov:Log>");
         }},
        {"qvct_orders", "the filter named by id from open content beside the code table",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:FilterSql"), "id", "paid") &&
                    Insert(Node(document, "/ov:Orvex"), "<ov:AuditNote href=\"#paid\"/>");
         }},
        {"qvd_orders", "a field's list settings referring to another field's",
         [](pugi::xml_document& document) {
             pugi::xml_node first = Node(document, "/ov:Orvex/ov:Table/ov:Field[1]/ov:ListDetail");
             pugi::xml_node second = Node(document, "/ov:Orvex/ov:Table/ov:Field[2]/ov:ListDetail");
             // The second field's own ListWidth and Search are taken away before it refers to the
             // first field's settings. remove_attribute returns false for an attribute that is not
             // there, so the variant is dropped unless the second field has both.
             return SetAttribute(first, "id", "list1") && second && second.remove_attribute("ListWidth") &&
                    second.remove_attribute("Search") && SetAttribute(second, "href", "#list1");
         }},
        {"qvwe_order_approval", "variables approver, reviewer and auditor, reviewer's value named by id from open "
                                "content in the place of a table's metadata",
         [](pugi::xml_document& document) {
             pugi::xml_node root = Node(document, "/ov:Orvex");
             pugi::xml_node metadata = Node(document, "/ov:Orvex/ov:Table/ov:SingleKnXmlMetaData");
             // The order matters: the note goes in before the metadata, and removing the metadata
             // then leaves the note in its place. Only reviewer's value gets an id, `second`, the
             // one the note names. With no metadata its parent is empty too, and the second Insert
             // fails.
             return Insert(root, "<ov:ActivitiVariable Name=\"reviewer\"><ov:Value id=\"second\" NeedParse=\"false\" "
                                 "SQLInject=\"true\">lead</ov:Value></ov:ActivitiVariable>"
                                 "<ov:ActivitiVariable Name=\"auditor\"><ov:Value NeedParse=\"false\" "
                                 "SQLInject=\"true\">audit</ov:Value></ov:ActivitiVariable>") &&
                    Insert(metadata.parent(), "<n:Note xmlns:n=\"urn:n\"><ov:Other href=\"#second\"/></n:Note>",
                           metadata) &&
                    Remove(metadata);
         }},
        // Stored values no entry offers in the combos and grid cells that
        // show them: a query mode the list's combo leaves out, a pop-up
        // opening where the form kind offers none, keys naming no field of
        // their metadata, a view column the view lacks, link-table columns
        // the link table lacks. Last, so that the documents above keep their
        // numbers.
        {"qvm_customers", "a list whose query mode is one its combo does not offer",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:PC//ov:Item[@Style='List']/ov:PageData/*"), "SearchCheckBox",
                                 "CheckBoxLike");
         }},
        {"qvm_orders", "a master-detail list stored as opening its pages in a pop-up",
         [](pugi::xml_document& document) {
             // The path takes operators only from the ov:Operators of the source itself, not from
             // one further down, such as inside an ov:Detail. Both operators must be there, or the
             // variant is dropped.
             return SetAttribute(Node(document, "/ov:Orvex/ov:Module/ov:Source/*/ov:Operators//ov:InsertOperator"),
                                 "IsDialog", "true") &&
                    SetAttribute(Node(document, "/ov:Orvex/ov:Module/ov:Source/*/ov:Operators//ov:UpdateOperator"),
                                 "IsDialog", "true");
         }},
        {"qvwc_order_approval", "a main key ghostA and a detail key ghost1 with parameter gp1, no fields of theirs",
         [](pugi::xml_document& document) {
             // ghostA uses one name for field and parameter, while ghost1 has a parameter of its
             // own, gp1, so that a mix-up of the two attributes shows.
             return Insert(Node(document, "//ov:Content[@IsMain='true']/ov:Record"),
                           "<ov:Key NickName=\"ghostA\" ParamName=\"ghostA\"/>") &&
                    Insert(Node(document, "//ov:Content[@IsMain='false']/ov:Record"),
                           "<ov:Key NickName=\"ghost1\" ParamName=\"gp1\"/>");
         }},
        {"qvct_order_totals", "a value column the data view lacks",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//*[@ValueField]"), "ValueField", "ghost_col");
         }},
        {"qvm_orders", "the lines related through a link table by columns the link table lacks",
         [](pugi::xml_document& document) {
             return Insert(Node(document, "/ov:Orvex/ov:Module/ov:Source/*/ov:Detail/ov:Relation"),
                           "<ov:ManyToMany TableName=\"order_lines\" MasterField=\"ghost_m\" DetailField=\"ghost_d\"/>");
         }},
        // What a record names, on real values: the operators the list's
        // mixed style fixes, and the columns of a link table.
        {"qvm_customers", "the list's operation column mixed, fixing the export and an audit operator, both in the row",
         [](pugi::xml_document& document) {
             // FixOperatorIds lists operator Ids separated by a space. The export operator must
             // already be in the example and only moves to the row; audit is added with Position
             // Row. Without either step, a fixed id would name no operator in the row.
             return Insert(Node(document, "//ov:NormalStatListData"),
                           "<ov:RowOperatorStyle Style=\"Mixture\" MenuCaption=\"更多\" "
                           "FixOperatorIds=\"export audit\"/>") &&
                    SetAttribute(Node(document, "//ov:Operator[@Id='export']"), "Position", "Row") &&
                    Insert(Node(document, "//ov:Source/*/ov:Operators/ov:StandardOperators"),
                           "<ov:Operator Id=\"audit\" Position=\"Row\"><ov:Caption><ov:Content>审核</ov:Content>"
                           "</ov:Caption><ov:Content>audit.html</ov:Content></ov:Operator>");
         }},
        {"qvm_order_overview", "the customers related through the link table customers, by id and id",
         [](pugi::xml_document& document) {
             // Picks the relation by the text of its ov:DetailFields child, so one on another
             // detail field is passed over.
             return Insert(Node(document, "//ov:Relation[ov:DetailFields='id']"),
                           "<ov:ManyToMany TableName=\"customers\" MasterField=\"id\" DetailField=\"id\"/>");
         }},
    };
    return variants;
}
// clang-format on

} // namespace

namespace {

// Each variant applied to the example it names: a document a variant, named
// after the example, `tag` and its number; `label` opens what it says. A
// variant whose example lacks what it changes is listed in `dropped`.
std::vector<RichDocument> Applied(const std::vector<Example>& examples, const std::vector<Variant>& variants,
                                  const char* label, const char* tag, std::vector<std::string>& dropped)
{
    // Documents come grouped by example in the order given, and within an example in the order of
    // the table. A variant whose id fits none of the examples yields neither a document nor an
    // entry in `dropped`.
    std::vector<RichDocument> documents;
    for (const Example& example : examples) {
        int number = 0;
        for (const Variant& variant : variants) {
            if (example.id != variant.example)
                continue;
            // Counted before the edit is tried, so a dropped variant uses up its number: if 02
            // fails, the next one is still 03 and keeps its name.
            ++number;
            // Parsed anew for each variant, so no edit sees the changes of another.
            pugi::xml_document document;
            const std::string what = std::string(label) + variant.what;
            // parse_declaration keeps the example's own XML declaration for save to write back;
            // otherwise save would put a plain one in its place. parse_default leaves out comments
            // and the white space between elements, so the indentation of the output is save's
            // own. An example that does not parse is reported in the same way as a failed edit.
            if (!document.load_buffer(example.text.data(), example.text.size(),
                                      pugi::parse_default | pugi::parse_declaration) ||
                !variant.edit(document)) {
                // Added at the end and never cleared here, so a caller can collect the reports of
                // all three public functions in one list.
                dropped.push_back(example.id + ": " + what + ": the example does not hold what it changes");
                continue;
            }
            std::ostringstream text;
            document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
            char name[16];
            // At least two digits: 1 gives "01" and 12 gives "12". With the tag `_rich_real`, the
            // first variant of qvm_orders is named qvm_orders_rich_real01.xml.
            std::snprintf(name, sizeof name, "%02d", number);
            documents.push_back({example.id + tag + name + ".xml", what, text.str()});
        }
    }
    return documents;
}

} // namespace

// The tag must stay different from those of the two functions below: each of them counts an
// example's variants from 01 again, and equal tags would give equal names.
std::vector<RichDocument> RealValueDocuments(const std::vector<Example>& examples, std::vector<std::string>& dropped)
{
    return Applied(examples, Variants(), "real: ", "_rich_real", dropped);
}

namespace {

// clang-format off
// Grid rows that name a field the metadata does not have: each document
// makes one row of one grid name it, the rest as the example holds it.
const std::vector<Variant>& StoredFieldVariants()
{
    static const std::vector<Variant> variants = {
        {"qvm_orders", "a detail relation whose main field ghost_no is no field of the metadata",
         [](pugi::xml_document& document) {
             pugi::xml_node fields = Node(document, "//ov:MasterFields");
             return fields && fields.text().set("ghost_no");
         }},
        {"qvm_orders", "a first statistics field ghost_amt that is no field of the metadata",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:StatField"), "NickName", "ghost_amt");
         }},
        {"qvm_orders", "a field right naming ghost_paid, no field of the metadata",
         [](pugi::xml_document& document) {
             return SetAttribute(Node(document, "//ov:FieldOperateRight"), "FieldName", "ghost_paid");
         }},
        {"qvwc_order_approval", "a main key naming ghost_key, no field of the main metadata",
         [](pugi::xml_document& document) {
             // Changes the first ov:Key in document order, while the next variant takes the
             // second. Which of them is the main key thus rests on the order of the contents in
             // the example.
             return SetAttribute(Node(document, "//ov:Key"), "NickName", "ghost_key");
         }},
        {"qvwc_order_approval", "a detail key naming ghost_line, no field of the detail metadata",
         [](pugi::xml_document& document) {
             pugi::xpath_node_set keys = document.select_nodes("//ov:Key");
             // Node gives only the first match, so the second key has to come from the whole set.
             // The size is tested first because index 1 exists only from two keys on.
             return keys.size() > 1 && SetAttribute(keys[1].node(), "NickName", "ghost_line");
         }},
    };
    return variants;
}
// clang-format on

} // namespace

// Follows the same steps as RealValueDocuments and numbers its own table from the start, so the
// first document for qvm_orders is qvm_orders_rich_ghost01.xml.
std::vector<RichDocument> StoredFieldDocuments(const std::vector<Example>& examples, std::vector<std::string>& dropped)
{
    return Applied(examples, StoredFieldVariants(), "stored field: ", "_rich_ghost", dropped);
}

namespace {

// clang-format off
// Two detail tables on one metadata document: records kept by the
// metadata's name would mix them up.
const std::vector<Variant>& TwinDetailVariants()
{
    static const std::vector<Variant> variants = {
        {"qvm_orders", "two detail tables, the order lines and the returned lines, both on qvd_order_lines",
         [](pugi::xml_document& document) {
             pugi::xml_node metadata = Node(document, "/ov:Orvex/ov:Module/ov:MetaData/ov:MasterDetailMetaData");
             pugi::xml_node source = Node(document, "/ov:Orvex/ov:Module/ov:Source/ov:MasterDetailDbStatSource");
             pugi::xml_node lines = Node(document, "/ov:Orvex/ov:Module/ov:PageMaker/*/ov:Item[@Style='CDetailList']");
             // Tested before the first change, because the steps below, except for the last,
             // ignore their results: a pugixml call on a missing node does nothing and would pass
             // unnoticed.
             if (!metadata || !source || !lines || !source.child("ov:MasterResolver") || !source.child("ov:Detail"))
                 return false;
             metadata.set_name("ov:MasterMultiDetailMetaData");
             // Whatever is not changed below stays in the copy as it is in the original, the
             // metadata it names included.
             pugi::xml_node returned = metadata.append_copy(metadata.child("ov:Detail"));
             SetAttribute(returned, "ListStyle", "Normal");
             // The leading dot limits the search to the copy. A path that starts with // searches
             // the entire document even from this node, and could rename the first table instead.
             returned.select_node(".//ov:TableDesc/ov:Content").node().text().set("退货明细");
             // The sources of two detail tables hold them after every other
             // member but the statistics.
             source.set_name("ov:MasterMultiDetailDbStatSource");
             source.child("ov:MasterResolver").set_name("ov:Resolver");
             // Renamed and moved before it is copied, so that the copy has the right name and
             // place from the start: ov:ChildTable, ov:ChildTable, then ov:Stat. With no ov:Stat,
             // the two go last.
             pugi::xml_node child = source.child("ov:Detail");
             child.set_name("ov:ChildTable");
             pugi::xml_node stat = source.child("ov:Stat");
             child = stat ? source.insert_move_before(child, stat) : source.append_move(child);
             pugi::xml_node other = source.insert_copy_after(child, child);
             SetAttribute(other.child("ov:Relation"), "Name", "退货明细");
             SetAttribute(other.child("ov:Relation"), "OrderBy", "product");
             // Only the copy loses its delete operator. A detail that has none is accepted as
             // well, as the result is not tested.
             Remove(other.select_node(".//ov:DeleteOperator").node());
             // The page needs an item per detail table: the original keeps CDetailList and the
             // copy after it becomes CDetailList1. This last result alone decides whether the edit
             // counts as done.
             pugi::xml_node item = lines.parent().insert_copy_after(lines, lines);
             return SetAttribute(item, "Style", "CDetailList1");
         }},
        {"qvwc_order_approval", "two detail tables on qvd_order_lines, the second keyed by product on customer_id and "
                                "tracking its fields",
         [](pugi::xml_document& document) {
             pugi::xml_node detail = Node(document, "//ov:Content[@IsMain='false']");
             if (!detail)
                 return false;
             // The copy stands right after the original, so a search of the document for the first
             // detail content would still find the original. The calls below therefore start from
             // `other`, with relative paths.
             pugi::xml_node other = detail.parent().insert_copy_after(detail, detail);
             pugi::xml_node key = other.select_node("ov:Record/ov:Key").node();
             return SetAttribute(other.select_node("ov:Resolver/*").node(), "AutoTrackField", "true") &&
                    SetAttribute(key, "NickName", "product") && SetAttribute(key, "ParamName", "customer_id");
         }},
    };
    return variants;
}
// clang-format on

} // namespace

// The two variants start from different examples, so both have the number 01:
// qvm_orders_rich_twin01.xml and qvwc_order_approval_rich_twin01.xml.
std::vector<RichDocument> TwinDetailDocuments(const std::vector<Example>& examples, std::vector<std::string>& dropped)
{
    return Applied(examples, TwinDetailVariants(), "twin details: ", "_rich_twin", dropped);
}

} // namespace rich_documents

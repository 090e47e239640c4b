#pragma once
// Rich documents: an example document grown, from the schema its binding
// was generated with, until every element it can reach carries every
// optional attribute (with a valid value other than the default) and every
// optional element (with content), and then, for every choice, one more
// document per alternative it did not take: in every place of the example
// where the choice may stand (the operators of a list apart from a detail
// table's, the settings of an insert page apart from a list page's), and
// once more, in the example as written, holding what the example holds in
// an element of the alternative's type (the pages of a route's mobile part
// as the whole page maker). Last, for each example, the sparse and
// boundary documents: every optional attribute left out, every default
// written out, every number at 0, 5000 and its type's largest, every
// repeated member stored twice (the copy's name told apart), every member
// of a derived kind stored as its base with xsi:type, every table named one
// the connection does not hold, every field or fixed entry chosen from a
// list holding a value no entry shows. The untouched-save test saves them through the
// designers; the document-object fuzz targets start from them. Names and
// types come from the schema alone: a member added to a binding is covered
// without a change here.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace rich_documents {

// What the binding says of a text: whether it reads, and where it stopped.
struct CheckResult {
    bool ok = false;
    int line = 0;
    std::string error;
};
using Checker = std::function<CheckResult(const std::string& text)>;

struct RichDocument {
    std::string name; // "<example id>_rich<NNN>.xml"
    // What it holds beyond the example: "every member", the alternative
    // taken, or, last for each example, what a sparse or boundary document
    // does ("sparse: every optional attribute left out", "boundary: every
    // number 0", ...).
    std::string what;
    std::string text;
};

struct Generation {
    std::vector<RichDocument> documents;
    std::vector<std::string> dropped; // the alternatives no document of them reads, and why
    std::string error;                // the schema or the example does not read
};

struct Example {
    std::string id; // the object id it is stored under: "qvm_orders"
    std::string text;
};

struct Options {
    // Texts whose attribute values and element texts are taken, by name, for
    // the values a rich document needs (so that references name things that
    // exist): the examples of every kind, say.
    std::vector<std::string> samples;
    // The binding's class declarations (the <NS>Stub.h soapcpp2 writes
    // beside the schema): the schema leaves out the base of a class with a
    // text of its own, these name it.
    std::string declarations;
    // At most this many documents of the kind: a guard against a schema
    // whose alternatives multiply without end. Every kind stays well below
    // it (the module, the deepest, grows about 6,600), so that every
    // alternative reaches the untouched-save test.
    size_t limit = 20000;
};

// The rich documents of one kind, grown from each of its `examples` by
// `schema` (the XML Schema soapcpp2 writes for the binding): for each
// example the document with every member, then the alternatives of the
// choices no document before took, each alternative once for each place of
// the example where the choice may stand (a place: the path of names from
// the root, a page item told apart by its style) and once for the name of
// the element that holds it anywhere else. Every document returned reads
// with `check`; a document the binding refuses is mended by leaving out what
// was added where the binding stopped, or dropped.
Generation Generate(const std::string& schema, const std::vector<Example>& examples, const Checker& check,
                    const Options& options);

// Documents whose values mean something in their document, made from the
// examples of `examples` by hand-chosen edits: references that name real
// fields of the same document (a rename has something to carry), token
// lists that hold tokens the controls show (forbidden pages with their
// operators present, query modes, pop-ups with their return pages), flags
// off where the example leaves them on, and optional elements a designer
// fills with a default left out. Named "<example id>_rich_real<NN>.xml",
// each described "real: ..."; an edit the example does not fit goes to
// `dropped`. GenerateKind adds those its binding reads.
std::vector<RichDocument> RealValueDocuments(const std::vector<Example>& examples, std::vector<std::string>& dropped);

// The boundary documents of each document with real values, read with
// `schema`: every number at 0, at the largest and at the smallest its type
// holds, and every optional attribute of text the schema lets be empty
// left empty (what a designer needs to save kept); a change the binding
// refuses undone where it stops. Named "<its name less .xml>_b<N>.xml", described "real: ...;
// boundary: ...".
std::vector<RichDocument> RealValueBoundaries(const std::string& schema, const std::string& declarations,
                                              const std::vector<RichDocument>& realValues, const Checker& check,
                                              std::vector<std::string>& dropped);

// Documents whose grid rows name a field the metadata lacks (a relation's
// main field, a statistics field, a field right, a workflow key), each made
// from an example by one edit of one row, the rest as the example holds it.
// Named "<example id>_rich_ghost<NN>.xml", described "stored field: ...";
// an edit the example does not fit goes to `dropped`. Not among the rich
// documents of a kind: the explorer plays them on their own.
std::vector<RichDocument> StoredFieldDocuments(const std::vector<Example>& examples, std::vector<std::string>& dropped);
// Documents with two detail tables on one metadata document (a module, a
// workflow creator), made from an example. Named
// "<example id>_rich_twin<NN>.xml", described "twin details: ..."; not among
// the rich documents of a kind: the explorers add them to their samples.
std::vector<RichDocument> TwinDetailDocuments(const std::vector<Example>& examples, std::vector<std::string>& dropped);
// The kinds of documents, each with the prefix of its examples' ids and the
// binding whose schema grows them.
struct Kind {
    const char* label;   // "module": the name of its folder of rich documents
    const char* prefix;  // "qvm_"
    const char* binding; // "Module": the folder of the binding's generated code, which holds ov.xsd
};
extern const Kind kKinds[7];

// The rich documents of `kind`, grown from the examples in the folder
// `examples` (every example there gives the samples) by the schema in the
// folder `schemas` (the bindings' generated code).
Generation GenerateKind(const Kind& kind, const std::string& examples, const std::string& schemas,
                        const Checker& check);

} // namespace rich_documents

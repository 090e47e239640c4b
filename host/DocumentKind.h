#pragma once
// The document kinds the host can read and write through their bindings
// without a designer: check and format.

#include <optional>
#include <string>

namespace host {

enum class DocumentKind { TableMetadata, CodeTable, EasySearch, WfCreator, WfContent, WfProcess, Module };

// The kind of the document in `fileName`: from the object id's prefix
// ("qvd_", "qvct_", "qves_", "qvwc_", "qvwr_", "qvwe_", "qvm_") or, for another name, from the root's
// children: the first child names a creator, module, code table or easy
// search; the workflow contents and table metadata, which all begin with
// ov:Table, are told by what their tables hold and by the root's other
// children. Nothing when neither tells.
std::optional<DocumentKind> KindOfDocument(const std::string& fileName, const std::string& text);

// The local name of the first child element of the root, or empty.
std::string FirstChildName(const std::string& text);

} // namespace host

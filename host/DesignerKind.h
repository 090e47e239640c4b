#pragma once
// The document kinds the host designs, by object-id prefix: which entry
// point designs each and which kind the code view takes.

#include <string>

namespace host {

enum class DesignerKind { TableMetadata, CodeTable, EasySearch, Module, WfCreator, WfContent, WfProcess };

struct DesignerKindInfo {
    DesignerKind kind;
    const char* prefix; // of the object id: "qvd_"
    const char* name;   // on the command line: "metadata"
    int codeViewKind;   // the kind ShowCodeEditDlg takes
};

// By the prefix of an object id (or of a document file's name); null when
// no kind has it.
const DesignerKindInfo* DesignerKindOfId(const std::string& id);
// By its command-line name; null when none has it.
const DesignerKindInfo* DesignerKindNamed(const std::string& name);
// The command-line names, for the usage text: "metadata|codetable|...".
std::string DesignerKindNames();

} // namespace host

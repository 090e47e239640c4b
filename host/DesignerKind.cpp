/*
 * Holds the constant table of designable document kinds and looks rows up by id prefix or
 * command-line name. The pointers handed out refer to that table, so callers neither own nor free
 * them.
 */
#include "host/DesignerKind.h"

namespace host {

namespace {

// Workflow documents have no prefix of the platform's; these are the
// host's own.
const DesignerKindInfo kKinds[] = {
    {DesignerKind::TableMetadata, "qvd_", "metadata", 4}, {DesignerKind::CodeTable, "qvct_", "codetable", 5},
    {DesignerKind::EasySearch, "qves_", "easysearch", 6}, {DesignerKind::Module, "qvm_", "module", 0},
    {DesignerKind::WfCreator, "qvwc_", "wfcreator", 1},   {DesignerKind::WfContent, "qvwr_", "wfcontent", 2},
    {DesignerKind::WfProcess, "qvwe_", "wfprocess", 3},
};

} // namespace

const DesignerKindInfo* DesignerKindOfId(const std::string& id)
{
    // Directories are cut off first: `docs/qvd_orders.xml` is matched as `qvd_orders.xml`.
    const size_t slash = id.find_last_of('/');
    const std::string name = slash == std::string::npos ? id : id.substr(slash + 1);
    for (const DesignerKindInfo& kind : kKinds) {
        // No prefix in the table begins another, so the order of the rows does not affect the
        // match.
        if (name.rfind(kind.prefix, 0) == 0)
            return &kind;
    }
    return nullptr;
}

const DesignerKindInfo* DesignerKindNamed(const std::string& name)
{
    for (const DesignerKindInfo& kind : kKinds) {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

std::string DesignerKindNames()
{
    std::string names;
    for (const DesignerKindInfo& kind : kKinds)
        names += (names.empty() ? "" : "|") + std::string(kind.name);
    return names;
}

} // namespace host

/*
 * Keeps the program's dialog templates in one table by id, filled by registrations at load and
 * read when a dialog is built.
 */
#include "platform/ui/DialogTemplate.h"

#include <map>

namespace {

std::map<unsigned, DialogTemplate>& Templates()
{
    // Made on first use, because registrations in other source files may run before this file's
    // own statics exist.
    static std::map<unsigned, DialogTemplate> templates;
    return templates;
}

} // namespace

void RegisterDialogTemplate(const DialogTemplate& dialog)
{
    Templates()[dialog.id.value] = dialog;
}

const DialogTemplate* FindDialogTemplate(DialogId id)
{
    auto found = Templates().find(id.value);
    return found == Templates().end() ? nullptr : &found->second;
}

std::vector<DialogId> RegisteredDialogTemplates()
{
    std::vector<DialogId> ids;
    for (const auto& [id, dialog] : Templates())
        ids.push_back(dialog.id);
    return ids;
}

CSize GetDialogBaseUnits()
{
    // "MS Shell Dlg" 8 at 96 dots per inch.
    return CSize(6, 13);
}

#include "tests/host/ExplorerRenames.h"

#include <algorithm>
#include <cwctype>
#include <sstream>

#include "platform/core/Utf.h"
#include "tests/host/ExplorerShared.h"

using platform::testing::ControlKind;
using platform::testing::Exploration;
using platform::testing::ExploredControl;
using platform::testing::ExploredPlace;

namespace explorer_shared {

namespace {

bool StartsWith(const std::vector<std::string>& lines, const std::vector<std::string>& prefix)
{
    return lines.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), lines.begin());
}

bool IsIdentifier(const std::wstring& text)
{
    if (text.empty() || text.size() > 40 || !(std::iswalpha(text[0]) || text[0] == L'_') || text[0] > 127)
        return false;
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 128 && (std::iswalnum(c) || c == L'_'); });
}

// Whether the document holds `name` as an identifier (an attribute's value
// or an element's text), or with `names` as an element's text of one line
// ("导出").
bool HeldName(const std::wstring& name, const std::string& text, bool names)
{
    if (name.empty() || name.size() > 40 ||
        std::any_of(name.begin(), name.end(), [](wchar_t c) { return c < 32 || c == L'<' || c == L'&' || c == L'"'; }))
        return false;
    const std::string utf8 = WideToUtf8Text(name);
    if (IsIdentifier(name))
        return text.find("\"" + utf8 + "\"") != std::string::npos || text.find(">" + utf8 + "<") != std::string::npos;
    return names && text.find(">" + utf8 + "<") != std::string::npos;
}

} // namespace

std::optional<Rename> RenameOf(const Exploration& walk, const ExploredPlace& place, const std::string& text)
{
    for (const bool names : {false, true}) {
        for (size_t i = place.lines.size(); i-- > 0;) {
            std::istringstream words(place.lines[i]);
            std::string verb, list, row, column;
            words >> verb >> list >> row >> column;
            if (row.empty() || !std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            const std::vector<std::string> before(place.lines.begin(), place.lines.begin() + static_cast<long>(i));
            // A tab of a strip whose tabs are objects (the module's detail
            // tables, one tab each, added and closed on the strip) chooses
            // its object as a row does; a dialog's page tab does not. The
            // tab shows the object's name, which an edit of the strip's page
            // holds.
            std::optional<std::wstring> tabText;
            if (verb == "tab" && column.empty()) {
                for (const ExploredPlace& each : walk.places) {
                    if (each.lines.size() > i + 1 || !StartsWith(each.lines, before))
                        continue;
                    for (const ExploredControl& control : each.controls) {
                        if (control.name == list && control.kind == ControlKind::TabStrip &&
                            std::stoul(row) < control.entries.size())
                            tabText = control.entries[std::stoul(row)];
                    }
                }
            }
            const bool strip = tabText.has_value();
            const bool chooses = (verb == "row" && column.empty()) || (verb == "click" && !column.empty()) || strip;
            if (!chooses)
                continue;
            // A text cell of the row, typed where the grid shows it, before
            // the row is chosen.
            for (const ExploredPlace& each : walk.places) {
                if (each.lines != before)
                    continue;
                for (const ExploredControl& grid : each.controls) {
                    if (grid.name != list || grid.kind != ControlKind::Grid || !grid.enabled || !grid.visible)
                        continue;
                    for (const platform::testing::GridCell& cell : grid.cells) {
                        if (cell.kind != platform::testing::GridCell::Text || cell.row != std::stol(row) ||
                            !HeldName(cell.text, text, names))
                            continue;
                        const std::string at =
                            "cell " + list + " " + std::to_string(cell.row) + " " + std::to_string(cell.column) + " ";
                        const std::wstring renamed = cell.text + L"_r";
                        return Rename{i,
                                      {at + platform::testing::ScriptValue(renamed)},
                                      {at + platform::testing::ScriptValue(cell.text)},
                                      list,
                                      cell.text,
                                      renamed};
                    }
                }
            }
            // The row's page: the place reached by the lines up to the row,
            // the row chosen (a grid's cell button opens a dialog: its page
            // is the dialog opened).
            const std::vector<std::string> upTo(place.lines.begin(),
                                                place.lines.begin() + static_cast<long>(i + (verb == "click" ? 2 : 1)));
            // The focus leaves the edit for the list whose row it is (a
            // dialog a grid's row opened: for the next control the lines
            // use), which checks what was typed.
            const bool inList = upTo.back().rfind("dialog ", 0) != 0;
            // A strip's tab shows its object on the strip's own page: an
            // edit of the dialog around it (the form's title) names another.
            const std::string page = strip ? list.substr(0, list.rfind(':') + 1) : std::string();
            for (const ExploredPlace& each : walk.places) {
                if (!StartsWith(each.lines, upTo) ||
                    !std::all_of(each.lines.begin() + static_cast<long>(upTo.size()), each.lines.end(),
                                 [](const std::string& line) { return line.rfind("tab ", 0) == 0; }))
                    continue;
                for (const ExploredControl& control : each.controls) {
                    if ((control.kind != ControlKind::Edit) || !control.enabled || !control.visible ||
                        control.readOnly || !HeldName(control.text, text, names) ||
                        (strip && (control.name.rfind(page, 0) != 0 || control.text != *tabText)))
                        continue;
                    Rename rename{
                        upTo.size(),
                        std::vector<std::string>(each.lines.begin() + static_cast<long>(upTo.size()), each.lines.end()),
                        {},
                        control.name,
                        control.text,
                        control.text + L"_r"};
                    rename.renaming.push_back("text " + control.name + " " +
                                              platform::testing::ScriptValue(rename.renamed));
                    rename.namingBack.push_back("text " + control.name + " " +
                                                platform::testing::ScriptValue(control.text));
                    if (inList) {
                        rename.renaming.push_back("focus " + ControlOfLine(upTo.back()));
                        rename.namingBack.push_back(rename.renaming.back());
                    }
                    return rename;
                }
            }
            break;
        }
    }
    return std::nullopt;
}

} // namespace explorer_shared

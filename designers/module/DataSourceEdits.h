#pragma once
// What the module designer's data-source dialogs do to the form model, apart
// from their windows: the forbidden-pages text of their page boxes, the rows
// per page, the data right of the main table, and what a new metadata
// document leaves pointing at fields that are gone.

#include <array>
#include <memory>
#include <vector>

#include "designers/module/DetailTableEdits.h"
#include "designers/module/ResetRecords.h"
#include "model/Table.h"
#include "platform/core/CString.h"

namespace DevicesForm {
class CDevicesForm;
class CTable;
} // namespace DevicesForm

// The five page boxes of a forbidden-pages text.
struct ForbiddenPages {
    bool insert = false; // "新增"
    bool update = false; // "修改"
    bool detail = false; // "详情"
    bool list = false;   // "列表"
    bool del = false;    // "删除"
};

// The boxes a stored text ticks: "All" all five, "AllNoList" all but the
// list, otherwise each token found.
ForbiddenPages ForbiddenPagesFromText(const CString& text);

// Whether two forbidden-pages texts tick the same boxes ("", "None" and
// "Delete" against "Delete " say alike).
bool SameForbiddenPages(const CString& a, const CString& b);

// The text for the boxes: the words "Insert", "Update", "Detail", "List" and
// "Delete" in this order, one blank between two, "None" when no box is
// ticked. With `allowAll` (the advanced settings) the three pages and the
// delete give "All" with the list and "AllNoList" without it.
CString ForbiddenPagesText(const ForbiddenPages& pages, bool allowAll);

// Stores the boxes as the table's forbidden-pages text when they differ
// from those its text ticks; a text that ticks the same boxes stays as
// written. The text changes by its words: those of a box cleared go, those
// of a box ticked come after the others, and the rest (a word that ticks
// no box included) stay as written; "All" and "AllNoList" where `allowAll`
// gives them. True when the text changed.
bool SetForbiddenPages(DevicesForm::CTable& table, const ForbiddenPages& pages, bool allowAll);

// Rows per page as typed: true, and the number, for 1 to 1000 written in
// digits only.
bool ParsePageSize(const CString& text, int& size);

// The list index the data-right dialog opens with for the table's kind.
int DataRightIndexOfTable(const DevicesForm::CTable& table);

// Stores what the data-right dialog returned. A kind the dialog cannot show
// (it opens at "不控制") that comes back unchanged as "不控制" is kept, with
// its nick name and flags: confirming the dialog must not delete it. The
// kind and the sample-data flag it implies change only when another kind
// came back. `read`, the table as the run read it (null for a new
// document): "不控制" chosen again where it held no right the dialog shows
// gives back the right read, also after an earlier opening or a save.
void ApplyDataRightChoice(DevicesForm::CTable& table, int index, const CString& nickName, bool direct,
                          const DevicesForm::CTable* read = nullptr);

// What a replacement of the main table's metadata document resets, as the
// form held it just before: the document with the table's title and
// caption, the settings that name fields of the table, and each detail
// table's relation with its row-rights field.
struct MainMetadataValues {
    struct Detail {
        std::weak_ptr<const int> table; // the detail table's identity
        CString metadata;               // its document then
        DetailRelationValues relation;
    };
    CString metadata;
    CString title;
    CString caption;
    CString rowTitleField;
    CString dataRightNickName;
    CString mobileRowLayout;
    std::vector<DevicesForm::StatField> statFields;
    std::array<int, 3> collapsePositions = {-1, -1, -1}; // mobile insert, update, detail
    std::vector<Detail> details;
};
MainMetadataValues MainMetadataValuesOf(DevicesForm::CDevicesForm& form);

// After the main table's metadata document was replaced (`before`: what
// the form held before the choice): the row-title fields, the data-right
// field, the statistics, the mobile row layout and collapse positions, and
// every detail table's relation no longer name fields of the table; they
// are reset to the first field or emptied, and `records` (when given) keep
// what the reset took and what it left. A document chosen back that a
// replacement of the run left gives back each member that still holds what
// that replacement left it (what names a field only where the table holds
// that field now), with the table's title and caption; a member the run
// changed since keeps its value, unless it names a field the table lacks. A
// detail table gets its relation back the same way, while it rests on the
// document it held then. `read`, the form as the run read it (null for a
// new document): while the table rests on the document read, a field a
// setting named as read is offered by the setting in an entry of its own,
// and is given back and kept as stored.
void ResetAfterMetadataChange(DevicesForm::CDevicesForm& form, const MainMetadataValues& before, ResetRecords* records,
                              const DevicesForm::CDevicesForm* read = nullptr);
// Whether the form holds any of the settings ResetAfterMetadataChange
// resets: settings that name fields of the main table's document.
bool HoldsFieldBoundSettings(const DevicesForm::CDevicesForm& form);

#pragma once
// What the detail-tables page and its dialogs do to the form model, apart
// from their windows: titles of new detail tables, moving a table like its
// tab, and the field pairs of a direct relation between the display names
// the dialog shows and the nick names the document stores.

#include <vector>

#include "designers/common/DetourRecords.h"
#include "designers/module/ResetRecords.h"
#include "platform/core/CString.h"

namespace DevicesForm {
class CDevicesForm;
class CTable;
class CTableDetail;
class CTableMeta;
} // namespace DevicesForm

// The title of a new detail table: "从表1", "从表2", ... the first that no
// detail table has (exact comparison).
CString NewDetailTitle(const DevicesForm::CDevicesForm& form);

// Appends a detail table with the defaults and `title`; its index.
int AppendDetailTable(DevicesForm::CDevicesForm& form, const CString& title);

// Moves the detail table at `from` to `to`, the tables between moving one
// place toward where it came from. Indexes outside the list move nothing.
// True when the order changed.
bool MoveDetailTable(DevicesForm::CDevicesForm& form, int from, int to);

// Whether a detail table other than the one at `index` has this title.
bool DetailTitleTaken(const DevicesForm::CDevicesForm& form, int index, const CString& title);

// One row of the direct-relation grid: display names of a main-table field
// and of the detail-table field that must hold the same value, with the nick
// names of the fields the row holds (empty for a row the user added).
struct RelationPair {
    CString master;
    CString detail;
    CString masterField{};
    CString detailField{};
};

// The stored relation of `detail` as display names, a pair for each
// position of the longer of the two nick-name lists (a list written
// elsewhere may be shorter: its missing entries show empty, and a nick
// name no field has shows empty too).
std::vector<RelationPair> RelationPairsOf(const DevicesForm::CTable& main, const DevicesForm::CTableDetail& detail);

// Stores the pairs into `detail`: both nick-name lists and the relation
// text "MAIN-DETAIL,..." (display names), in the order of the pairs. A pair
// still showing the fields it holds keeps them, also where another field
// has the same display name.
void StoreRelation(const DevicesForm::CTable& main, DevicesForm::CTableDetail& detail,
                   const std::vector<RelationPair>& pairs);

// The text of an indirect relation: "MAIN-TABLE.COLUMN&TABLE.COLUMN-DETAIL".
CString IndirectRelationText(const CString& masterField, const CString& table, const CString& linkMasterField,
                             const CString& linkDetailField, const CString& detailField);

// A detail table's relation (both kinds) and its list's row-rights field:
// what a replacement of its own metadata document, or of the main table's,
// resets.
struct DetailRelationValues {
    CString indirectMasterField;
    CString detailFields;
    CString masterFields;
    CString relationText;
    CString manyToManyText;
    CString rowTitleField;
};
DetailRelationValues DetailRelationValuesOf(const DevicesForm::CTableDetail& detail);
void GiveBackDetailRelation(DevicesForm::CTableDetail& detail, const DetailRelationValues& values);

// Whether a field of `meta` has the nick name.
bool MetaHoldsField(const DevicesForm::CTableMeta& meta, const CString& nickName);
// Whether every field the relation names is a field of the main table's
// document (`main`) and of the detail table's (`detail`): only such a
// relation is given back.
bool RelationNamesFieldsOf(const DetailRelationValues& values, const DevicesForm::CTableMeta& main,
                           const DevicesForm::CTableMeta& detail);
// The members a choice's record of a detail table's relation gives back
// (designers/common/DetourRecords.h): the relation, both kinds, as one, and
// the list's row-rights field; `relation` false leaves the relation out,
// `rowTitle` false the field.
std::vector<DetourMember<DetailRelationValues>> DetailRelationMembers(bool relation, bool rowTitle);

// What a replacement of a detail table's metadata document resets, as the
// table held it just before: the document with the table's title and
// caption, its relation (both kinds) and its list's row-rights field.
struct DetailMetadataValues {
    CString metadata;
    CString title;
    CString caption;
    DetailRelationValues relation;
};
DetailMetadataValues DetailMetadataValuesOf(const DevicesForm::CTableDetail& detail);

// After a detail table's metadata document was replaced (`before`: what the
// table held before the choice): its relation, both kinds, names fields
// that are gone and is emptied when `clearRelation`; the list page's
// row-rights field becomes the first field when the list has row rights,
// else empty. `records` (when given) keep what the reset took and what it
// left: a document chosen back that a replacement of the run left gives
// back each member (the table's title and caption, the relation, the
// row-rights field) that still holds what that replacement left it, and
// what names fields only where the table and the main table (`main`) hold
// them now; the other members keep what the run gave them.
void ResetDetailAfterMetadataChange(DevicesForm::CTableDetail& detail, const DevicesForm::CTableMeta& main,
                                    bool clearRelation, const DetailMetadataValues& before, ResetRecords* records);

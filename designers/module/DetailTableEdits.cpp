/*
 * Changes the form's detail tables without touching a window: titles, order, the field pairs of a
 * relation, and what a table keeps once its metadata document was replaced. Relations are stored
 * as comma-separated nick-name lists, which are split by position into pairs for display and
 * joined again when stored. The replacement part works on snapshots: the caller takes one before
 * it replaces the document, and ResetDetailAfterMetadataChange either gives back recorded values
 * or resets, then records what was held and what was left. The member lists built here tell that
 * record keeping which values are compared and copied together.
 */
#include "designers/module/DetailTableEdits.h"

#include <algorithm>
#include <utility>

#include "designers/common/RowField.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;

namespace {

// The pieces of a stored nick-name list: empty pieces between two commas
// count (they keep the positions of the pairs), a trailing empty one does not.
std::vector<CString> SplitFieldList(const CString& text)
{
    std::vector<CString> pieces;
    int start = 0;
    for (int comma = text.Find(L','); comma >= 0; comma = text.Find(L',', start)) {
        pieces.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
    // For "A,,B," the loop has pushed "A", "" and "B", and start is 5, the length of the text, so
    // nothing more is added. For "A,B" start is 2 of 3 and the last piece "B" comes from here. An
    // empty text gives no pieces at all.
    if (start < text.GetLength())
        pieces.push_back(text.Mid(start));
    return pieces;
}

bool ValidIndex(const CDevicesForm& form, int index)
{
    // The sign is tested before the cast, since a negative index cast to size_t becomes a huge
    // number.
    return index >= 0 && static_cast<size_t>(index) < form.m_vecDetailTables.size();
}

} // namespace

CString NewDetailTitle(const CDevicesForm& form)
{
    // Numbers are tried from 1, so a gap left by a removed table is filled: with 从表1 and 从表3
    // present the result is 从表2. The list is finite, so the loop ends after at most one try more
    // than there are tables.
    for (int n = 1;; ++n) {
        CString title;
        title.Format(L"从表%d", n);
        const bool taken = std::any_of(form.m_vecDetailTables.begin(), form.m_vecDetailTables.end(),
                                       [&](const CTableDetail& table) { return table.GetTitle() == title; });
        if (!taken)
            return title;
    }
}

int AppendDetailTable(CDevicesForm& form, const CString& title)
{
    CTableDetail table;
    table.SetTitle(title);
    form.m_vecDetailTables.push_back(std::move(table));
    return static_cast<int>(form.m_vecDetailTables.size()) - 1;
}

bool MoveDetailTable(CDevicesForm& form, int from, int to)
{
    // False means that nothing moved, whether the index was bad or the table is already in its
    // place.
    if (from == to || !ValidIndex(form, from) || !ValidIndex(form, to))
        return false;
    auto& tables = form.m_vecDetailTables;
    // Each rotation covers just the span between the two places. With A B C D, moving 3 to 1
    // rotates the last three and gives A D B C; moving 0 to 2 rotates the first three and gives B
    // C A D. The end of the span is exclusive, hence the + 1.
    if (to < from)
        std::rotate(tables.begin() + to, tables.begin() + from, tables.begin() + from + 1);
    else
        std::rotate(tables.begin() + from, tables.begin() + from + 1, tables.begin() + to + 1);
    return true;
}

bool DetailTitleTaken(const CDevicesForm& form, int index, const CString& title)
{
    // The table at index is left out so that a table does not clash with its own title. A negative
    // index leaves out none.
    for (size_t i = 0; i < form.m_vecDetailTables.size(); ++i) {
        if (static_cast<int>(i) != index && form.m_vecDetailTables[i].GetTitle() == title)
            return true;
    }
    return false;
}

std::vector<RelationPair> RelationPairsOf(const CTable& main, const CTableDetail& detail)
{
    const std::vector<CString> masters = SplitFieldList(detail.GetMasterFields());
    const std::vector<CString> details = SplitFieldList(detail.GetDetailFields());
    std::vector<RelationPair> pairs(std::max(masters.size(), details.size()));
    for (size_t i = 0; i < pairs.size(); ++i) {
        // The two lists are bounded separately because either may be the shorter. The nick name is
        // kept next to its display name so that StoreRelation can pass both to RowField when the
        // pair is written back.
        if (i < masters.size()) {
            pairs[i].masterField = masters[i];
            pairs[i].master = main.m_Meta.LabelToDisplay(masters[i]);
        }
        if (i < details.size()) {
            pairs[i].detailField = details[i];
            pairs[i].detail = detail.m_Meta.LabelToDisplay(details[i]);
        }
    }
    return pairs;
}

void StoreRelation(const CTable& main, CTableDetail& detail, const std::vector<RelationPair>& pairs)
{
    CString masters;
    CString details;
    CString text;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const RelationPair& pair = pairs[i];
        const CString separator = i == 0 ? L"" : L",";
        // A pair with an empty side still adds its comma, so the pieces of both lists stay at
        // matching positions. Two pairs shown as A/X and B/Y give the text "A-X,B-Y".
        masters += separator + RowField(main.m_Meta, pair.masterField, pair.master);
        details += separator + RowField(detail.m_Meta, pair.detailField, pair.detail);
        text += separator + pair.master + L"-" + pair.detail;
    }
    detail.m_strMasterFields = masters;
    detail.m_strDetailFields = details;
    detail.m_strRelationText = text;
}

CString IndirectRelationText(const CString& masterField, const CString& table, const CString& linkMasterField,
                             const CString& linkDetailField, const CString& detailField)
{
    CString text;
    // The link table's name goes in twice, once for each of its columns: fields A and B linked
    // through columns M and N of table T give "A-T.M&T.N-B".
    text.Format(L"%s-%s.%s&%s.%s-%s", masterField.GetString(), table.GetString(), linkMasterField.GetString(),
                table.GetString(), linkDetailField.GetString(), detailField.GetString());
    return text;
}

DetailRelationValues DetailRelationValuesOf(const CTableDetail& detail)
{
    // The values are matched to the struct by position only. They are all strings, so a changed
    // order here or in the struct would still compile and mix them up.
    return {detail.m_strIndirectMasterField, detail.m_strDetailFields,   detail.m_strMasterFields,
            detail.m_strRelationText,        detail.GetManyToManyText(), detail.m_PcList->GetRowTitleField()};
}

void GiveBackDetailRelation(CTableDetail& detail, const DetailRelationValues& values)
{
    // All six values are written, empty ones too, so this puts back a whole snapshot and does not
    // merge. The list page is dereferenced and must exist.
    detail.m_strIndirectMasterField = values.indirectMasterField;
    detail.m_strDetailFields = values.detailFields;
    detail.m_strMasterFields = values.masterFields;
    detail.m_strRelationText = values.relationText;
    detail.SetManyToManyText(values.manyToManyText);
    detail.m_PcList->SetRowTitleField(values.rowTitleField);
}

bool MetaHoldsField(const CTableMeta& meta, const CString& nickName)
{
    return std::any_of(meta.m_vecFields.begin(), meta.m_vecFields.end(),
                       [&](const CFieldItem& field) { return field.NickName == nickName; });
}

bool RelationNamesFieldsOf(const DetailRelationValues& values, const CTableMeta& main, const CTableMeta& detail)
{
    // A document whose fields were not read tells nothing against them.
    const auto all = [](const CString& list, const CTableMeta& meta) {
        if (meta.m_vecFields.empty())
            return true;
        // An empty piece only holds a position in the list and names no field, so it is passed
        // over.
        for (const CString& field : SplitFieldList(list)) {
            if (!field.IsEmpty() && !MetaHoldsField(meta, field))
                return false;
        }
        return true;
    };
    // The direct and the indirect master field both belong to the main table, so both are looked
    // up there. The relation text and the many-to-many text are not examined.
    return all(values.masterFields, main) && all(values.indirectMasterField, main) && all(values.detailFields, detail);
}

namespace {

// The relation, both kinds, is one member: its pieces go together.
DetourMember<DetailRelationValues> RelationMember()
{
    // The copy and the comparison must cover the same five strings. The row-rights field is left
    // out of both because it is a member of its own, given back independently of the relation.
    return {[](DetailRelationValues& to, const DetailRelationValues& from) {
                to.indirectMasterField = from.indirectMasterField;
                to.detailFields = from.detailFields;
                to.masterFields = from.masterFields;
                to.relationText = from.relationText;
                to.manyToManyText = from.manyToManyText;
            },
            [](const DetailRelationValues& a, const DetailRelationValues& b) {
                return a.indirectMasterField == b.indirectMasterField && a.detailFields == b.detailFields &&
                       a.masterFields == b.masterFields && a.relationText == b.relationText &&
                       a.manyToManyText == b.manyToManyText;
            }};
}

} // namespace

std::vector<DetourMember<DetailRelationValues>> DetailRelationMembers(bool relation, bool rowTitle)
{
    // The relation, when asked for, comes first. DetailMetadataMembers takes it by index 0, so
    // this order must stay.
    std::vector<DetourMember<DetailRelationValues>> members;
    if (relation)
        members.push_back(RelationMember());
    if (rowTitle)
        members.push_back(DetourNameOf<&DetailRelationValues::rowTitleField>());
    return members;
}

DetailMetadataValues DetailMetadataValuesOf(const CTableDetail& detail)
{
    return {detail.m_Meta.m_strName, detail.GetTitle(), detail.m_Meta.m_strCaption, DetailRelationValuesOf(detail)};
}

namespace {

// The members of a detail table's metadata record: its title and caption,
// and its relation's members, given back where they name fields the table
// and the main table hold now.
std::vector<DetourMember<DetailMetadataValues>> DetailMetadataMembers(bool relation, bool rowTitle)
{
    std::vector<DetourMember<DetailMetadataValues>> members{DetourMemberOf<&DetailMetadataValues::title>(),
                                                            DetourMemberOf<&DetailMetadataValues::caption>()};
    // Built with both flags set, so that index 0 is the relation whatever this function was asked
    // for. Being static, the list can be used in the lambdas without a capture and outlives the
    // members returned.
    static const std::vector<DetourMember<DetailRelationValues>> relationMembers = DetailRelationMembers(true, true);
    if (relation) {
        members.push_back({[](DetailMetadataValues& to, const DetailMetadataValues& from) {
                               relationMembers[0].copy(to.relation, from.relation);
                           },
                           [](const DetailMetadataValues& a, const DetailMetadataValues& b) {
                               return relationMembers[0].same(a.relation, b.relation);
                           }});
    }
    if (rowTitle) {
        members.push_back({[](DetailMetadataValues& to, const DetailMetadataValues& from) {
                               to.relation.rowTitleField = from.relation.rowTitleField;
                           },
                           [](const DetailMetadataValues& a, const DetailMetadataValues& b) {
                               return a.relation.rowTitleField == b.relation.rowTitleField;
                           }});
    }
    return members;
}

// The reset of a new document: the relation names fields that are gone.
void ResetDetail(CTableDetail& detail, bool clearRelation)
{
    // The row-rights field is not touched here; each caller settles it separately, also when the
    // relation stays.
    if (clearRelation) {
        detail.m_strIndirectMasterField.Empty();
        detail.m_strDetailFields.Empty();
        detail.m_strMasterFields.Empty();
        detail.m_strRelationText.Empty();
        detail.SetManyToManyText(CString());
    }
}

// The list's row-rights field names a field of the table when the list has
// row rights: the first, unless it names one already; else none.
void SettleDetailRowTitleField(CTableDetail& detail)
{
    CPageList& list = *detail.m_PcList;
    // With fields A and B and row rights, "B" is kept and an unknown "X" becomes "A". Without row
    // rights, or with no fields, the name is emptied.
    const bool rowRights = !list.m_vecRowRights.empty();
    if (rowRights && MetaHoldsField(detail.m_Meta, list.GetRowTitleField()))
        return;
    list.SetRowTitleField(rowRights && !detail.m_Meta.m_vecFields.empty() ? detail.m_Meta.m_vecFields.front().NickName
                                                                          : CString());
}

} // namespace

void ResetDetailAfterMetadataChange(CTableDetail& detail, const CTableMeta& main, bool clearRelation,
                                    const DetailMetadataValues& before, ResetRecords* records)
{
    // The new document is already in the table at this point, so its name is the key under which
    // an earlier departure from it may be recorded.
    const CString chosen = detail.m_Meta.m_strName;
    const auto* record = records && !chosen.IsEmpty()
                             ? records->RecordOf<DetailMetadataValues>(ResetKind::DetailMetadata, detail, chosen)
                             : nullptr;
    if (record) {
        // Chosen back: each member that still holds what leaving this
        // document set it to is given back, what names fields only where
        // the tables hold them now; the others keep what the run gave them.
        DetailMetadataValues now = before;
        // The two are tested apart, so a row-rights field that is gone does not keep a valid
        // relation from coming back. What is not given back stays in now as the table held it
        // before this choice.
        const bool relation = RelationNamesFieldsOf(record->held.relation, main, detail.m_Meta);
        const bool rowTitle = MetaHoldsField(detail.m_Meta, record->held.relation.rowTitleField);
        records->GiveBack(ResetKind::DetailMetadata, detail, chosen, now, DetailMetadataMembers(relation, rowTitle));
        // A title or caption changed since the run left this document
        // keeps what it held just before this choice, not what the
        // document chosen brings.
        detail.SetTitle(now.title);
        detail.m_Meta.m_strCaption = now.caption;
        GiveBackDetailRelation(detail, now.relation);
        // The test is repeated on the final values: when the recorded relation was not given back,
        // now still carries the relation of the document just left, which may name fields the new
        // one lacks.
        if (!RelationNamesFieldsOf(now.relation, main, detail.m_Meta))
            ResetDetail(detail, clearRelation);
        // This must follow GiveBackDetailRelation, which may just have written a row-rights field
        // that the new table does not have.
        SettleDetailRowTitleField(detail);
    } else {
        ResetDetail(detail, clearRelation);
        // With no record the first field is taken even if the old name also exists in the new
        // document; SettleDetailRowTitleField would keep it.
        CPageList& list = *detail.m_PcList;
        const bool rowRights = !list.m_vecRowRights.empty();
        list.SetRowTitleField(
            rowRights && !detail.m_Meta.m_vecFields.empty() ? detail.m_Meta.m_vecFields.front().NickName : CString());
    }
    // This comes last because the values read from the table here count as what the reset left,
    // and later comparisons rest on them. A table that had no document before has no name to
    // record them under.
    if (records && !before.metadata.IsEmpty())
        records->Take(ResetKind::DetailMetadata, detail, before.metadata, before, DetailMetadataValuesOf(detail));
}

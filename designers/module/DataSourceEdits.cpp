#include "designers/module/DataSourceEdits.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "frame/PageOperations.h"
#include "model/DataRight.h"
#include "model/DevicesForm.h"

using namespace DevicesForm;

ForbiddenPages ForbiddenPagesFromText(const CString& text)
{
    int list = 0;
    int insert = 0;
    int update = 0;
    int detail = 0;
    int del = 0;
    ParsePageOperations(text.str(), list, insert, update, detail, del);
    ForbiddenPages pages;
    pages.insert = insert != 0;
    pages.update = update != 0;
    pages.detail = detail != 0;
    pages.list = list != 0;
    pages.del = del != 0;
    return pages;
}

bool SameForbiddenPages(const CString& a, const CString& b)
{
    const ForbiddenPages x = ForbiddenPagesFromText(a);
    const ForbiddenPages y = ForbiddenPagesFromText(b);
    return x.insert == y.insert && x.update == y.update && x.detail == y.detail && x.list == y.list && x.del == y.del;
}

CString ForbiddenPagesText(const ForbiddenPages& pages, bool allowAll)
{
    if (allowAll && pages.insert && pages.update && pages.detail && pages.del)
        return pages.list ? L"All" : L"AllNoList";
    CString text;
    auto add = [&text](bool ticked, const wchar_t* token) {
        if (!ticked)
            return;
        if (!text.IsEmpty())
            text += L" ";
        text += token;
    };
    add(pages.insert, L"Insert");
    add(pages.update, L"Update");
    add(pages.detail, L"Detail");
    add(pages.list, L"List");
    add(pages.del, L"Delete");
    return text.IsEmpty() ? CString(L"None") : text;
}

namespace {

bool Covers(const ForbiddenPages& pages, const ForbiddenPages& part)
{
    return (pages.insert || !part.insert) && (pages.update || !part.update) && (pages.detail || !part.detail) &&
           (pages.list || !part.list) && (pages.del || !part.del);
}

// The place of a box's word in the order the text is written in (Insert,
// Update, Detail, List, Delete), of a word its first box's; -1 for a word
// that ticks no box.
int WordRank(const ForbiddenPages& ticks)
{
    const bool boxes[] = {ticks.insert, ticks.update, ticks.detail, ticks.list, ticks.del};
    for (int rank = 0; rank < 5; ++rank) {
        if (boxes[rank])
            return rank;
    }
    return -1;
}

// `text` with the words that tick a box no longer ticked left out and the
// word of each box newly ticked put before the first word kept that comes
// after it in the written order: the words kept stay in their places, and
// one that ticks no box (but "None") stays too.
CString EditedForbiddenPagesText(const CString& text, const ForbiddenPages& pages)
{
    std::vector<std::pair<std::wstring, int>> kept;
    bool covered[5] = {};
    const std::wstring words = text.str();
    size_t at = 0;
    while (at < words.size()) {
        const size_t blank = words.find_first_of(L" \t\r\n", at);
        const size_t end = blank == std::wstring::npos ? words.size() : blank;
        const std::wstring word = words.substr(at, end - at);
        at = end + 1;
        if (word.empty() || word == L"None")
            continue;
        const ForbiddenPages ticks = ForbiddenPagesFromText(CString(word.c_str()));
        if (!Covers(pages, ticks))
            continue;
        const bool boxes[] = {ticks.insert, ticks.update, ticks.detail, ticks.list, ticks.del};
        for (int rank = 0; rank < 5; ++rank)
            covered[rank] = covered[rank] || boxes[rank];
        kept.emplace_back(word, WordRank(ticks));
    }
    const bool ticked[] = {pages.insert, pages.update, pages.detail, pages.list, pages.del};
    const wchar_t* const names[] = {L"Insert", L"Update", L"Detail", L"List", L"Delete"};
    for (int rank = 0; rank < 5; ++rank) {
        if (!ticked[rank] || covered[rank])
            continue;
        const auto after =
            std::find_if(kept.begin(), kept.end(), [rank](const auto& word) { return word.second > rank; });
        kept.insert(after, {names[rank], rank});
    }
    CString written;
    for (const auto& [word, rank] : kept) {
        if (!written.IsEmpty())
            written += L" ";
        written += CString(word.c_str());
    }
    return written.IsEmpty() ? CString(L"None") : written;
}

} // namespace

bool SetForbiddenPages(CTable& table, const ForbiddenPages& pages, bool allowAll)
{
    if (SameForbiddenPages(table.GetDisablePage(), ForbiddenPagesText(pages, allowAll)))
        return false;
    const bool all = allowAll && pages.insert && pages.update && pages.detail && pages.del;
    table.SetDisablePage(all ? ForbiddenPagesText(pages, allowAll)
                             : EditedForbiddenPagesText(table.GetDisablePage(), pages));
    return true;
}

bool ParsePageSize(const CString& text, int& size)
{
    if (text.IsEmpty() || text.GetLength() > 4)
        return false;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        if (c < L'0' || c > L'9')
            return false;
        value = value * 10 + (c - L'0');
    }
    if (value < 1 || value > 1000)
        return false;
    size = value;
    return true;
}

int DataRightIndexOfTable(const CTable& table)
{
    return DataRightIndexFromKind(table.m_nDataRightKind);
}

namespace {

// The field the data right's field box shows for `nickName`: the field
// itself, or the first field for one the table does not hold.
} // namespace

void ApplyDataRightChoice(CTable& table, int index, const CString& nickName, bool direct, const CTable* read)
{
    const bool hiddenKind = table.m_nDataRightKind != 0 && DataRightIndexOfTable(table) == 0;
    if (index == 0 && hiddenKind)
        return;
    // "不控制" chosen again where the document read had no right the dialog
    // shows (none, or one of a kind it does not offer): the right is the one
    // read, with its support flag, field and flag, after whatever an earlier
    // opening or a save in between chose.
    if (index == 0 && read && DataRightIndexOfTable(*read) == 0) {
        table.m_nDataRightKind = read->m_nDataRightKind;
        table.m_bSupportData = read->m_bSupportData;
        table.m_strDataRightNickName = read->m_strDataRightNickName;
        table.m_bDataRightIsDirect = read->m_bDataRightIsDirect;
        return;
    }
    // The kind, and the support flag with it, change only when the user
    // picked another kind: a kind confirmed as it was keeps both as read.
    if (index != DataRightIndexOfTable(table)) {
        table.m_nDataRightKind = DataRightKindFromIndex(index);
        table.m_bSupportData = index > 0 && index <= 5;
    }
    // The dialog offers a stored field the table does not hold in an entry
    // of its own: the field chosen is the field written.
    table.m_strDataRightNickName = nickName;
    table.m_bDataRightIsDirect = direct;
}

namespace {

CString FirstNickName(const CTable& table)
{
    return table.m_Meta.m_vecFields.empty() ? CString() : table.m_Meta.m_vecFields.front().NickName;
}

// The row-title field of a list page with rights by field value is the
// table's first field; without such rights it names none.
void ResetRowTitleField(CTable& table)
{
    const bool byValue = table.m_PcList->m_nRowRightKind == RowRightsByFieldValue;
    table.m_PcList->SetRowTitleField(byValue ? FirstNickName(table) : CString());
}

} // namespace

MainMetadataValues MainMetadataValuesOf(CDevicesForm& form)
{
    CTable& main = form.m_MainTable;
    MainMetadataValues values;
    values.metadata = main.m_Meta.m_strName;
    values.title = main.GetTitle();
    values.caption = main.m_Meta.m_strCaption;
    values.rowTitleField = main.m_PcList->GetRowTitleField();
    values.dataRightNickName = main.m_strDataRightNickName;
    values.mobileRowLayout = main.m_MobileList->m_strRowLayout;
    values.statFields = main.m_vecStatFields;
    values.collapsePositions[0] = main.m_MobileInsert->m_nCollapsePosition;
    values.collapsePositions[1] = main.m_MobileUpdate->m_nCollapsePosition;
    values.collapsePositions[2] = main.m_MobileDetail->m_nCollapsePosition;
    for (CTableDetail& detail : form.m_vecDetailTables) {
        values.details.push_back({detail.Identity(), detail.m_Meta.m_strName, DetailRelationValuesOf(detail)});
    }
    return values;
}

namespace {

// The members of the main table's metadata record.
const DetourMember<MainMetadataValues> kMainMetadataMembers[] = {
    DetourMemberOf<&MainMetadataValues::title>(),
    DetourMemberOf<&MainMetadataValues::caption>(),
    DetourNameOf<&MainMetadataValues::rowTitleField>(),
    DetourNameOf<&MainMetadataValues::dataRightNickName>(),
    DetourMemberOf<&MainMetadataValues::mobileRowLayout>(),
    {[](MainMetadataValues& to, const MainMetadataValues& from) { to.statFields = from.statFields; },
     [](const MainMetadataValues& a, const MainMetadataValues& b) {
         return std::equal(a.statFields.begin(), a.statFields.end(), b.statFields.begin(), b.statFields.end(),
                           [](const StatField& x, const StatField& y) {
                               return x.m_strNickName == y.m_strNickName && x.m_nMethod == y.m_nMethod;
                           });
     }},
    DetourMemberOf<&MainMetadataValues::collapsePositions>(),
};

// A detail table's relation as a replacement of the main table's document
// found it, with the detail table's own document then.
struct DetailRelationAtMain {
    CString metadata;
    DetailRelationValues relation;
};

// Its members: the relation, both kinds, as one, and the list's row-rights
// field.
const DetourMember<DetailRelationAtMain> kRelationAtMainMembers[] = {
    {[](DetailRelationAtMain& to, const DetailRelationAtMain& from) {
         DetailRelationMembers(true, false).front().copy(to.relation, from.relation);
     },
     [](const DetailRelationAtMain& a, const DetailRelationAtMain& b) {
         return DetailRelationMembers(true, false).front().same(a.relation, b.relation);
     }},
    {[](DetailRelationAtMain& to, const DetailRelationAtMain& from) {
         to.relation.rowTitleField = from.relation.rowTitleField;
     },
     [](const DetailRelationAtMain& a, const DetailRelationAtMain& b) {
         return a.relation.rowTitleField == b.relation.rowTitleField;
     }},
};

DetailRelationAtMain DetailRelationAtMainOf(const MainMetadataValues& values, CTableDetail& detail)
{
    const std::shared_ptr<const int>& identity = detail.Identity();
    for (const MainMetadataValues::Detail& held : values.details) {
        if (held.table.lock() == identity)
            return {held.metadata, held.relation};
    }
    return {detail.m_Meta.m_strName, DetailRelationValuesOf(detail)};
}

// Indices into kMainMetadataMembers of the members that name a field.
constexpr size_t kRowTitleMember = 2;
constexpr size_t kDataRightMember = 3;

// Whether the main table's setting may name `field`: no field, a field of
// the table, or the field the document named there as read (`asRead`), a
// stored value the setting's list offers in an entry of its own.
bool OffersField(const CTable& main, const CString& field, const CString* asRead)
{
    return field.IsEmpty() || MetaHoldsField(main.m_Meta, field) || (asRead && field == *asRead);
}

// A document chosen back: each member that still holds what leaving it set
// it to is given back, one that names a field only where the table offers
// that field now; the others keep what the run gave them, but a field the
// table no longer offers is reset as for a new document. The caption the
// document brought stays unless given back, also where what is given back
// is what it held before the choice; a title absent as read stays absent.
void GiveBackMainMetadataValues(CDevicesForm& form, const MainMetadataValues& before, ResetRecords& records,
                                const CTable* read)
{
    CTable& main = form.m_MainTable;
    const CString chosen = main.m_Meta.m_strName;
    const auto* record = records.RecordOf<MainMetadataValues>(ResetKind::MainMetadata, main, chosen);
    // The settings offer the fields named as read while the table rests on
    // the document read.
    if (read && read->m_Meta.m_strName != chosen)
        read = nullptr;
    const CString rowTitleAsRead = read ? read->m_PcList->GetRowTitleField() : CString();
    const CString* readRowTitle = read ? &rowTitleAsRead : nullptr;
    const CString* readDataRight = read ? &read->m_strDataRightNickName : nullptr;
    std::vector<DetourMember<MainMetadataValues>> members;
    for (size_t i = 0; i < std::size(kMainMetadataMembers); ++i) {
        if (i == kRowTitleMember && !OffersField(main, record->held.rowTitleField, readRowTitle))
            continue;
        if (i == kDataRightMember && !OffersField(main, record->held.dataRightNickName, readDataRight))
            continue;
        members.push_back(kMainMetadataMembers[i]);
    }
    MainMetadataValues now = before;
    // A statistic added on the way names a field of the metadata then
    // chosen: one the metadata chosen back lacks goes with that metadata.
    if (!main.m_Meta.m_vecFields.empty()) {
        std::vector<StatField>& stats = now.statFields;
        stats.erase(
            std::remove_if(stats.begin(), stats.end(),
                           [&main](const StatField& stat) { return !MetaHoldsField(main.m_Meta, stat.m_strNickName); }),
            stats.end());
    }
    records.GiveBack(ResetKind::MainMetadata, main, chosen, now, members);
    // A title no one typed since it was left (it holds what leaving set it
    // to, or the name the document left brought) is given back; one typed on
    // the way keeps what was typed.
    if (record->left.title == before.title || before.title == before.caption)
        main.SetTitle(record->held.title);
    else
        main.SetTitle(before.title);
    if (record->left.caption == before.caption)
        main.m_Meta.m_strCaption = now.caption;
    main.m_PcList->SetRowTitleField(now.rowTitleField);
    main.m_strDataRightNickName = now.dataRightNickName;
    main.m_MobileList->SetRowLayout(now.mobileRowLayout);
    main.m_vecStatFields = now.statFields;
    main.m_MobileInsert->m_nCollapsePosition = now.collapsePositions[0];
    main.m_MobileUpdate->m_nCollapsePosition = now.collapsePositions[1];
    main.m_MobileDetail->m_nCollapsePosition = now.collapsePositions[2];
    if (!OffersField(main, main.m_PcList->GetRowTitleField(), readRowTitle))
        ResetRowTitleField(main);
    if (!OffersField(main, main.m_strDataRightNickName, readDataRight))
        main.m_strDataRightNickName = FirstNickName(main);
    for (CTableDetail& detail : form.m_vecDetailTables) {
        const auto* relationRecord = records.RecordOf<DetailRelationAtMain>(ResetKind::MainMetadata, detail, chosen);
        // A table added on the way, or one whose own document changed, keeps
        // what the run left it.
        if (!relationRecord || relationRecord->held.metadata != detail.m_Meta.m_strName)
            continue;
        DetailRelationAtMain relation = DetailRelationAtMainOf(before, detail);
        const bool offered = RelationNamesFieldsOf(relationRecord->held.relation, main.m_Meta, detail.m_Meta);
        const bool rowTitle = MetaHoldsField(detail.m_Meta, relationRecord->held.relation.rowTitleField);
        std::vector<DetourMember<DetailRelationAtMain>> atMain;
        if (offered)
            atMain.push_back(kRelationAtMainMembers[0]);
        if (rowTitle)
            atMain.push_back(kRelationAtMainMembers[1]);
        records.GiveBack(ResetKind::MainMetadata, detail, chosen, relation, atMain);
        GiveBackDetailRelation(detail, relation.relation);
    }
}

void ResetMainMetadataValues(CDevicesForm& form)
{
    CTable& main = form.m_MainTable;
    ResetRowTitleField(main);
    if (!main.m_strDataRightNickName.IsEmpty() && !main.m_Meta.m_vecFields.empty())
        main.m_strDataRightNickName = FirstNickName(main);
    main.m_MobileList->SetRowLayout(CString());
    main.m_vecStatFields.clear();
    main.m_MobileInsert->m_nCollapsePosition = -1;
    main.m_MobileUpdate->m_nCollapsePosition = -1;
    main.m_MobileDetail->m_nCollapsePosition = -1;
    for (CTableDetail& detail : form.m_vecDetailTables) {
        detail.m_strIndirectMasterField.Empty();
        detail.m_strDetailFields.Empty();
        detail.m_strMasterFields.Empty();
        detail.m_strRelationText.Empty();
        detail.SetManyToManyText(CString());
        ResetRowTitleField(detail);
    }
}

} // namespace

void ResetAfterMetadataChange(CDevicesForm& form, const MainMetadataValues& before, ResetRecords* records,
                              const CDevicesForm* read)
{
    CTable& main = form.m_MainTable;
    const CString chosen = main.m_Meta.m_strName;
    const bool back =
        records && !chosen.IsEmpty() && records->RecordOf<MainMetadataValues>(ResetKind::MainMetadata, main, chosen);
    if (back)
        GiveBackMainMetadataValues(form, before, *records, read ? &read->m_MainTable : nullptr);
    else
        ResetMainMetadataValues(form);
    if (!records || before.metadata.IsEmpty())
        return;
    records->Take(ResetKind::MainMetadata, main, before.metadata, before, MainMetadataValuesOf(form));
    for (CTableDetail& detail : form.m_vecDetailTables) {
        records->Take(ResetKind::MainMetadata, detail, before.metadata, DetailRelationAtMainOf(before, detail),
                      DetailRelationAtMain{detail.m_Meta.m_strName, DetailRelationValuesOf(detail)});
    }
}

bool HoldsFieldBoundSettings(const CDevicesForm& form)
{
    const CTable& main = form.m_MainTable;
    const auto rowTitle = [](const CTable& table) { return !table.m_PcList->GetRowTitleField().IsEmpty(); };
    const bool collapsed = main.m_MobileInsert->m_nCollapsePosition != -1 ||
                           main.m_MobileUpdate->m_nCollapsePosition != -1 ||
                           main.m_MobileDetail->m_nCollapsePosition != -1;
    if (rowTitle(main) || !main.m_strDataRightNickName.IsEmpty() || !main.m_MobileList->m_strRowLayout.IsEmpty() ||
        !main.m_vecStatFields.empty() || collapsed)
        return true;
    for (const CTableDetail& detail : form.m_vecDetailTables) {
        if (rowTitle(detail) || !detail.m_strIndirectMasterField.IsEmpty() || !detail.m_strMasterFields.IsEmpty() ||
            !detail.m_strDetailFields.IsEmpty() || !detail.m_strRelationText.IsEmpty() ||
            !detail.GetManyToManyText().IsEmpty())
            return true;
    }
    return false;
}

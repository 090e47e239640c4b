#pragma once
// The code-table document as the designer and the creator edit it: the
// first child of the root is the code table, on a table-metadata document
// (kind 7 of the root's choice) or on a data view (kind 8). Plain functions
// over the binding tree, tested without windows.

#include <optional>
#include <string>

#include "platform/core/CString.h"

struct soap;

namespace OVCodeTable {
class _ov__Orvex;
class __ov__union_Orvex;
class ov__KnVolumeDataXmlCodeTableType;
class _ov__KnVolumeBDOCodeTable;
} // namespace OVCodeTable

// The two kinds the designer edits, as the kind box numbers them.
enum CodeTableKind { CodeTableOnMetadata = 0, CodeTableOnDataView = 1 };

// The author every designer-written document names.
extern const wchar_t* const kDesignerAuthor; // "LedgerlyDesigner"

// A new root with version "1.0" in the context; null when out of memory.
OVCodeTable::_ov__Orvex* NewCodeTableRoot(struct soap* ctx);

// The root's first child, or null when it has none.
OVCodeTable::__ov__union_Orvex* FirstCodeTable(OVCodeTable::_ov__Orvex* root);
// The first child when it is a code table of that kind with its object.
OVCodeTable::ov__KnVolumeDataXmlCodeTableType* MetadataCodeTable(OVCodeTable::_ov__Orvex* root);
OVCodeTable::_ov__KnVolumeBDOCodeTable* DataViewCodeTable(OVCodeTable::_ov__Orvex* root);

// Makes the first child a code table of the kind (creating the child when
// the root has none, and the object when the child holds none of that
// kind); any other kind changes nothing. True when the child now holds an
// object of the kind.
bool EnsureCodeTableKind(struct soap* ctx, OVCodeTable::_ov__Orvex* root, int kind);

// Whether the designer can show the document: no child yet, or a first
// child of one of the kinds it edits or converts (the older metadata and
// data-view kinds 4 and 6). Other kinds open in the code view.
bool IsDesignableCodeTable(OVCodeTable::_ov__Orvex* root);

// Turns a first child of the older kinds (4 on a metadata document, 6 on a
// data view) into the owner's kinds 7 and 8, keeping every attribute and
// element the two share. True when it converted one.
bool ConvertOlderCodeTable(struct soap* ctx, OVCodeTable::_ov__Orvex* root);

// Switches the first child to the other kind. `kept` holds the object of
// each kind the user left, so that switching back brings it back whole;
// the names and description the two kinds share go over to the new object.
struct CodeTableKinds {
    OVCodeTable::ov__KnVolumeDataXmlCodeTableType* metadata = nullptr;
    OVCodeTable::_ov__KnVolumeBDOCodeTable* dataView = nullptr;
};
bool SwitchCodeTableKind(struct soap* ctx, OVCodeTable::_ov__Orvex* root, int kind, CodeTableKinds& kept);

// The source id of the code table of either kind; empty without one.
CString CodeTableFileName(OVCodeTable::_ov__Orvex* root);

// The registered name of a pick list: the name itself when it already
// carries its kind marker ("___qvct_", "___qves_"), else the owner prefix
// (empty or not), "___" and the name.
std::wstring RegisteredName(const CString& volumeName, const CString& name, const wchar_t* marker);

// Today's local date as documents store it: "2026-03-01".
std::wstring TodayText();

// Sets what every save writes into the code table of either kind:
// KnVolumeName (when the volume name is not empty), RegName (when the
// code-table name is not empty), CreateDate (today) and Author.
void ApplyCodeTableNames(struct soap* ctx, OVCodeTable::_ov__Orvex* root, const CString& volumeName,
                         const CString& codeTableName);

// The id the save callback is given: the current source id when it differs
// from the one the document opened with, or whenever `alwaysSend` is set;
// else empty.
CString SaveIdArgument(const CString& currentId, const CString& loadedId, bool alwaysSend);

// The data connection a stored Context names: without the owner prefix
// `volumeName` ("V___Main" and "V___bdcMain" give "Main" and "bdcMain");
// another owner's ("W___Main") or one named alone as stored.
CString ConnectionFromContext(const std::wstring& context, const CString& volumeName);
// The Context a connection is stored as: empty for no connection; the
// connection itself when it holds "___bdc" or there is no owner prefix;
// else the owner prefix, "___" and the connection.
std::wstring ContextOfConnection(const CString& connection, const CString& volumeName);

// The metadata page's settings that reach the document at save.
struct MetadataCodeTableSettings {
    CString connection;
    CString filter;
    bool needParse = false;
    bool sqlInject = true;
    CString sort;
};

// The filter with its flags and the sort as the document holds them; what
// the document lacks keeps the value the settings had (the connection is
// the dialog's, from Context, and is not touched).
void LoadMetadataSettings(const OVCodeTable::ov__KnVolumeDataXmlCodeTableType& table,
                          MetadataCodeTableSettings& settings);
// A pick list's sort (OrderBy) as a run read it: whether the document held
// one, and its text. Kept by value: a designer may read its document again.
struct StoredSort {
    bool present = false;
    CString text;
};
StoredSort SortAsStored(const wchar_t* orderBy);

// Writes Context, FilterSql and OrderBy where the settings differ from the
// stored values, in place; an element or attribute left with nothing to
// say is removed. `sortAsRead` is OrderBy as the run read it.
void WriteMetadataSettings(struct soap* ctx, OVCodeTable::ov__KnVolumeDataXmlCodeTableType& table,
                           const MetadataCodeTableSettings& settings, const CString& volumeName,
                           const std::optional<StoredSort>& sortAsRead = std::nullopt);

// The sort a pick list writes: as the run read it (`asRead`, when known)
// while `sort` says what that one said, an empty one stored included, so
// that a sort changed and set back after a save is written as read; else
// `sort` where it differs from the sort held (none for an empty one).
void WriteSortText(struct soap* ctx, wchar_t*& held, const std::optional<StoredSort>& asRead, const CString& sort);

// Serialises the document; false (the fault printed to the standard error
// stream) when it cannot be written.
bool WriteCodeTableText(struct soap* ctx, OVCodeTable::_ov__Orvex* root, std::string& text);
// Reads a document into the root; the binding's result code.
int ReadCodeTableText(struct soap* ctx, OVCodeTable::_ov__Orvex* root, const std::string& text);

#pragma once
// Reading a table-metadata document that the host fetched into a table of
// the form model: its database table name and its fields. Every designer
// that bases a table on a metadata document reads it here; they differ only
// in what they take and in what a failed read leaves behind, which the
// options say.

#include <string>

#include "frame/HostCallbacks.h"
#include "platform/core/CString.h"

namespace DevicesForm {
class CTable;
class CXsdObject;
} // namespace DevicesForm

// "获取元数据失败,请检查元数据是否存在。"
extern const wchar_t* const kFetchMetadataFailedText;
// "解析元数据失败，请检查元数据是否正常。"
extern const wchar_t* const kParseMetadataFailedText;

struct MetadataParseOptions {
    // Empty the field list and the name lists before reading, so that a
    // text that cannot be read leaves none (the pickers, where the user
    // just chose the document); when off, such a text leaves the table as
    // it was (loading a document).
    bool clearBeforeRead = false;
    // Empty the database table name before reading as well.
    bool clearTableNameBeforeRead = false;
    // Take the table's TableName as the database table name.
    bool tableName = true;
    // A field without a display text shows its nick name; whether that name
    // also goes into the display-name list.
    bool listFallbackDisplayNames = false;
    // How the nick-name list is filled: not at all, for every field, or
    // only for the fields that have a display text.
    enum NickNames { NoNickNames, EveryNickName, DisplayedNickNames } nickNames = NoNickNames;
    // Which field members besides the three names are taken.
    bool keyFlag = false;      // IsKey
    bool sourceKind = true;    // 1 code table, 2 search picker
    bool orderAndType = false; // the control's Order and the DataType
};

struct MetadataParseResult {
    // The text read and held a table with at least one field.
    bool read = false;
    // Every field got a display text: the display-name list is not empty and
    // as long as the field list (and as the nick-name list where it is kept).
    bool complete = false;
};

// Reads `text` with a private parsing context into `table`.
MetadataParseResult ParseTableMetadata(const std::string& text, DevicesForm::CTable& table,
                                       const MetadataParseOptions& options);

// Asks the host for the text of the metadata document `id` through the
// fetch callback that `document` keeps. False (and the host's error text)
// when the host has no callback or refuses.
bool FetchTableMetadata(const DevicesForm::CXsdObject& document, const CString& id, std::string& text, CString& error);

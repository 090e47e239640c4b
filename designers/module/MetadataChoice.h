#pragma once
// Choosing the main table's table-metadata document, as the data-source
// page and the tree-model data source both do: the host's picker, nothing
// for the document already chosen, and a question before another document
// replaces it where what names the old fields is reset afterwards.

#include "platform/core/CString.h"

class CDataCacheDialog;
namespace DevicesForm {
class CTableMeta;
}

struct MetadataChoice {
    CString id;
    CString name;
    bool replacing = false; // a document was chosen before
};

// True when a new document was chosen and, where one is replaced and
// `askWhenReplacing`, the user agreed. A refusal of the picker shows its
// error text with `errorIcon`.
bool ChooseMetadataDocument(CDataCacheDialog& page, unsigned errorIcon, MetadataChoice& choice,
                            bool askWhenReplacing = true);

// What a page shows of the metadata document a table rests on: the host's
// display name, or the document's id where the host gives it none.
CString ShownMetadataName(const DevicesForm::CTableMeta& meta);

// Empties the fields and both name lists: after a failed fetch the fields of
// the previous document must not pass for the new one's.
void ClearMetadataFields(DevicesForm::CTableMeta& meta);

#pragma once
// The fields of a table-metadata document fetched from the host, as the
// workflow-content and workflow-process designers take them into a table.

#include <string>

#include "model/TableMeta.h"

// Reads `text` and, when it holds a table with fields, replaces the fields
// and both name lists of `meta` (one entry per field in each, in document
// order; a field without a display name is named by its nick name) and
// stores the table's database name. False, with `meta` unchanged, when the
// text cannot be read or has no table with fields.
bool ReadFetchedFields(const std::string& text, DevicesForm::CTableMeta& meta, CString& dbTableName);

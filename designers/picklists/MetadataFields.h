#pragma once
// What the pick-list designers read of a table-metadata document fetched
// from the host: its fields' display and nick names, for the expression
// editor and the field lists.

#include <string>

#include "frame/HostCallbacks.h"
#include "platform/core/CString.h"

class CWnd;

// The host callbacks a pick-list page on a table-metadata document uses.
struct PickListMetadataHost {
    HostContext context = nullptr;
    ListDataConnectionsProc listConnections = nullptr;
    PickObjectProc pickObject = nullptr;
    GetObjectNameProc getObjectName = nullptr;
    FetchMetadataXmlProc fetchMetadata = nullptr;
};

// Appends the display name and nick name of every field whose display name
// is one plain text, in document order. False (nothing appended) for an
// empty or unreadable text or one without a table; else whether both lists
// hold as many entries, more than none.
bool CollectMetadataFields(const std::string& text, CStringArray& displayNames, CStringArray& nickNames);

// Whether the text reads as table metadata whose table holds a tree
// setting; false for anything else.
bool MetadataHasTree(const std::string& text);
// Whether the text reads as table metadata (a document with a table), and
// into `tree` whether that table holds a tree setting.
bool ReadMetadataTree(const std::string& text, bool& tree);

// Empties the lists, then fetches the metadata document `id` through the
// host into `text` and collects its fields into the lists. A host refusal
// shows the host's text over `owner` (error icon). False when the host has
// no fetch callback or refused.
bool FetchMetadataFields(CWnd* owner, const PickListMetadataHost& host, const CString& id, std::string& text,
                         CStringArray& displayNames, CStringArray& nickNames);

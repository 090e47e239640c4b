#pragma once
// The workflow-creator document object: between the form model and the
// workflow-creator document for one designer run. Load reads the document
// into a fresh process-wide form model; Save writes "ov:Creator" from
// the model. A save updates the creator it read in place, so that what the
// model has no place for (description, author, creation date, the
// empty-macro texts, the database table names of the business tables)
// stays as read.

#include <map>
#include <string>
#include <vector>

#include "model/Table.h"
#include "model/XsdObject.h"

struct soap;

namespace WfCreator {
class _ov__Orvex;
class _ov__Creator;
class _ov__Creator_Content;
class _ov__Creator_Content_Record;
class _ov__ActivitiVariable;
} // namespace WfCreator
namespace DevicesForm {
class CDevicesForm;
class CTable;
} // namespace DevicesForm

class CWfCreatorObject : public DevicesForm::CXsdObject {
public:
    CWfCreatorObject();
    ~CWfCreatorObject() override;
    CWfCreatorObject(const CWfCreatorObject&) = delete;
    CWfCreatorObject& operator=(const CWfCreatorObject&) = delete;

    // The process-wide form model as the document; empty when writing failed.
    std::string Save() override;
    // True for an empty text (nothing changes) or a document that read
    // completely; else the unreadable-document message and false, the model
    // untouched.
    bool Load() override;
    // False with a message when a business table has no key field: its
    // "ov:Record" would be written without "ov:Key", which no reader takes.
    bool Validate(CString& message) override;

    // The host's display name of a document (empty when it has none).
    CString GetObjectCaption(const CString& id) const;
    // A detail table read from the document gets the fields of its metadata
    // document when it is first shown rather than when the document loads: a
    // creator may hold many thousand. Gives a table read without its fields
    // the fields its metadata document gave at the load; any other table
    // stays as it is.
    void FillReadMetadata(DevicesForm::CTable& table) const;
    // A key of the main table once the user names `nick` as its field:
    // `key` itself while it names that field; the key as read where it was
    // read naming it (the stored parameter with it), so that a field changed
    // and set back changes nothing; for a key the user added, the parameter
    // of a key read naming that field, so that a key removed and added back
    // changes nothing; else `nick` for both names, where the key was.
    DevicesForm::KeyField NamedMainKey(const DevicesForm::CTable& table, const DevicesForm::KeyField& key,
                                       const CString& nick) const;
    // The key as the document stored it, wherever the run moved or renamed
    // it: empty names for a key the user added or a table not read.
    DevicesForm::KeyField KeyAsRead(const DevicesForm::CTable& table, const DevicesForm::KeyField& key) const;
    // Whether a save writes the table's AutoUpdateKey and AutoTrackField:
    // false for a table read with a resolver of a kind without them.
    bool HoldsResolverFlags(const DevicesForm::CTable& table) const;

    CString m_strKnVolumeName; // owner prefix: KnVolumeName and the connection key's prefix
    CString m_strRegName;      // the registration name given by the host

    // False for a creator read without a connection: it is written without
    // one again until one is picked.
    bool m_bContextStated = true;
    // The main table's resolver is of a kind the designer cannot show (it
    // names no metadata document): the document opens in the code view.
    bool m_bUnsupportedNodes = false;

private:
    // What reading one metadata document gives the tables based on it: its
    // caption, and when its text was fetched and read, its database table
    // name, fields and display names.
    struct ReadDocument {
        CString caption;
        bool read = false;
        DevicesForm::CTable parsed;
        void ApplyFieldsTo(DevicesForm::CTable& table) const;
    };

    void ReadCreator(const WfCreator::_ov__Creator& creator, DevicesForm::CDevicesForm& form);
    void ReadMetadata(ReadDocument& document, const CString& id);

    // Each metadata document the tables read name, read once per load.
    std::map<std::wstring, ReadDocument> m_readDocuments;
    void SaveContent(const DevicesForm::CTable& table, bool isMain, int readPlace);
    void SaveChangedTableName(const WfCreator::_ov__Creator_Content* read, WfCreator::_ov__Creator_Content& content,
                              const DevicesForm::CTable& table);
    std::vector<WfCreator::_ov__Creator_Content_Record> SaveRecords(const WfCreator::_ov__Creator_Content* read,
                                                                    const DevicesForm::CTable& table);

    // The business tables and variables as read, in the reading as read,
    // which no save writes into: every table and variable of the form finds
    // its own by the place it was read from (m_nRead, Read), or by its name,
    // and a save updates the element at that place of its own reading.
    std::vector<WfCreator::_ov__Creator_Content> m_readContents;
    std::vector<WfCreator::_ov__ActivitiVariable*> m_readVariables;
    // The business tables of the save under way, at the places of those read.
    std::vector<WfCreator::_ov__Creator_Content> m_saveContents;

    // The context and tree of the save under way (of its save reading).
    struct soap* m_soap = nullptr;
    WfCreator::_ov__Orvex* m_pRoot = nullptr;
};

// The data-connection key a creator stores in its Context: the owner
// prefix, "___" and the connection's name.
CString ConnectionContext(const CString& ownerPrefix, const CString& connectionName);
// Whether a stored Context names the connection: a Context from "___bdc"
// on names the connection after the "___"; one made as ConnectionContext
// makes it names that connection; and a Context may be the whole name.
bool ContextNamesConnection(const CString& context, const CString& ownerPrefix, const CString& connectionName);

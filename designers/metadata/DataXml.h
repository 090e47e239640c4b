#pragma once
// The table-metadata document object: converts the working context's
// document into the form model when a run starts (Load) and the form
// model's fields back into that document, then the document into text
// (Save). The document's table settings are edited in the document itself
// by the dialogs; only the parts of each field that the form model owns
// are converted.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "designers/metadata/FieldDetours.h"
#include "frame/SingleInstances.h"
#include "model/Dispay.h"
#include "model/XsdObject.h"
#include "platform/core/CString.h"

struct soap;
class CDataXmlContext;
template <class Root> class TreeReading;

namespace DevicesForm {
class CDevicesForm;
class CFieldItem;
} // namespace DevicesForm

namespace OVDataXml {
class _ov__Orvex;
class _ov__Field;
class _ov__Table;
class ov__ConstraintsType;
class _ov__Upload;
class _ov__Control;
class _ov__Control_Page;
class _ov__LinkDisplay;
class _ov__ListRefDisplay;
class _ov__KnHrefDisplay;
class _ov__KnReportHrefDisplay;
class ov__FieldDisplayType;
class __ov__union_LinkDisplay_;
} // namespace OVDataXml

struct DisplayGroup;

class CDataXml : public DevicesForm::CXsdObject {
public:
    // Works on the process-wide working context's document.
    CDataXml();
    explicit CDataXml(CDataXmlContext& context);
    ~CDataXml() override;

    // The form model Load fills and Save writes from: the process-wide form
    // unless another one is handed in (null returns to the process-wide one).
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }

    std::string Save() override;
    bool Load() override;
    // Load for a text the working context has just read into the root this
    // object shares (CDataXmlContext::LoadXml returned true): converts that
    // tree instead of reading the text a second time. m_strXml must hold
    // that text: the fields as read are made again from it when a save
    // first compares with them.
    bool LoadRead();
    // A new document: nothing was read, and what an earlier run read is
    // forgotten (its elements are freed).
    void ForgetRead();
    bool Validate(CString& message) override;

    OVDataXml::_ov__Orvex* GetRoot() const { return m_pRoot; }
    // The field as the document stored it, from a reading of the text read
    // that the pages do not edit; null for a field the user added or when
    // nothing was read.
    const OVDataXml::_ov__Field* StoredField(const OVDataXml::_ov__Field& element);
    // The rule of the field as the document stored it, named by the
    // identifiers the run's renames give: a copy of its own at each call,
    // which lives until the document tree is read anew or forgotten, so
    // that the caller may put it in the tree and edit it. Null for a field
    // the user added, one stored without a rule, or when nothing was read.
    OVDataXml::ov__ConstraintsType* ConstraintsAsRead(const OVDataXml::_ov__Field& element);
    // The table as the document stored it; null when nothing was read.
    const OVDataXml::_ov__Table* StoredTable();
    // The user renamed a field identifier: what gives back a value as read
    // (a rule as read, the table's settings as read) names the field by the
    // identifier it has now.
    void NoteRename(const std::wstring& from, const std::wstring& to);
    // The identifier that `id`, as the document stored it, names after the
    // run's renames.
    std::wstring RenamedSinceRead(std::wstring id) const;
    bool HasRenames() const { return !m_renames.empty(); }
    // An identifier the general tab refused stays in its field until it is
    // corrected or accepted; meanwhile the field is named everywhere else by
    // the identifier it had when last accepted (`accepted`).
    void HoldRefusedNickName(const OVDataXml::_ov__Field& element, const std::wstring& accepted)
    {
        m_refusedNickNames.emplace(&element, accepted);
    }
    void DropRefusedNickName(const OVDataXml::_ov__Field& element) { m_refusedNickNames.erase(&element); }
    // The identifier last accepted of a field holding a refused one; null
    // for a field holding none.
    const std::wstring* AcceptedNickName(const OVDataXml::_ov__Field& element) const
    {
        const auto held = m_refusedNickNames.find(&element);
        return held == m_refusedNickNames.end() ? nullptr : &held->second;
    }
    // What the designer's choices held at each value they left, kept for
    // the whole run; a dialog opening works on a copy of them that reaches
    // the run only when it and every dialog above end with OK.
    DetourMemory<MetadataDetours>& Detours() { return m_detours; }
    // What the field editors' choices held at each value they left for the
    // field, found by the field's element whatever it is named now.
    FieldDetours& DetoursOf(const OVDataXml::_ov__Field& element) { return m_detours.Current().fields[&element]; }
    // The root parent code the table's tree held when the run left it
    // without a field (CDlgDataXmlTreeSet).
    DetourRecords<CString>& TreeRootDetours() { return m_detours.Current().treeRoot; }
    // The delete value and flag the soft-delete setting showed when the run
    // left a field for the empty entry (CDlgFakeDelField).
    DetourRecords<std::pair<CString, bool>>& SoftDeleteDetours() { return m_detours.Current().softDelete; }
    // The check boxes each field showed when a query row's field choice
    // left it, by the field's element (CDlgDataXmlSearchConfig).
    DetourRecords<QueryFieldChecks, const OVDataXml::_ov__Field*>& QueryFieldDetours()
    {
        return m_detours.Current().queryFields;
    }
    // The field at `index` of the table as the document stored it; null for
    // a field the user added or when nothing was read.
    const DevicesForm::CFieldItem* FieldAsRead(size_t index);

    // The host's display name of a linked form or report; empty for an
    // empty name or when the host has no answer.
    CString GetNameText(const CString& name) const;

    // Fields (model <-> document).
    void WriteFields();
    // `inReadOrder`: FieldsInReadOrder() as the save found it.
    void WriteFields(bool inReadOrder);
    void ReadFields();
    void WriteHint(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void WriteCodeTableLookup(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void WriteSearchLookup(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void WriteLayout(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void WriteControl(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void WriteListDetail(OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void WriteEdit(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void WriteExtension(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    // `read` is the field as read (null for one the user added): only what
    // differs from it is written into an upload element read.
    void WriteUpload(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field,
                     const DevicesForm::CFieldItem* read);
    void WriteUploadMembers(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field,
                            const DevicesForm::CFieldItem* read);
    void WriteLookup(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    // The lookup the element holds updated to the model's, where it is of
    // the kind the field was read with; false when it must be written anew.
    bool UpdateLookup(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field,
                      const DevicesForm::CFieldItem& read);
    void QualifyLookup(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    void ReadHint(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void ReadCodeTableLookup(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void ReadSearchLookup(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void ReadControl(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void ReadListDetail(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void ReadExtension(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);
    void ReadUpload(const OVDataXml::_ov__Field& element, DevicesForm::CFieldItem& field);

    // Displays (model <-> document).
    void WriteDisplay(OVDataXml::ov__FieldDisplayType& element, const DevicesForm::CDispay& display);
    void WriteDisplayKind(OVDataXml::ov__FieldDisplayType& element, const DevicesForm::CDispay& display);
    void WriteWrappedDisplayKind(OVDataXml::_ov__ListRefDisplay& element, const DevicesForm::CDispay& display);
    void WriteLinkDisplay(OVDataXml::_ov__LinkDisplay& link, const DevicesForm::CDispay& display);
    void ReadDisplay(OVDataXml::ov__FieldDisplayType& element, DevicesForm::CDispay& display);
    void ReadDisplayKind(const DisplayGroup& group, DevicesForm::CDispay& display);
    void ReadLinkDisplay(OVDataXml::_ov__LinkDisplay& link, DevicesForm::CDispay& display);

    // The data type of the field being converted (number formats follow it).
    int m_nCurrentDataType = 0;

    // The groups of a link display's decorations, in the order they are
    // written.
    enum DecorationGroup {
        DecorationsLink,
        DecorationsColor,
        DecorationsFont,
        DecorationsClass,
        DecorationsFormat,
        DecorationsAppendHint
    };

private:
    void ConvertDocument();
    void ReadTableHead();
    void ReadFakeDeleteInfo();
    // Fills a new model field (as CFieldItem() makes it) from the element.
    void ReadField(OVDataXml::_ov__Field& element, unsigned position, DevicesForm::CFieldItem& field);
    void WriteField(OVDataXml::_ov__Field& element, DevicesForm::CFieldItem field);
    void WriteLength(OVDataXml::_ov__Field& element, const DevicesForm::CFieldItem& field);
    // The members RestoreMembersAsRead starts from the save's reading, and
    // the attributes every save writes anew.
    void WriteRestoredMembers(OVDataXml::_ov__Field& element, DevicesForm::CFieldItem field);
    using Decorations = std::vector<OVDataXml::__ov__union_LinkDisplay_>;
    void WriteKind(const DisplayGroup& group, const DevicesForm::CDispay& display, bool alwaysEndLength);
    void WriteDecorations(OVDataXml::_ov__LinkDisplay& link, const DevicesForm::CDispay& display);
    void StoreDecorations(OVDataXml::_ov__LinkDisplay& link, const Decorations& entries);
    // Appends the entries the display writes for one decoration group.
    void MakeDecorations(const DevicesForm::CDispay& display, int group, Decorations& entries);
    void MakeLinkDecoration(const DevicesForm::CDispay& display, OVDataXml::__ov__union_LinkDisplay_& entry);

    // A display the document holds, updated from `before` (the display as
    // the element holds it) to `after`: only what differs is written, in
    // place; what the model does not hold stays. A display switched to or
    // from a list reference is replaced, keeping its condition display.
    void UpdateDisplay(OVDataXml::ov__FieldDisplayType*& element, const DevicesForm::CDispay& before,
                       const DevicesForm::CDispay& after);
    void UpdateDecorations(OVDataXml::_ov__LinkDisplay& link, const DevicesForm::CDispay& before,
                           const DevicesForm::CDispay& after);
    void UpdateFontStyles(Decorations& entries, const DevicesForm::CDispay& after);
    void UpdateDecorationGroup(Decorations& entries, const DevicesForm::CDispay& before,
                               const DevicesForm::CDispay& after, int group);
    // False when the entry cannot take the display's values in place.
    bool UpdateDecoration(OVDataXml::__ov__union_LinkDisplay_& entry, const DevicesForm::CDispay& before,
                          const DevicesForm::CDispay& after);
    // A link to a form or report the entry holds, updated in the members
    // that differ; false when the entry links to something of another kind.
    bool UpdateFormLink(OVDataXml::_ov__KnHrefDisplay& link, const DevicesForm::CDispay& before,
                        const DevicesForm::CDispay& after);
    void UpdateLinkTarget(std::wstring*& base, std::wstring*& target, const DevicesForm::CDispay& before,
                          const DevicesForm::CDispay& after);
    bool UpdateReportLink(OVDataXml::_ov__KnReportHrefDisplay& link, const DevicesForm::CDispay& before,
                          const DevicesForm::CDispay& after);
    void UpdateKind(const DisplayGroup& group, const DevicesForm::CDispay& before, const DevicesForm::CDispay& after,
                    bool alwaysEndLength);
    void ReplaceKind(const DisplayGroup& group, const DevicesForm::CDispay& after, bool alwaysEndLength);
    // False when the group does not hold the element of the display's kind.
    bool UpdateKindMembers(const DisplayGroup& group, const DevicesForm::CDispay& before,
                           const DevicesForm::CDispay& after, bool alwaysEndLength);
    void ReadDecoration(const OVDataXml::__ov__union_LinkDisplay_& entry, DevicesForm::CDispay& display);
    // GetNameText for a link read: the host is asked once per name.
    CString ReadNameText(const CString& name);
    DevicesForm::CDevicesForm& Form() const;
    wchar_t* Text(const CString& text);
    std::wstring* WString(const CString& text);

    // The model's field as it was read from the element; null for a field
    // the user added.
    const DevicesForm::CFieldItem* AsRead(const OVDataXml::_ov__Field& element);
    // The model's field as the document stored the element at `position`;
    // null when there is none.
    std::unique_ptr<DevicesForm::CFieldItem> FieldAsStored(unsigned position);
    unsigned StoredPosition(const OVDataXml::_ov__Field& element);
    OVDataXml::_ov__Upload* CopyUpload(const OVDataXml::_ov__Upload& stored);
    std::wstring LookupKeyHeld(const OVDataXml::_ov__Field& element);
    static bool IsUploadUntouched(const DevicesForm::CFieldItem* read, const DevicesForm::CFieldItem& field);
    using Reading = TreeReading<OVDataXml::_ov__Orvex>;
    // The element at a place of the document as read, from a second reading
    // of the text read (the reading as read), made on first use; null when
    // there is none.
    OVDataXml::_ov__Field* ElementAsRead(unsigned position);
    void FreeReadCopy();
    // A save starts each field read from the element as the document stored
    // it, in the members the form model owns, and writes the run's net
    // change on it: a member one save (an apply) changed or dropped comes
    // back as read when the user returns to what was read. Each save takes
    // them from a reading of its own of the text read, as the save then
    // edits them in place. The reading of a save lives until the next save
    // has put its own in every field read, those the user removed included
    // (nothing then points into the reading before).
    void BeginSaveReading();
    // A reading of the text read of its own; null when nothing was read or
    // the reader refuses the text.
    std::unique_ptr<Reading> NewReadingOfText();
    // False when the element is not a field read (or there is no save
    // reading): it then keeps what the last save wrote.
    bool RestoreMembersAsRead(OVDataXml::_ov__Field& element);
    void FreeSaveReadings();
    void FreeRulesAsRead();
    // True while the document holds every field read, in the form order
    // read, and the fields the user added after them: the stored order
    // numbers then still say the form's order.
    bool FieldsInReadOrder() const;
    // The order number each model field is written with: the stored one
    // while the fields are in the order read (an added field after the
    // last), else the one the designer gave it.
    std::vector<unsigned> OrdersToWrite(bool inReadOrder) const;
    // The table's fields in the order the document was stored in (those the
    // user added after them), for writing; the table is left as it was.
    std::vector<OVDataXml::_ov__Field*> FieldsInStoredOrder() const;

    CDataXmlContext& m_context;
    // Each field as read. A save updates the element in place and writes
    // only the members whose model value differs from the value read: a
    // member the user did not touch keeps what the element holds, also what
    // the model cannot hold (a number above its range, an empty-value
    // marker, a kind of storage or decoration it does not model).
    // Opening copies no field: a field's record is made when a save first
    // asks for it, from the element at its place in a second reading of the
    // text. It cannot come from the element itself then, which the pages
    // edit in place. The record of a field read stays the field as read for
    // the whole run; that of a field the user added is the field saved.
    struct ReadRecord {
        unsigned position = 0; // the element's place in the text read
        std::unique_ptr<DevicesForm::CFieldItem> field;
        bool stored = false; // read from the text, not added by the user
    };
    // Looked up by element, never walked in order: sorted by the element's
    // address once the opening has read every field, so that reading
    // thousands of fields makes no node for each.
    using ReadRecords = std::vector<std::pair<const OVDataXml::_ov__Field*, ReadRecord>>;
    ReadRecords m_readFields;
    // Where the element's record is, or would go.
    ReadRecords::iterator ReadRecordPlace(const OVDataXml::_ov__Field& element);
    // The fields read, in the form's order (by their order numbers), each
    // with its stored order number and its place in the text.
    struct ReadPlace {
        const OVDataXml::_ov__Field* element;
        unsigned order;
        unsigned position;
    };
    std::vector<ReadPlace> m_readOrder;
    // Whether the fields as read are made from the text as read: not for a
    // new document, nor once a second reading of that text failed.
    bool m_bReadCopy = false;
    bool HasReadText() const { return m_bReadCopy && !TextAsRead().empty(); }
    // The reading of the save under way, held as the save reading once the
    // save has written every field, and its root (null between saves).
    std::unique_ptr<Reading> m_pNextSaveReading;
    OVDataXml::_ov__Orvex* m_pSaveRoot = nullptr;
    // The context every rule as read (ConstraintsAsRead) is copied into,
    // made on first use. The tree may hold any rule handed out, and a
    // dialog may still show one, so none goes before the tree does: the
    // context is freed when the tree is read anew, forgotten (ForgetRead) or
    // goes with this object. Each copy is the rule alone, so what it holds
    // grows with what the user confirms in the rules dialog, not with the
    // document.
    struct soap* m_rulesSoap = nullptr;
    // The host's display names of the linked forms and reports asked while
    // reading: a record made again gives the names the model was given.
    std::unordered_map<std::wstring, CString> m_readNames;
    // The run's records of the designer's choices (Detours).
    DetourMemory<MetadataDetours> m_detours;
    // The run's renames of field identifiers, in the order made.
    std::vector<std::pair<std::wstring, std::wstring>> m_renames;
    // The fields holding a refused identifier, with the one last accepted.
    std::map<const OVDataXml::_ov__Field*, std::wstring> m_refusedNickNames;
    // True while a record is made again: the reading then leaves this
    // object's other state as it is.
    bool m_bRemaking = false;
    // The per-page controls of each field's control as read. Every save
    // starts from them, so that an entry one save (an apply) added or removed
    // comes back as read when the user returns to what was read.
    std::unordered_map<const OVDataXml::_ov__Control*, std::vector<OVDataXml::_ov__Control_Page>> m_readPageControls;
    struct soap* m_soap;
    OVDataXml::_ov__Orvex* m_pRoot;
    DevicesForm::CDevicesForm* m_pForm = nullptr;
};

// Runs a dialog of the designer modally as one opening of the run's records
// (CDataXml::Detours): what it records is the run's only when it and every
// dialog above it end with OK.
template <class Dialog> intptr_t DoModalInRun(Dialog& dialog)
{
    CDataXml* document = GetDataXml();
    return DoModalOpening(document ? &document->Detours() : nullptr, dialog);
}

#pragma once
// The module document object: one parsing context and one binding tree of
// the module document, converted into the form model on load (Load), back
// into the same tree on save (Save), and checked for completeness before a
// save (Validate).
//
// The host's arguments of a run (context, callbacks, host value, document
// text) and the unsupported-node flag live in the base; the form's
// m_bNeedsSave is the second flag the load path sets. Load and Validate work
// on the process-wide form model unless another form is handed in.

#include <memory>
#include <string>

#include "designers/module/ResetRecords.h"
#include "model/JuelValue.h"
#include "model/XsdObject.h"
#include "platform/core/CString.h"

struct soap;

namespace DevicesForm {
class CDevicesForm;
class CTable;
class CTableDetail;
} // namespace DevicesForm

namespace Module {
class _ov__CompositeMarkerPageMakerType_Item;
class _ov__Relation;
class _ov__SingleSchemaMetaData;
class _ov__Stat;
class ov__DataRightType;
class ov__DetailMetaDataType;
class ov__KnVolumeDataXmlResolverType;
class ov__OperateRightConfig;
class ov__ResolverType;
class ov__SingleMetaDataType;
class _ov__Orvex;
class _ov__Module;
class ov__MultiLanguageType;
class ov__JuelConfigItem;
} // namespace Module

class CModuleObject : public DevicesForm::CXsdObject {
public:
    // The context and an empty tree: ov:Orvex version "1.0" holding an
    // ov:Module whose metadata, source and page-maker choices exist with no
    // alternative chosen.
    CModuleObject();
    // Destroys the context and with it every object of the tree.
    ~CModuleObject() override;
    CModuleObject(const CModuleObject&) = delete;
    CModuleObject& operator=(const CModuleObject&) = delete;

    // The form Load fills, Save writes from and Validate checks: the
    // process-wide form unless another one is handed in (null returns to the
    // process-wide one).
    void SetForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }
    DevicesForm::CDevicesForm& Form() const;

    // The model written into a tree read afresh from the document as read
    // (the text loaded; without one, the tree held at the first save), as
    // UTF-8 text: what was read plus the net change of the run so far. Empty after a write error (reported on
    // the standard error stream).
    std::string Save() override;
    // The stored text into the tree and the model. True for an empty text
    // (a new document) and for a document with parts the designer does not
    // implement (m_bUnsupportedNodes tells); false, after the unreadable-
    // document message, when the text does not read as a module document.
    bool Load() override;
    // The first setting a complete module document lacks: its message and
    // false. Reads the model only.
    bool Validate(CString& message) override;

    // The form as read: a copy taken after the load, kept for the whole run
    // (a save does not move it); null for a new document. The save writes a
    // value the model still holds as this form does back as the tree read
    // holds it, so that the model's default never overwrites a stored value
    // the user did not touch, and a value set back after a save (Apply) is
    // written as read.
    const DevicesForm::CDevicesForm* HeldForm() const { return m_pHeld.get(); }
    // The detail table of the held form that was read at the table's place,
    // or null (a table the user added in this run, or no held form).
    const DevicesForm::CTableDetail* HeldDetail(const DevicesForm::CTableDetail& table) const;

    // What the run's resets took, for their choices set back; forgotten
    // when the document is read again. Resets() is what the innermost
    // dialog open works on: in the designer's run each dialog runs as an
    // opening of the run's records (CModalOpenings), whose records reach
    // the dialog above only at OK.
    ResetRecords& Resets() { return m_resets.Current(); }
    DetourMemory<ResetRecords>& ResetMemory() { return m_resets; }

    struct soap* GetContext() const { return m_ctx; }
    Module::_ov__Orvex* GetRoot() const { return m_pRoot; }
    // ov:Module of the tree; null only after a failed read.
    Module::_ov__Module* GetModule() const;

    // Values made in the context, for the save path. Each gives null for an
    // empty text, so that the attribute or element is left out.
    wchar_t* NewSoapWideText(const CString& text) const;
    std::wstring* NewSoapWString(const CString& text) const;
    // A multi-language value holding the text as its ov:Content alternative.
    Module::ov__MultiLanguageType* NewMultiLanguage(const CString& text) const;
    // The text typed for a multi-language member: a text held per language
    // takes it as its shown language's (the other languages stay); any other
    // member becomes NewMultiLanguage of it.
    void WriteMultiLanguage(Module::ov__MultiLanguageType*& member, const CString& text) const;
    // An expression item with the value's two flags and text.
    Module::ov__JuelConfigItem* NewJuelConfigItem(const DevicesForm::JuelValue& value) const;

    // The save path: the model into the tree this object holds (new objects
    // where an alternative changes, the objects read where it stays, so that
    // what the designer does not model survives a save). ModuleSave*.cpp.
    void SaveMetaData();
    Module::_ov__SingleSchemaMetaData* SaveMasterMetaData(Module::ov__SingleMetaDataType& choice,
                                                          Module::_ov__SingleSchemaMetaData* reusable);
    Module::_ov__SingleSchemaMetaData* SaveSchemaMetaData(Module::_ov__SingleSchemaMetaData* meta);
    void SaveDetailMetaData(Module::ov__DetailMetaDataType& element, const DevicesForm::CTableDetail* table);
    void SaveSource();
    Module::ov__ResolverType* SaveResolver(Module::ov__ResolverType* resolver, const DevicesForm::CTableDetail* table);
    template <class Resolver> void FillResolver(Resolver& resolver, const DevicesForm::CTableDetail* table);
    Module::ov__KnVolumeDataXmlResolverType* FillVolumeResolver(Module::ov__KnVolumeDataXmlResolverType* resolver,
                                                                const DevicesForm::CTableDetail* table);
    Module::ov__DataRightType* SaveDataRight(Module::ov__DataRightType* right);
    Module::ov__JuelConfigItem* SaveFilterSql(Module::ov__JuelConfigItem* filter);
    Module::_ov__Stat* SaveStat(Module::_ov__Stat* held);
    Module::_ov__Relation* SaveRelation(Module::_ov__Relation* relation, const DevicesForm::CTableDetail* table);
    Module::ov__OperateRightConfig* SaveListOperators(Module::ov__OperateRightConfig* config,
                                                      const DevicesForm::CTable* table);
    Module::ov__OperateRightConfig* SaveDetailOperators(Module::ov__OperateRightConfig* config);
    void SavePageMakers();
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SavePcListItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SavePcInsertItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SavePcUpdateItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SavePcDetailItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    // The list item of a detail table, named `style`, into the item read for
    // it (null: a new one).
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SaveDetailListItem(const DevicesForm::CTableDetail& table, const std::wstring& style,
                       Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SaveMobileListItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SaveMobileInsertItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SaveMobileUpdateItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);
    Module::_ov__CompositeMarkerPageMakerType_Item*
    SaveMobileDetailItem(Module::_ov__CompositeMarkerPageMakerType_Item* item);

    // The host's display name of an object; empty for an empty id. What the
    // host wrote is taken whatever its callback answered.
    CString LookupObjectName(const CString& id) const;

    // Fetches the table-metadata document `name` from the host and reads its
    // fields into the table (ReadTableMetaData). Nothing changes when the
    // host has no such document or it cannot be read.
    void LoadTableMetaData(const CString& name, DevicesForm::CTable& table) const;

private:
    // The conversion of the read tree into the form (its parts in
    // ModuleLoad.cpp).
    void ConvertModule(const Module::_ov__Module& module);
    // `text` into the root; true when it read as a module document.
    bool ReadTree(const std::string& text);
    // The tree a save writes into: the document as read (SaveBase), read
    // again into a fresh root, so that no save starts from what the last
    // one wrote.
    void RenewTree();

    struct soap* m_ctx = nullptr;
    Module::_ov__Orvex* m_pRoot = nullptr;
    DevicesForm::CDevicesForm* m_pForm = nullptr;
    std::unique_ptr<DevicesForm::CDevicesForm> m_pHeld;
    DetourMemory<ResetRecords> m_resets;
};

// The fields of a table-metadata document text into the table: its TableName,
// one field per ov:Field (the nick name standing in for a missing display
// name) and the display-name and nick-name arrays, one entry per field so
// that they line up with the fields. False, and nothing changed, when the
// text does not read or its table has no fields.
bool ReadTableMetaData(const std::string& text, DevicesForm::CTable& table);

// The display text of a detail table's relation to the main table. Direct:
// "main-detail" per pair of fields, joined by ","; fields of the longer list
// that have no partner are left out and counted in `unpaired` (when given).
// Many-to-many: "main-link.master&link.detail-detail".
CString BuildRelationText(const DevicesForm::CTable& main, const DevicesForm::CTableDetail& detail, bool manyToMany,
                          int* unpaired = nullptr);

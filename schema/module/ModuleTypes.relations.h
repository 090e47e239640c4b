// How the tables of a module's data source belong together and how a list is
// divided and summed up: the relation of a child table to the main table
// (directly or through a link table), tables joined one-to-one, tab sheets,
// statistics. Also the actions run after an update: named actions, SQL,
// stored procedures and DingTalk messages.
//
// Selector codes are the declaration order of the union members; open
// content (_XML) is tried last whatever its place in the union.

#import "common/ov.h"
#import "stlvector.h"
#import "common/Names.h"
#import "common/BasicTypes.h"
#import "module/ModuleTypes.h"
#import "common/Resolvers.h"

// ---- Relations -------------------------------------------------------------------

// "ov:ManyToMany": the link table of a many-to-many relation.
class _ov__Relation_ManyToMany {
public:
    @std::wstring TableName 1;
    @std::wstring MasterField 1;
    @std::wstring DetailField 1;
};

// The relation of a child table to the main table: comma-separated field
// lists, always written (empty when unset).
class _ov__Relation {
public:
    @std::wstring* Name 0;
    @enum ov__Relation_Type Type 0 = ov__Relation_Type__DetailValue;
    @unsigned int* Top 0;
    @std::wstring* OrderBy 0;
    std::wstring MasterFields 1;
    std::wstring DetailFields 1;
    ov__JuelConfigItem* FilterSql 0;
    _ov__Relation_ManyToMany* ManyToMany 0;
    struct soap* soap;
};

// A table joined one-to-one to the main table.
class _ov__OtoOTable {
public:
    @enum ov__OtoOTable_NoRecordHandler* NoRecordHandler 0;
    ov__ResolverType* Resolver 1;
    _ov__Relation* Relation 1;
    struct soap* soap;
};

// ---- Tab sheets -----------------------------------------------------------------------

class _ov__TabSheets_TabSheet {
public:
    @std::wstring Id 1;
    ov__MultiLanguageType* Caption 1;
    ov__JuelConfigItem* Condition 0;
};

// Tab sheets taken from the entries of a code table.
class _ov__TabSheets_CodeTabSheet {
public:
    @std::wstring CodeRegName 1;
    @std::wstring NickName 1;
    @bool* NeedAllTab 0;
};

// The tab sheets of a list: given one by one, or from a code table.
// Selector -1: no alternative.
class _ov__TabSheets {
public:
    $int __union_TabSheets;
    union _ov__union_TabSheets {
        std::vector<_ov__TabSheets_TabSheet>* TabSheet;  // 1
        _ov__TabSheets_CodeTabSheet* CodeTabSheet;        // 2
    } union_TabSheets;
    struct soap* soap;
};

// ---- Statistics ---------------------------------------------------------------------------

class _ov__Stat_StatField {
public:
    @std::wstring NickName 1;
    @enum ov__Stat_StatField_Method* Method 0;
};

class _ov__Stat {
public:
    @enum ov__Stat_CalcMode* CalcMode 0;
    @bool* UseSubTotal 0;
    std::vector<_ov__Stat_StatField> StatField 1;
    struct soap* soap;
};

// ---- Updated actions and messages ------------------------------------------------------------

// What every message carries: tenant, sending application and addressees.
class ov__BaseMessageType {
public:
    ov__JuelConfigItem* TenantId 0;
    ov__JuelConfigItem* ShortAppName 1;
    ov__JuelConfigItem* ToUser 0;
    ov__JuelConfigItem* ToParty 0;
    struct soap* soap;
};

class _ov__TextMessage : public ov__BaseMessageType {
public:
    ov__JuelConfigItem* Text 1;
};

class _ov__LinkMessage : public ov__BaseMessageType {
public:
    ov__JuelConfigItem* MessageUrl 1;
    ov__ov_USCORE_USCOREov_USCOREFileType* Image 1;
    ov__JuelConfigItem* Title 1;
    ov__JuelConfigItem* Text 1;
};

class _ov__ImageMessage : public ov__BaseMessageType {
public:
    ov__ov_USCORE_USCOREov_USCOREFileType* Image 1;
};

class _ov__FileMessage : public ov__BaseMessageType {
public:
    ov__ov_USCORE_USCOREov_USCOREFileType* File 1;
};

class _ov__OAMessage_Head {
public:
    ov__JuelConfigItem* BgColor 1;
};

// "ov:Form": one key and value of an OA message's body.
class _ov__OAMessage_Body_Form {
public:
    ov__JuelConfigItem* Key 1;
    ov__JuelConfigItem* Value 1;
};

// "ov:Rich": a number with its unit.
class _ov__OAMessage_Body_Rich {
public:
    ov__JuelConfigItem* Num 1;
    ov__JuelConfigItem* Unit 1;
};

class _ov__OAMessage_Body {
public:
    ov__JuelConfigItem* Title 0;
    std::vector<_ov__OAMessage_Body_Form> Form 0:6;
    _ov__OAMessage_Body_Rich* Rich 0;
    ov__JuelConfigItem* Content 0;
    ov__ov_USCORE_USCOREov_USCOREFileType* Image 0;
    ov__JuelConfigItem* FileCount 0;
    ov__JuelConfigItem* Author 0;
};

class _ov__OAMessage : public ov__BaseMessageType {
public:
    ov__JuelConfigItem* MessageUrl 1;
    ov__JuelConfigItem* PcMessageUrl 0;
    _ov__OAMessage_Head Head 1;  // held by value: always written
    _ov__OAMessage_Body Body 1;  // held by value: always written
};

// "ov:Message": the message in its five forms. Each form is required and
// nillable: an absent one is written as a nil element and a nil one reads
// as absent.
class _ov__DingTalkAction_Message {
public:
    _ov__TextMessage* TextMessage nullptr 1;
    _ov__LinkMessage* LinkMessage nullptr 1;
    _ov__ImageMessage* ImageMessage nullptr 1;
    _ov__FileMessage* FileMessage nullptr 1;
    _ov__OAMessage* OAMessage nullptr 1;
};

// A message sent through DingTalk. Selector -1: no alternative.
class _ov__DingTalkAction {
public:
    $int __union_DingTalkAction;
    union _ov__union_DingTalkAction {
        _ov__DingTalkAction_Message* Message;  // 1
    } union_DingTalkAction;
    struct soap* soap;
};

class _ov__StoredProc_Param {
public:
    @enum ov__StoredProc_Param_Kind Kind 0 = ov__StoredProc_Param_Kind__Output;
    @std::wstring Name 1;
    @enum ov__TkDataType Type 0 = ov__TkDataType__binary;
    ov__JuelConfigItem* Value 1;
};

// A call of a stored procedure.
class _ov__StoredProc {
public:
    @std::wstring Name 1;
    std::vector<_ov__StoredProc_Param> Param 0;
    struct soap* soap;
};

// One action after an update: only its element.
class __ov__union_UpdatedActions {
public:
    int __union_Action;
    union _ov__union_UpdatedActions {
        xsd__Name* RegUpdatedAction;        // 1, a registered name
        _ov__DingTalkAction* DingTalkAction;  // 2
        _XML __any;                         // 3, any other element
        ov__JuelConfigItem* SqlAction;      // 4
        _ov__StoredProc* StoredProc;        // 5
    } union_Action;
};

// The actions of an edit source, in list order.
class _ov__UpdatedActions {
public:
    int __size_UpdatedActions 0;
    __ov__union_UpdatedActions* __union_UpdatedActions;
    struct soap* soap;
};

// The operators (buttons) of a module's pages and the rights that grant them:
// one operator and the operator choice, the Kn and report operators with
// their parameter groups, the operate rights, and the operator sets a data
// source names in ov:Operators and ov:DetailOperators. The enumerations are
// the module's (ModuleTypes.h).
//
// Selector codes are the declaration order of the union members, open
// content (_XML) included; the module document object relies on them. Open
// content is tried last whatever its place in the union.

#import "common/ov.h"
#import "stlvector.h"
#import "common/Names.h"
#import "common/BasicTypes.h"
#import "common/Resolvers.KnParameter.h"
#import "module/ModuleTypes.h"

// ---- One operator -----------------------------------------------------------

// An operator with an icon and a caption.
class ov__ov_USCOREov_USCOREBaseOperator {
public:
    @std::wstring* IconClass 0;
    ov__MultiLanguageType* Caption 0;
    struct soap* soap;
};

// An operator that opens a page, in a dialog of the given size ("-1": the
// default size).
class ov__ov_USCOREov_USCOREDialogOperator : public ov__ov_USCOREov_USCOREBaseOperator {
public:
    @bool* IsDialog 0;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
};

// An operator that starts a workflow.
class ov__WfCreateOperatorType : public ov__ov_USCOREov_USCOREBaseOperator {
public:
    @std::wstring WorkflowName 1;
};

// A custom operator; its caption is required.
class ov__ov_USCOREov_USCOREOperatorType {
public:
    @std::wstring* Id 0;
    @enum ov__ov_USCOREov_USCOREOperatorType_Position* Position 0;
    @std::wstring* Info 0;
    @std::wstring* IconClass 0;
    @bool* UseKey 0;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
    ov__MultiLanguageType* Caption 1;
    ov__JuelConfigItem* Content 0;
    ov__MultiLanguageType* ConfirmData 0;
    ov__JuelConfigItem* DialogTitle 0;
    struct soap* soap;
};

class ov__ov_USCOREov_USCOREBaseDeleteOperator {
public:
    ov__MultiLanguageType* Caption 0;
    ov__MultiLanguageType* ConfirmData 0;
    struct soap* soap;
};

class _ov__DeleteOperator : public ov__ov_USCOREov_USCOREBaseDeleteOperator {
public:
    @bool* UseAjax 0;
};

class _ov__DeleteTreeNodeOperator : public ov__ov_USCOREov_USCOREBaseDeleteOperator {
public:
    @std::wstring* IconClass 0;
};

// ---- Kn and report operators --------------------------------------------------
// Each names an outside file; the parameters follow each other directly
// inside their parent, one group per ov:Parameter, with no element of their
// own.

class _ov__KnOperator_KnContent {
public:
    @std::wstring Style 1;
    @std::wstring FileName 1;
    int __size_KnContent_sequence 0;
    class __ov__KnOperator_KnContent_sequence {
    public:
        ov__KnParameterType* Parameter 1;
    }* __KnContent_sequence;
};

class _ov__KnOperator {
public:
    @std::wstring* Id 0;
    @enum ov__KnOperator_Position* Position 0;
    @std::wstring* Info 0;
    @std::wstring* IconClass 0;
    @bool* UseKey 0;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
    ov__MultiLanguageType* Caption 1;
    _ov__KnOperator_KnContent KnContent 1;  // held by value: always written
    struct soap* soap;
};

class _ov__KnVolumeOperator_KnContent {
public:
    @std::wstring Style 1;
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    int __size_KnContent_sequence 0;
    class __ov__KnVolumeOperator_KnContent_sequence {
    public:
        ov__KnParameterType* Parameter 1;
    }* __KnContent_sequence;
};

class _ov__KnVolumeOperator {
public:
    @std::wstring* Id 0;
    @enum ov__KnVolumeOperator_Position* Position 0;
    @std::wstring* Info 0;
    @std::wstring* IconClass 0;
    @bool* UseKey 0;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
    ov__MultiLanguageType* Caption 1;
    _ov__KnVolumeOperator_KnContent KnContent 1;  // held by value: always written
    ov__MultiLanguageType* ConfirmData 0;
    ov__JuelConfigItem* DialogTitle 0;
    struct soap* soap;
};

class _ov__KnReportOperator_ReportContent_WriteMode {
public:
    @std::wstring* ReportMode 0;
    @std::wstring* SubmitType 0;
    @std::wstring* AutoRefresh 0;
    @std::wstring* SubmitVerify 0;
};

// A report parameter of a Kn report: its two flags, no value.
class _ov__KnReportOperator_ReportContent_Parameters_Parameter {
public:
    @std::wstring* Enable 0;
    @std::wstring* Display 0;
};

class _ov__KnReportOperator_ReportContent_Parameters {
public:
    int __size_Parameters_sequence 0;
    class __ov__KnReportOperator_ReportContent_Parameters_sequence {
    public:
        _ov__KnReportOperator_ReportContent_Parameters_Parameter* Parameter 1;
    }* __Parameters_sequence;
};

class _ov__KnReportOperator_ReportContent {
public:
    @std::wstring FileName 1;
    @bool* ShowParamPanel 0;
    @bool* DirectMakeReport 0;
    @bool* ShowToolbar 0;
    _ov__KnReportOperator_ReportContent_WriteMode* WriteMode 0;
    _ov__KnReportOperator_ReportContent_Parameters* Parameters 0;
};

class _ov__KnReportOperator {
public:
    @std::wstring* Id 0;
    @enum ov__KnReportOperator_Position* Position 0;
    @std::wstring* Info 0;
    @std::wstring* IconClass 0;
    @bool* UseKey 0;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
    ov__MultiLanguageType* Caption 1;
    _ov__KnReportOperator_ReportContent ReportContent 1;  // held by value: always written
    struct soap* soap;
};

class _ov__KnVolumeReportOperator_ReportContent_WriteMode {
public:
    @std::wstring* ReportMode 0;
    @std::wstring* SubmitType 0;
    @std::wstring* AutoRefresh 0;
    @std::wstring* SubmitVerify 0;
};

// A report parameter of a KnVolume report: its name, flags and value.
class _ov__KnVolumeReportOperator_ReportContent_Parameters_Parameter {
public:
    std::wstring __item;
    @std::wstring Name 1;
    @std::wstring* Enable 0;
    @std::wstring* Display 0;
};

class _ov__KnVolumeReportOperator_ReportContent_Parameters {
public:
    int __size_Parameters_sequence 0;
    class __ov__KnVolumeReportOperator_ReportContent_Parameters_sequence {
    public:
        _ov__KnVolumeReportOperator_ReportContent_Parameters_Parameter* Parameter 1;
    }* __Parameters_sequence;
};

class _ov__KnVolumeReportOperator_ReportContent {
public:
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    @bool* ShowParamPanel 0;
    @bool* DirectMakeReport 0;
    @bool* ShowToolbar 0;
    _ov__KnVolumeReportOperator_ReportContent_WriteMode WriteMode 1;  // held by value: always written
    _ov__KnVolumeReportOperator_ReportContent_Parameters* Parameters 0;
};

class _ov__KnVolumeReportOperator {
public:
    @std::wstring* Id 0;
    @enum ov__KnVolumeReportOperator_Position* Position 0;
    @std::wstring* Info 0;
    @std::wstring* IconClass 0;
    @bool* UseKey 0;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
    ov__MultiLanguageType* Caption 1;
    _ov__KnVolumeReportOperator_ReportContent ReportContent 1;  // held by value: always written
    ov__MultiLanguageType* ConfirmData 0;
    ov__JuelConfigItem* DialogTitle 0;
    struct soap* soap;
};

// ---- The operator choice --------------------------------------------------------
// One operator; selector 0 when none. Shared by the operator lists of the
// standard sets and by the items of a tree's detail page.

union _ov__union_StandardObjectOperators {
    ov__ov_USCOREov_USCOREOperatorType* Operator;                    // 1
    ov__ov_USCOREov_USCOREDialogOperator* InsertOperator;            // 2
    ov__ov_USCOREov_USCOREDialogOperator* UpdateOperator;            // 3
    _ov__DeleteOperator* DeleteOperator;                             // 4
    ov__ov_USCOREov_USCOREDialogOperator* UpdateTreeNodeOperator;    // 5
    _ov__DeleteTreeNodeOperator* DeleteTreeNodeOperator;             // 6
    ov__ov_USCOREov_USCOREDialogOperator* InsertChildTreeNodeOperator;  // 7
    ov__WfCreateOperatorType* WfCreateOperator;                      // 8
    _XML __any;                                                      // 9, any other element
    ov__ov_USCOREov_USCOREDialogOperator* InsertDetailOperator;      // 10
    _ov__KnOperator* KnOperator;                                     // 11
    _ov__KnReportOperator* KnReportOperator;                         // 12
    _ov__KnVolumeOperator* KnVolumeOperator;                         // 13
    _ov__KnVolumeReportOperator* KnVolumeReportOperator;             // 14
};

// One entry of the operator list of ov:StandardOperators: only its element.
class __ov__union_StandardOperators {
public:
    int __union_Operator;
    union _ov__union_StandardObjectOperators union_Operator;
};

// One entry of the operator list of ov:StandardObjectOperators.
class __ov__union_StandardObjectOperators {
public:
    int __union_Operator;
    union _ov__union_StandardObjectOperators union_Operator;
};

// ---- Operate rights ---------------------------------------------------------------

// The granted operations as a list ("Insert Update Delete ", "All", "None").
class ov__SimpleListOperateRightType {
public:
    @std::wstring* Operators 0;
    struct soap* soap;
};

class _ov__CreateWorkflowOperateRight : public ov__SimpleListOperateRightType {
public:
    @std::wstring* WfPrefix 0;
};

// "ov:Item": the operations granted while the field holds Value.
class _ov__FieldOperateRightType_Item {
public:
    std::wstring __item;
    @std::wstring Value 1;
    @bool* ContainsNull 0;
};

// Rights that depend on the value of one field of the row.
class ov__FieldOperateRightType {
public:
    @std::wstring FieldName 1;
    std::wstring* Empty 0;
    std::vector<_ov__FieldOperateRightType_Item> Item 1;
    struct soap* soap;
};

class ov__ov_USCORE_USCOREov_USCORESubFuncOperateRightType {
public:
    @std::wstring FunctionKey 1;
    struct soap* soap;
};

class ov__ov_USCORE_USCOREov_USCORESubFuncFieldOperateRightType : public ov__FieldOperateRightType {
public:
    @std::wstring FunctionKey 1;
};

// The right of a standard operator set; selector 0 when none.
class ov__OperateRightType {
public:
    $int __union_OperateRightType;
    union _ov__union_OperateRightType {
        ov__SimpleListOperateRightType* SimpleListOperateRight;        // 1
        enum ov__EmptyType* EmptyOperateRight;                          // 2
        ov__FieldOperateRightType* FieldOperateRight;                   // 3
        xsd__Name* RegOperateRight;                                     // 4, a registered name
        _XML __any;                                                     // 5, any other element
        _ov__CreateWorkflowOperateRight* CreateWorkflowOperateRight;    // 6
    } union_OperateRightType;
    struct soap* soap;
};

// The right of a standard object operator set; selector 0 when none.
class ov__ObjectOperateRightType {
public:
    $int __union_ObjectOperateRightType;
    union _ov__union_ObjectOperateRightType {
        ov__SimpleListOperateRightType* SimpleListObjectOperateRight;  // 1
        enum ov__EmptyType* EmptyObjectOperateRight;                    // 2
        _XML __any;                                                     // 3, any other element
    } union_ObjectOperateRightType;
    struct soap* soap;
};

// ---- Operator sets -------------------------------------------------------------------

// A right and the operators, in list order; each entry writes only its
// element.
class _ov__StandardOperators {
public:
    ov__OperateRightType* Right 1;
    int __size_StandardOperators 0;
    __ov__union_StandardOperators* __union_StandardOperators;
    struct soap* soap;
};

class _ov__StandardObjectOperators {
public:
    ov__ObjectOperateRightType* Right 1;
    int __size_StandardObjectOperators 0;
    __ov__union_StandardObjectOperators* __union_StandardObjectOperators;
    struct soap* soap;
};

class _ov__SimpleDetailOperators {
public:
    @bool* IsDialog 0;
    struct soap* soap;
};

class _ov__SimpleDetailObjectOperators {
public:
    @bool* IsDialog 0;
    struct soap* soap;
};

class ov__ov_USCOREov_USCORESimpleListOperatorsType : public ov__SimpleListOperateRightType {
public:
    @bool* IsDialog 0;
};

// "ov:Item" of a tree's detail page: one operator placed before or after a
// standard button; the operator may be absent.
class _ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item {
public:
    @enum ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Position* Position 0;
    @enum ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Button* Button 0;
    $int __union_Item 0;
    union _ov__union_StandardObjectOperators union_Item;
};

class ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType {
public:
    @bool* DisableRootDelete 0;
    @bool* IsDialog 0;
    std::vector<_ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item> Item 0;
    struct soap* soap;
};

class _ov__SimpleTreeDetailOperators : public ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType {
public:
    @std::wstring* LayerFieldName 0;
};

// List sets bound to a source or a file.

class _ov__SimpleDetailListOperators : public ov__SimpleListOperateRightType {
public:
    @std::wstring Source 1;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
};

class _ov__KnSimpleDetailListOperators : public ov__SimpleListOperateRightType {
public:
    @std::wstring FileName 1;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
};

class _ov__KnVolumeSimpleDetailListOperators : public ov__SimpleListOperateRightType {
public:
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    @std::wstring DialogWidth 0 = "-1";
    @std::wstring DialogHeight 0 = "-1";
};

// Workflow sets. Other attributes are accepted and not kept.

class _ov__SimpleWorkflowListOperators : public ov__ov_USCOREov_USCORESimpleListOperatorsType {
public:
    @std::wstring* WfPrefix 0;
};

class _ov__SimpleWorkflowDetailOperators : public ov__WfCreateOperatorType {
public:
    @std::wstring* FilePropertyName 0;
    @std::wstring* WfPrefix 0;
};

// Sub-function sets: top-level elements of their own.

class _ov__SubFuncOperators : public ov__ov_USCORE_USCOREov_USCORESubFuncOperateRightType {
public:
    @enum ov__OperatorPageType Page 1 = ov__OperatorPageType__List;
};

class _ov__SubFuncTreeOperators : public ov__ov_USCORE_USCOREov_USCORESubFuncOperateRightType {
public:
    @std::wstring* LayerFieldName 0;
    @bool* DisableRootDelete 0;
};

class _ov__SubFuncFieldOperators : public ov__ov_USCORE_USCOREov_USCORESubFuncFieldOperateRightType {
public:
    @enum ov__OperatorPageType Page 1 = ov__OperatorPageType__List;
};

// ---- Operator configurations ------------------------------------------------------------
// The operator set of a data source; selector 0 when none. The form model
// numbers its operator kinds as these selectors.

class ov__OperateRightConfig {
public:
    $int __union_OperateRightConfig;
    union _ov__union_OperateRightConfig {
        _ov__StandardOperators* StandardOperators;                           // 1
        ov__ov_USCOREov_USCORESimpleListOperatorsType* SimpleListOperators;   // 2
        _ov__SimpleDetailOperators* SimpleDetailOperators;                   // 3
        enum ov__EmptyType* EmptyOperators;                                  // 4
        _ov__SimpleTreeDetailOperators* SimpleTreeDetailOperators;           // 5
        _ov__SimpleDetailListOperators* SimpleDetailListOperators;           // 6
        _ov__SimpleWorkflowListOperators* SimpleWorkflowListOperators;       // 7
        _ov__SimpleWorkflowDetailOperators* SimpleWorkflowDetailOperators;   // 8
        _XML __any;                                                          // 9, any other element
        _ov__KnSimpleDetailListOperators* KnSimpleDetailListOperators;       // 10
        _ov__KnVolumeSimpleDetailListOperators* KnVolumeSimpleDetailListOperators;  // 11
    } union_OperateRightConfig;
    struct soap* soap;
};

class ov__ObjectOperateRightConfig {
public:
    $int __union_ObjectOperateRightConfig;
    union _ov__union_ObjectOperateRightConfig {
        _ov__StandardObjectOperators* StandardObjectOperators;                            // 1
        ov__ov_USCOREov_USCORESimpleListOperatorsType* SimpleListObjectOperators;          // 2
        _ov__SimpleDetailObjectOperators* SimpleDetailObjectOperators;                    // 3
        ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType* SimpleTreeDetailObjectOperators;  // 4
        enum ov__EmptyType* EmptyObjectOperators;                                         // 5
        _XML __any;                                                                       // 6, any other element
    } union_ObjectOperateRightConfig;
    struct soap* soap;
};

// Value types of the module document: the enumerations of its attributes,
// the operate-page flag list, the template and page-style texts, and the
// file reference of the messages. The module header and its fragments
// import this before their classes.

#import "common/ov.h"
#import "common/BasicTypes.h"

enum ov__WebFilePageMaker_Disposition {
    ov__WebFilePageMaker_Disposition__Attachment,
    ov__WebFilePageMaker_Disposition__Inline,
};

enum ov__StoredProc_Param_Kind {
    ov__StoredProc_Param_Kind__Output,
    ov__StoredProc_Param_Kind__InputOutput,
    ov__StoredProc_Param_Kind__ReturnValue,
    ov__StoredProc_Param_Kind__Input,
};

// Where an operator's button stands: on every row or once for the page.
enum ov__KnVolumeReportOperator_Position {
    ov__KnVolumeReportOperator_Position__Row,
    ov__KnVolumeReportOperator_Position__Global,
};

enum ov__KnVolumeOperator_Position {
    ov__KnVolumeOperator_Position__Row,
    ov__KnVolumeOperator_Position__Global,
};

enum ov__KnReportOperator_Position {
    ov__KnReportOperator_Position__Row,
    ov__KnReportOperator_Position__Global,
};

enum ov__KnOperator_Position {
    ov__KnOperator_Position__Row,
    ov__KnOperator_Position__Global,
};

enum ov__ov_USCOREov_USCOREOperatorType_Position {
    ov__ov_USCOREov_USCOREOperatorType_Position__Row,
    ov__ov_USCOREov_USCOREOperatorType_Position__Global,
};

enum ov__OtoOTable_NoRecordHandler {
    ov__OtoOTable_NoRecordHandler__None,
    ov__OtoOTable_NoRecordHandler__Error,
    ov__OtoOTable_NoRecordHandler__EmptyRecord,
};

enum ov__SwitchFieldSource_SwitchValue_NullValueProcess {
    ov__SwitchFieldSource_SwitchValue_NullValueProcess__OpenValue,
    ov__SwitchFieldSource_SwitchValue_NullValueProcess__ThrowException,
};

enum ov__StdCodeTableSource_AutoKeyCreator_PaddingPosition {
    ov__StdCodeTableSource_AutoKeyCreator_PaddingPosition__Left,
    ov__StdCodeTableSource_AutoKeyCreator_PaddingPosition__Right,
};

enum ov__Stat_CalcMode {
    ov__Stat_CalcMode__First,
    ov__Stat_CalcMode__Last,
    ov__Stat_CalcMode__PerPage,
};

enum ov__Stat_StatField_Method {
    ov__Stat_StatField_Method__SUM,
    ov__Stat_StatField_Method__AVG,
    ov__Stat_StatField_Method__CNT,
    ov__Stat_StatField_Method__MAX,
    ov__Stat_StatField_Method__MIN,
};

enum ov__Relation_Type {
    ov__Relation_Type__DetailValue,
    ov__Relation_Type__DetailRelation,
    ov__Relation_Type__MasterValue,
    ov__Relation_Type__MasterRelation,
    ov__Relation_Type__OnlyFill,
};

enum ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Button {
    ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Button__Update,
    ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Button__Delete,
    ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Button__Insert,
};

enum ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Position {
    ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Position__Before,
    ov__ov_USCORE_USCOREov_USCORETreeDetailOperatorsType_Item_Position__After,
};

enum ov__OperatorPageType {
    ov__OperatorPageType__List,
    ov__OperatorPageType__Detail,
    ov__OperatorPageType__All,
};

// How a detail table is written back: its codes differ from the workflow
// documents' update mode.
enum ov__UpdateModeType {
    ov__UpdateModeType__OneRow,
    ov__UpdateModeType__DelIns,
    ov__UpdateModeType__Merge,
};

// The three below carry no attribute of their own; they stand in the
// document's catalogue of types.
enum ov__ov_USCOREov_USCOREMarkerTemplate {
    ov__ov_USCOREov_USCOREMarkerTemplate__NormalList,
    ov__ov_USCOREov_USCOREMarkerTemplate__NormalEdit,
    ov__ov_USCOREov_USCOREMarkerTemplate__NormalDetail,
    ov__ov_USCOREov_USCOREMarkerTemplate__NormalStatList,
    ov__ov_USCOREov_USCOREMarkerTemplate__MobileList,
    ov__ov_USCOREov_USCOREMarkerTemplate__MobileEdit,
    ov__ov_USCOREov_USCOREMarkerTemplate__MobileDetail,
};

enum ov__ov_USCOREov_USCOREOperateStyleTotal {
    ov__ov_USCOREov_USCOREOperateStyleTotal__All,
    ov__ov_USCOREov_USCOREOperateStyleTotal__None,
};

enum ov__ov_USCOREov_USCOREOperatePageStyle {
    ov__ov_USCOREov_USCOREOperatePageStyle__Insert,
    ov__ov_USCOREov_USCOREOperatePageStyle__Update,
    ov__ov_USCOREov_USCOREOperatePageStyle__Delete,
};

// A set of the operate pages, one bit each, written in this order.
enum * ov__ov_USCOREov_USCOREOperatePageStyleList {
    ov__ov_USCOREov_USCOREOperatePageStyleList__Insert = 1,
    ov__ov_USCOREov_USCOREOperatePageStyleList__Update = 2,
    ov__ov_USCOREov_USCOREOperatePageStyleList__Delete = 4,
};

typedef std::wstring ov__MarkerTemplateType;
typedef std::wstring ov__OperatePageStyle;

// A file named by an expression, and where it lies (the files and images of
// the messages).
class ov__ov_USCORE_USCOREov_USCOREFileType : public ov__JuelConfigItem {
public:
    @enum ov__FilePosition* Position 0;
};

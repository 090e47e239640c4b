// The module document ("ov:Orvex" with one "ov:Module"): the module's title,
// metadata and data source, what a post creates and where the browser goes
// after it, the page maker of its pages, its logs and web pages. The common
// types come from schema/common/, the module's own from schema/module/.
// Generated as the namespace Module.
//
// Members are in document order; attributes are written in the order they
// are declared, a derived kind's own before its base's. Choice selector
// codes are the declaration order of their union members; the designer
// relies on them. Open content (_XML __any) is tried last whatever its place
// in the union.

#import "common/ov.h"
#import "stlvector.h"
#import "common/BasicTypes.h"
#import "common/BasicTypes.ScriptType.Module.h"
#import "common/BasicTypes.Conditions.h"
#import "common/DataRights.h"
#import "common/FieldTypes.h"
#import "common/Constraints.h"
#import "common/Displays.h"
#import "common/LinkDisplays.module.h"
#import "common/Resolvers.KnParameter.h"
#import "common/Resolvers.h"
#import "common/Resolvers.SingleCustomTable.h"
#import "common/TreeSettings.h"
#import "common/PageValues.h"
#import "common/PageValues.DefaultShow.h"
#import "common/Metadata.h"
#import "module/ModuleTypes.h"
#import "module/ModuleTypes.markers.h"
#import "module/ModuleTypes.operators.h"
#import "module/ModuleTypes.relations.h"
#import "module/ModuleTypes.sources.h"

// ---- Marker page makers ------------------------------------------------------

class _ov__ov_USCORE_USCOREov_USCOREBaseMarkerPageMakerType_RetUrl {
public:
    ov__JuelConfigItem* CustomUrl 0;
    @std::wstring Style 1;
    @bool* UseRetUrlFirst 0;
};

class ov__ov_USCORE_USCOREov_USCOREBaseMarkerPageMakerType : public ov__ov_USCORE_USCOREov_USCOREBaseMarkerElement {
public:
    _ov__ov_USCORE_USCOREov_USCOREBaseMarkerPageMakerType_RetUrl* RetUrl 0;
};

// Renders the template named in Template.
class ov__MarkerPageMakerType : public ov__ov_USCORE_USCOREov_USCOREBaseMarkerPageMakerType {
public:
    @std::wstring Template 1;
};

// The template page maker of a page that posts data.
class _ov__PostTemplateMarkerPageMaker : public ov__MarkerPageMakerType {
public:
    ov__CustomUrlType* CustomUrl 0;
    ov__MultiLanguageType* AlertMessage 0;
    @std::wstring* DestUrl 0;
    @enum ov__OutputDataType* DataType 0;
    @bool UseRetUrlFirst 0 = true;
};

class _ov__CompositeMarkerPageMakerType_Item_RetUrl {
public:
    ov__JuelConfigItem* CustomUrl 0;
    @std::wstring Style 1;
    @bool* UseRetUrlFirst 0;
};

// One page of a composite marker page maker, named by Style: "List",
// "Insert", "Update", "Detail", or "CDetailList" (alone or with a number)
// for the list of a detail table.
class _ov__CompositeMarkerPageMakerType_Item {
public:
    ov__PageDataType* PageData 0;
    std::vector<ov__UserScriptType*> Script 0;
    _ov__CompositeMarkerPageMakerType_Item_RetUrl* RetUrl 0;
    ov__CustomUrlType* CustomUrl 0;
    ov__MultiLanguageType* AlertMessage 0;
    @std::wstring Style 1;
    @std::wstring* Template 0;
    @bool* UseDefaultConfig 0;
    @std::wstring* DestUrl 0;
    @enum ov__OutputDataType* DataType 0;
    @bool UseRetUrlFirst 0 = true;
};

class ov__CompositeMarkerPageMakerType {
public:
    std::vector<_ov__CompositeMarkerPageMakerType_Item> Item 0;
    struct soap* soap;
};

// The single-table forms; the element it is read under names the form.
class ov__SingleMarkerPageMakerType : public ov__CompositeMarkerPageMakerType {
public:
};

class ov__SingleTreeMarkerPageMakerType : public ov__CompositeMarkerPageMakerType {
public:
    @bool* ShowNewRootButton 0;
    @bool* ShowUpDownButton 0;
    @std::wstring* DefaultNewChildCaption 0;
    @std::wstring* DefaultNewRootCaption 0;
};

// The mobile forms add the template of one row of a list.
class ov__SingleMobileTemplateMarkerPageMakerType : public ov__SingleMarkerPageMakerType {
public:
    ov__MarkerOutputDataType* RowDisplay 1;
};

// ---- Output and post page makers ---------------------------------------------

class ov__PostPageMakerType {
public:
    ov__CustomUrlType* CustomUrl 0;
    ov__MultiLanguageType* AlertMessage 0;
    @std::wstring* DestUrl 0;
    @enum ov__OutputDataType* DataType 0;
    @bool UseRetUrlFirst 0 = true;
    struct soap* soap;
};

// Page makers that serialise the page data as an object.
class ov__ov_USCOREtk_USCOREObjectMakerType {
public:
    @enum ov__ConfigType* GZip 0;
    @enum ov__ConfigType* Encrypt 0;
    struct soap* soap;
};

class _ov__XmlPageMaker : public ov__ov_USCOREtk_USCOREObjectMakerType {
public:
    ov__WriteSettingsType* WriteSettings 0;
    @std::wstring* Root 0;
    @std::wstring* ModelName 0;
};

class _ov__JsonPageMaker : public ov__ov_USCOREtk_USCOREObjectMakerType {
public:
    ov__WriteSettingsType* WriteSettings 0;
    @std::wstring* ModelName 0;
};

class _ov__JsonpPageMaker {
public:
    ov__WriteSettingsType* WriteSettings 0;
    @std::wstring* ModelName 0;
    struct soap* soap;
};

class _ov__SourceOutputPageMaker {
public:
    @std::wstring* ContentType 0;
    @std::wstring* Encoding 0;
    struct soap* soap;
};

class _ov__WebFilePageMaker {
public:
    @enum ov__WebFilePageMaker_Disposition* Disposition 0;
    struct soap* soap;
};

class _ov__MetaDataPageMaker {
public:
    @enum ov__OutputDataType* DataType 0;
    struct soap* soap;
};

// Returns the value of its expression.
class _ov__JuelPageMaker : public ov__JuelConfigItem {
public:
    @std::wstring* Encoding 0;
    @std::wstring* ContentType 0;
};

class _ov__FreeMarkerPageMaker {
public:
    ov__PageDataType* PageData 0;
    @std::wstring FreeMarkerFile 1;
    struct soap* soap;
};

// The four below are no alternative of the page-maker choice: elements of
// their own only.
class _ov__FilePageMaker {
public:
    @std::wstring FileName 1;
    @enum ov__FilePosition* Position 0;
    @std::wstring* ContentType 0;
    @std::wstring* FileEncoding 0;
    @std::wstring* Encoding 0;
    struct soap* soap;
};

class _ov__WebSourceXsltPageMaker {
public:
    @bool* UseXsltArgs 0;
    @std::wstring XsltFile 1;
    struct soap* soap;
};

class _ov__SimpleXsltPageMaker {
public:
    @bool* UseXsltArgs 0;
    @std::wstring* ContentType 0;
    @std::wstring* Encoding 0;
    @std::wstring XsltFile 1;
    @enum ov__FilePosition* Position 0;
    struct soap* soap;
};

class ov__ov_USCORE_USCOREExcelContentType {
public:
    @std::wstring* FontName 0;
    @unsigned int* FontSize 0;
    @bool* FontBold 0;
    @enum ov__AlignType* Align 0;
    struct soap* soap;
};

class _ov__ExportExcelPageMaker {
public:
    ov__ov_USCORE_USCOREExcelContentType* Header 0;
    ov__ov_USCORE_USCOREExcelContentType* Content 0;
    @bool* UseBorder 0;
    struct soap* soap;
};

// ---- The page-maker choice ---------------------------------------------------

class _ov__CompositePageMaker;
class _ov__ClientRoutePageMaker;

// One choice, held alike by every type below that has it. Ten page makers
// share ov__SingleMarkerPageMakerType and two the mobile type: the code
// keeps which element it was. 28 is any other element, kept as it came.
union _ov__union_PageMakerType {
    _ov__XmlPageMaker* XmlPageMaker;                                                    // 1
    _ov__JsonPageMaker* JsonPageMaker;                                                  // 2
    _ov__SourceOutputPageMaker* SourceOutputPageMaker;                                  // 3
    _ov__JsonpPageMaker* JsonpPageMaker;                                                // 4
    _ov__WebFilePageMaker* WebFilePageMaker;                                            // 5
    xsd__Name* RegPageMaker;                                                            // 6
    _ov__CompositePageMaker* CompositePageMaker;                                        // 7
    _ov__MetaDataPageMaker* MetaDataPageMaker;                                          // 8
    ov__PostPageMakerType* PostPageMaker;                                               // 9
    _ov__JuelPageMaker* JuelPageMaker;                                                  // 10
    ov__MarkerPageMakerType* TemplateMarkerPageMaker;                                   // 11
    _ov__FreeMarkerPageMaker* FreeMarkerPageMaker;                                      // 12
    _ov__PostTemplateMarkerPageMaker* PostTemplateMarkerPageMaker;                      // 13
    ov__SingleMarkerPageMakerType* SingleTemplateMarkerPageMaker;                       // 14
    ov__SingleMobileTemplateMarkerPageMakerType* SingleMobileTemplateMarkerPageMaker;   // 15
    ov__SingleMarkerPageMakerType* SingleDialogTemplateMarkerPageMaker;                 // 16
    _ov__ClientRoutePageMaker* ClientRoutePageMaker;                                    // 17
    enum ov__EmptyType* ExceptionMarkerPageMaker;                                       // 18
    ov__SingleMarkerPageMakerType* SingleStatTemplateMarkerPageMaker;                   // 19
    ov__SingleMarkerPageMakerType* SingleStatDialogTemplateMarkerPageMaker;             // 20
    ov__SingleMarkerPageMakerType* SingleDetailListTemplateMarkerPageMaker;             // 21
    ov__SingleMarkerPageMakerType* MasterDetailTemplateMarkerPageMaker;                 // 22
    ov__SingleTreeMarkerPageMakerType* SingleTreeTemplateMarkerPageMaker;               // 23
    ov__SingleMarkerPageMakerType* MultipleStatTemplateMarkerPageMaker;                 // 24
    ov__SingleMarkerPageMakerType* SingleDetailListDialogTemplateMarkerPageMaker;       // 25
    ov__SingleMarkerPageMakerType* SingleDetailListStatTemplateMarkerPageMaker;         // 26
    ov__SingleMarkerPageMakerType* SingleDetailListStatDialogTemplateMarkerPageMaker;   // 27
    _XML __any;                                                                         // 28
    ov__SingleMobileTemplateMarkerPageMakerType* SingleMobileStatTemplateMarkerPageMaker; // 29
};

// A page maker: exactly the choice; selector 0 when none.
class ov__PageMakerType {
public:
    $int __union_PageMakerType 0;
    union _ov__union_PageMakerType union_PageMakerType;
    struct soap* soap;
};

class ov__SimplePageMakerType {
public:
    $int __union_PageMakerType 0;
    union _ov__union_PageMakerType union_PageMakerType;
    struct soap* soap;
};

// One conditional page maker of a composite page maker; the page maker may
// be absent.
class ov__CompositePageMakerItemType {
public:
    ov__OutputConditionType* Condition 1;
    $int __union_PageMakerType 0;
    union _ov__union_PageMakerType union_PageMakerType;
    struct soap* soap;
};

class _ov__CompositePageMaker {
public:
    std::vector<ov__CompositePageMakerItemType*> Item 1;
    struct soap* soap;
};

class _ov__ClientRoutePageMaker_PC {
public:
    $int __union_PageMakerType 0;
    union _ov__union_PageMakerType union_PageMakerType;
};

class _ov__ClientRoutePageMaker_Mobile {
public:
    $int __union_PageMakerType 0;
    union _ov__union_PageMakerType union_PageMakerType;
};

class _ov__ClientRoutePageMaker_Pad {
public:
    $int __union_PageMakerType 0;
    union _ov__union_PageMakerType union_PageMakerType;
};

// The page maker by client device; the desktop one is always written.
class _ov__ClientRoutePageMaker {
public:
    _ov__ClientRoutePageMaker_PC PC 1;
    _ov__ClientRoutePageMaker_Mobile* Mobile 0;
    _ov__ClientRoutePageMaker_Pad* Pad 0;
    struct soap* soap;
};

// ---- Post creators and redirectors --------------------------------------------

class _ov__JsonObjectCreator {
public:
    ov__ReadSettingsType* ReadSettings 0;
    @std::wstring RegClassName 1;
    @std::wstring* ModelName 0;
    struct soap* soap;
};

// Element of its own only.
class _ov__CustomJsonObjectCreator {
public:
    @std::wstring RegTypeName 1;
    @std::wstring LocalName 1;
    @bool* UseConstructor 0;
    @std::wstring* ModelName 0;
    struct soap* soap;
};

class _ov__CompositeCreator;

// What a post creates. The two data-set creators keep their content as it
// came; 6 is any other element.
union _ov__union_PostCreatorType {
    _XML XmlPostDataSetCreator;                 // 1
    _XML JsonPostDataSetCreator;                // 2
    _ov__CompositeCreator* CompositeCreator;    // 3
    enum ov__EmptyType* NoPostObjectCreator;    // 4
    _ov__JsonObjectCreator* JsonObjectCreator;  // 5
    _XML __any;                                 // 6
};

class ov__PostCreatorType {
public:
    $int __union_PostCreatorType 0;
    union _ov__union_PostCreatorType union_PostCreatorType;
    struct soap* soap;
};

class ov__SimplePostCreatorType {
public:
    $int __union_PostCreatorType 0;
    union _ov__union_PostCreatorType union_PostCreatorType;
    struct soap* soap;
};

// One conditional creator; the creator may be absent.
class _ov__CompositeCreator_Item {
public:
    ov__NormalConditionType* Condition 1;
    $int __union_PostCreatorType 0;
    union _ov__union_PostCreatorType union_PostCreatorType;
};

class _ov__CompositeCreator {
public:
    std::vector<_ov__CompositeCreator_Item> Item 1;
    struct soap* soap;
};

class _ov__UrlRedirector {
public:
    @std::wstring Url 1;
    struct soap* soap;
};

// Where the browser goes after a post; 4 is any other element.
union _ov__union_RedirectorType {
    enum ov__EmptyType* OutputRedirector;   // 1
    enum ov__EmptyType* RetUrlRedirector;   // 2
    _ov__UrlRedirector* UrlRedirector;      // 3
    _XML __any;                             // 4
};

class ov__RedirectorType {
public:
    $int __union_RedirectorType 0;
    union _ov__union_RedirectorType union_RedirectorType;
    struct soap* soap;
};

class ov__SimpleRedirectorType {
public:
    $int __union_RedirectorType 0;
    union _ov__union_RedirectorType union_RedirectorType;
    struct soap* soap;
};

// ---- Logs and web pages ------------------------------------------------------

// One log setting; the kind of log may be absent (selector 0).
class ov__LogConfigType {
public:
    $int __union_LogConfigType 0;
    union _ov__union_LogConfigType {
        enum ov__EmptyType* SimpleLog;      // 1
        enum ov__EmptyType* KeyDataLog;     // 2
        _ov__RecordCount* RecordCount;      // 3
        _XML __any;                         // 4
    } union_LogConfigType;
    @std::wstring LogRegName 1;
    struct soap* soap;
};

class _ov__Module_Logs_Item {
public:
    ov__OutputConditionType* Condition 1;
    ov__LogConfigType* Log 1;
};

class _ov__Module_Logs {
public:
    std::vector<_ov__Module_Logs_Item> Item 1;
};

class ov__WebPageBaseType {
public:
    @bool* SupportLogOn 0;
    @bool* DisableInjectCheck 0;
    @bool* CheckSubmit 0;
    struct soap* soap;
};

class ov__WebPageType : public ov__WebPageBaseType {
public:
    @std::wstring Style 1;
};

class _ov__WebPages {
public:
    std::vector<ov__WebPageType*> WebPage 1;
    struct soap* soap;
};

// ---- The module --------------------------------------------------------------

// Both choices hold -1 when nothing is chosen.
class _ov__Module {
public:
    ov__MultiLanguageType* Title 1;
    ov__MetaDataType* MetaData 0;
    ov__SourceType* Source 1;
    ov__PostCreatorType* PostObjectCreator 0;
    ov__PageMakerType* PageMaker 0;
    ov__RedirectorType* Redirector 0;
    $int __union_Module 0;
    union _ov__union_Module {
        ov__LogConfigType* Log;             // 1
        _ov__Module_Logs* Logs;             // 2
    } union_Module;
    $int __union_Module_ 0;
    union _ov__union_Module_ {
        ov__WebPageBaseType* WebPage;       // 1
        _ov__WebPages* WebPages;            // 2
    } union_Module_;
    @bool* ShowSource 0;
    struct soap* soap;
};

class _ov__Orvex {
public:
    _ov__Module* Module 1;
    @std::wstring version 1;
    struct soap* soap;
};

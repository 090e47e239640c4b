// Page data: how one generated page is laid out. The types every document
// with pages shares in the same form: the template output of a region, the
// base of every page kind with regions, the desktop list and statistics list
// pages, the base of the detail pages, the tree page, and their enumerations.
//
// The display group of a statistics field needs the document's own link
// displays, which the document header imports (for example
// "common/LinkDisplays.module.h").
//
// The edit and detail pages with their control groups are in
// PageData.grouped.h (module, workflow content) and PageData.process.h
// (workflow process, without control groups); the choice of page kinds is in
// PageData.module.h, PageData.content.h and PageData.process.h, one per
// document, since its alternatives and codes differ.

#import "common/BasicTypes.h"
#import "common/Displays.h"

enum ov__MarkerContentType {
    ov__MarkerContentType__TemplateFile,
    ov__MarkerContentType__Text,
    ov__MarkerContentType__StaticText,
};

enum ov__OperatorPositionType {
    ov__OperatorPositionType__Left,
    ov__OperatorPositionType__Right,
    ov__OperatorPositionType__None,
};

enum ov__SearchDataMethod {
    ov__SearchDataMethod__Like,
    ov__SearchDataMethod__Exactly,
    ov__SearchDataMethod__CheckBoxLike,
    ov__SearchDataMethod__CheckBoxExactly,
};

enum ov__DataDirectionType {
    ov__DataDirectionType__Foot,
    ov__DataDirectionType__Head,
};

enum ov__NormalListDataType_RowOperatorStyle_Style {
    ov__NormalListDataType_RowOperatorStyle_Style__Tile,
    ov__NormalListDataType_RowOperatorStyle_Style__Menu,
    ov__NormalListDataType_RowOperatorStyle_Style__Mixture,
};

enum ov__NormalEditDataType_ContainerType {
    ov__NormalEditDataType_ContainerType__Fluid,
    ov__NormalEditDataType_ContainerType__Container,
};

// The output of one page region: a template file's name, a template text or
// a static text.
class ov__MarkerOutputDataType {
public:
    @enum ov__MarkerContentType ContentType 1 = ov__MarkerContentType__TemplateFile;
    std::wstring __item;
    struct soap* soap;
};

// A named template output.
class _ov__FreeMarkerField : public ov__MarkerOutputDataType {
public:
    @std::wstring NickName 1;
};

class ov__BasePageDataType {
public:
    ov__MarkerOutputDataType* Header 0;
    ov__MarkerOutputDataType* Main 0;
    ov__MarkerOutputDataType* Footer 0;
    std::vector<_ov__FreeMarkerField*> FreeMarkerField 0;
    struct soap* soap;
};

// ---- Desktop list pages -------------------------------------------------------

class _ov__NormalListDataType_RowOperatorStyle {
public:
    @enum ov__NormalListDataType_RowOperatorStyle_Style* Style 0;
    @std::wstring* MenuCaption 0;
    @std::wstring* FixOperatorIds 0;
    struct soap* soap;
};

class ov__NormalListDataType : public ov__BasePageDataType {
public:
    @std::wstring NoDataCaption 0 = L"无数据";
    @std::wstring OperationCaption 0 = L"操作";
    @bool ShowListHeader 0 = true;
    @enum ov__OperatorPositionType* OperatorPosition 0;
    @unsigned int OperatorWidth 0 = 100;
    @enum ov__SearchDataMethod* SearchCheckBox 0;
    @bool ShowTitle 0 = true;
    @bool* ShowHintInHead 0;
    @std::wstring* TitleFormat 0;
    @bool ShowMultiDelete 0 = true;
    @bool ShowPage 0 = true;
    @bool* AutoInsertQueryCondition 0;
    ov__MarkerOutputDataType* Query 0;
    ov__MarkerOutputDataType* TabSheet 0;
    ov__MarkerOutputDataType* ListWidth 0;
    ov__MarkerOutputDataType* ListHeader 0;
    ov__MarkerOutputDataType* RowDisplay 0;
    ov__MarkerOutputDataType* RowOperator 0;
    _ov__NormalListDataType_RowOperatorStyle* RowOperatorStyle 0;
};

// The display of one statistics field: its name and the display group.
class _ov__NormalStatListData_FieldDisplay {
public:
    @std::wstring NickName 1;
    // The display group: the display alternative (1 StaticDisplay to 19
    // RelativeDateDisplay; 0 none), then link, conditional and automatic
    // display.
    int __union_FieldDisplay;
    union _ov__union_FieldDisplayType union_FieldDisplay;
    _ov__LinkDisplay* LinkDisplay 0;
    _ov__ConditionDisplay* ConditionDisplay 0;
    _ov__AutoDisplay* AutoDisplay 0;
};

class _ov__NormalStatListData : public ov__NormalListDataType {
public:
    @std::wstring* SubTotalCaption 0;
    @enum ov__DataDirectionType* SubTotalPosition 0;
    @std::wstring* TotalCaption 0;
    @enum ov__DataDirectionType* TotalPosition 0;
    @bool* AutoQuery 0;
    std::vector<_ov__NormalStatListData_FieldDisplay> FieldDisplay 0;
};

// ---- Detail pages and the tree page -------------------------------------------

// The base of the detail pages.
class ov__MobileDetailDataType : public ov__BasePageDataType {
public:
    @std::wstring* TitleFormat 0;
    @bool IgnoreEmptyField 0 = true;
};

// Attributes only.
class _ov__NormalTreeData {
public:
    @bool* ShowNewRootButton 0;
    @bool* ShowUpDownButton 0;
    @std::wstring* DefaultNewChildCaption 0;
    @std::wstring* DefaultNewRootCaption 0;
    struct soap* soap;
};

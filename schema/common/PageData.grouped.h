// Page data of the module and workflow content documents that arrange their
// controls in control groups: the edit pages, the mobile detail page, the
// control groups, and the mobile list pages. The workflow process document
// has the edit and detail pages without control groups (PageData.process.h)
// and no mobile list type of this form.

#import "common/PageData.h"

class _ov__ControlGroup_GroupSection {
public:
    @unsigned int Order 1;
    @std::wstring* IsCollaspe 0;
    ov__MultiLanguageType* Caption 1;
};

class _ov__ControlGroup {
public:
    std::vector<_ov__ControlGroup_GroupSection> GroupSection 1;
    struct soap* soap;
};

class ov__MobileEditDataType : public ov__BasePageDataType {
public:
    @std::wstring* SaveButtonCaption 0;
    @std::wstring* FormAction 0;
    @std::wstring* InsertFormat 0;
    @std::wstring* EditFormat 0;
    @bool CollapseLast 0 = false;
    @unsigned int* CollapseBaseOrder 0;
    ov__MarkerOutputDataType* Buttons 0;
    _ov__ControlGroup* ControlGroup 0;
};

class ov__NormalEditDataType : public ov__MobileEditDataType {
public:
    @bool* DialogMode 0;
    @bool ShowTitle 0 = true;
    @std::wstring* NormalCancelCaption 0;
    @std::wstring* DialogCancelCaption 0;
    @enum ov__NormalEditDataType_ContainerType* ContainerType 0;
};

class _ov__NormalMultiEditData_TableData {
public:
    @std::wstring TableName 1;
    @std::wstring* OnRowAdded 0;
    @std::wstring* OnRowDeleted 0;
    std::vector<_ov__FreeMarkerField*> FreeMarkerField 0;
    ov__MarkerOutputDataType* RowDisplay 0;
    _ov__ControlGroup* ControlGroup 0;
};

class _ov__NormalMultiEditData : public ov__NormalEditDataType {
public:
    @bool* UseTabStyle 0;
    std::vector<_ov__NormalMultiEditData_TableData> TableData 0;
};

class _ov__MobileDetailData : public ov__MobileDetailDataType {
public:
    @bool* ShowImage 0;
    @bool CollapseLast 0 = false;
    @unsigned int* CollapseBaseOrder 0;
    ov__MarkerOutputDataType* Image 0;
    _ov__ControlGroup* ControlGroup 0;
};

class ov__MobileListDataType : public ov__BasePageDataType {
public:
    @std::wstring NoDataCaption 0 = L"无数据";
    @enum ov__DataDirectionType* Direction 0;
    @std::wstring* TitleFormat 0;
    @bool ShowDeleteButton 0 = true;
    ov__MarkerOutputDataType* RowDisplay 1;
};

class _ov__MobileStatListData : public ov__MobileListDataType {
public:
    @bool* AutoQuery 0;
    @bool* AutoInsertQueryCondition 0;
};

// Page data of the workflow process document: the edit and detail pages
// without control groups, and its choice of page kinds, whose codes after 7
// differ from those of the other documents (it has no mobile statistics
// list).

#import "common/PageData.h"
#import "workflow/WorkflowTypes.process.h"

class ov__MobileEditDataType : public ov__BasePageDataType {
public:
    @std::wstring* SaveButtonCaption 0;
    @std::wstring* FormAction 0;
    @std::wstring* InsertFormat 0;
    @std::wstring* EditFormat 0;
    // Absent means false; written only where stored (also below).
    @bool* CollapseLast 0;
    @unsigned int* CollapseBaseOrder 0;
    ov__MarkerOutputDataType* Buttons 0;
};

class ov__NormalEditDataType : public ov__MobileEditDataType {
public:
    @bool* DialogMode 0;
    // Absent means true; written only where stored.
    @bool* ShowTitle 0;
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
};

class _ov__NormalMultiEditData : public ov__NormalEditDataType {
public:
    @bool* UseTabStyle 0;
    std::vector<_ov__NormalMultiEditData_TableData> TableData 0;
};

class _ov__MobileDetailData : public ov__MobileDetailDataType {
public:
    @bool* ShowImage 0;
    @bool* CollapseLast 0;
    @unsigned int* CollapseBaseOrder 0;
    ov__MarkerOutputDataType* Image 0;
};

class ov__PageDataType {
public:
    // 1 NormalDetailData, 2 NormalEditData, 3 NormalListData,
    // 4 MobileEditData, 5 MobileDetailData, 6 MobileListData,
    // 7 NormalStatListData, 8 any other element, 9 NormalTreeData,
    // 10 NormalMultiEditData; 0 none.
    $int __union_PageDataType 0;
    union _ov__union_PageDataType {
        _ov__NormalDetailData* NormalDetailData;
        ov__NormalEditDataType* NormalEditData;
        ov__NormalListDataType* NormalListData;
        ov__MobileEditDataType* MobileEditData;
        _ov__MobileDetailData* MobileDetailData;
        _ov__MobileListData* MobileListData;
        _ov__NormalStatListData* NormalStatListData;
        _XML __any;
        _ov__NormalTreeData* NormalTreeData;
        _ov__NormalMultiEditData* NormalMultiEditData;
    } union_PageDataType;
    struct soap* soap;
};

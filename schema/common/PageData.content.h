// The workflow content document's choice of page kinds: the codes of the
// module's, with its own desktop detail page as the first alternative.

#import "common/PageData.grouped.h"
#import "workflow/WorkflowTypes.content.h"

class ov__PageDataType {
public:
    // 1 NormalDetailData, 2 NormalEditData, 3 NormalListData,
    // 4 MobileEditData, 5 MobileDetailData, 6 MobileListData,
    // 7 NormalStatListData, 8 MobileStatListData, 9 any other element,
    // 10 NormalTreeData, 11 NormalMultiEditData; 0 none.
    $int __union_PageDataType 0;
    union _ov__union_PageDataType {
        _ov__NormalDetailData* NormalDetailData;
        ov__NormalEditDataType* NormalEditData;
        ov__NormalListDataType* NormalListData;
        ov__MobileEditDataType* MobileEditData;
        _ov__MobileDetailData* MobileDetailData;
        ov__MobileListDataType* MobileListData;
        _ov__NormalStatListData* NormalStatListData;
        _ov__MobileStatListData* MobileStatListData;
        _XML __any;
        _ov__NormalTreeData* NormalTreeData;
        _ov__NormalMultiEditData* NormalMultiEditData;
    } union_PageDataType;
    struct soap* soap;
};

// Workflow-process page kinds of its own: the desktop detail page (without
// control groups) and the mobile list page, which stands in place of the
// common mobile list type.

#import "common/PageData.h"

enum ov__NormalDetailData_SpaceMode {
    ov__NormalDetailData_SpaceMode__None,
    ov__NormalDetailData_SpaceMode__Line,
    ov__NormalDetailData_SpaceMode__Border,
};

class _ov__NormalDetailData : public ov__MobileDetailDataType {
public:
    @bool* DialogMode 0;
    @std::wstring* NormalCancelCaption 0;
    @std::wstring* DialogCancelCaption 0;
    @bool ShowTitle 0 = true;
    @enum ov__NormalDetailData_SpaceMode* SpaceMode 0;
    ov__MarkerOutputDataType* AdditionData 0;
    ov__MarkerOutputDataType* Buttons 0;
};

class _ov__MobileListData : public ov__BasePageDataType {
public:
    @std::wstring NoDataCaption 0 = L"无数据";
    @enum ov__DataDirectionType* Direction 0;
    @wchar_t* TitleFormat 0;
    @bool ShowDeleteButton 0 = true;
    ov__MarkerOutputDataType* RowDisplay 1;
};

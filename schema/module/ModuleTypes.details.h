// Module-only page data of a desktop detail page: the record shown as a
// form, optionally with its detail tables. The first alternative of the
// module's choice of page kinds.

#import "common/PageData.grouped.h"

enum ov__NormalDetailDataType_SpaceMode {
    ov__NormalDetailDataType_SpaceMode__None,
    ov__NormalDetailDataType_SpaceMode__Line,
    ov__NormalDetailDataType_SpaceMode__Border,
};

class ov__NormalDetailDataType : public ov__MobileDetailDataType {
public:
    @bool* DialogMode 0;
    @std::wstring* NormalCancelCaption 0;
    @std::wstring* DialogCancelCaption 0;
    @bool ShowTitle 0 = true;
    @enum ov__NormalDetailDataType_SpaceMode* SpaceMode 0;
    ov__MarkerOutputDataType* AdditionData 0;
    ov__MarkerOutputDataType* Buttons 0;
    _ov__ControlGroup* ControlGroup 0;
};

class _ov__NormalMultiDetailData_TableData {
public:
    @std::wstring TableName 1;
    std::vector<_ov__FreeMarkerField*> FreeMarkerField 0;
    _ov__ControlGroup* ControlGroup 0;
};

class _ov__NormalMultiDetailData : public ov__NormalDetailDataType {
public:
    std::vector<_ov__NormalMultiDetailData_TableData> TableData 0;
};

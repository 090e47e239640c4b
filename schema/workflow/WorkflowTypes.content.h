// Workflow-content page data: the desktop detail page, the one page kind of
// the page maker's ov:PageData.

#import "common/PageData.grouped.h"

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
    _ov__ControlGroup* ControlGroup 0;
};

// The ov:PageData of the page maker: exactly one detail page. One absent in
// memory is written as an empty ov:NormalDetailData, which reads back as a
// detail page with its defaults.
class _ov__BaseWfPageMakerType_PageData {
public:
    _ov__NormalDetailData* NormalDetailData 1;
    struct soap* soap;
};

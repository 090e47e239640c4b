// Test root for the page value types, each standing as an element of its
// own as the element dispatchers read them.

#import "common/PageValues.h"
#import "common/PageValues.Output.h"
#import "common/PageValues.DefaultShow.h"
#import "common/PageValues.Layout.h"
#import "common/PageValues.Display.h"

class _ov__Orvex {
public:
    enum ov__TableDisplayType* TableDisplay 0;
    enum ov__TabDisplayType* TabDisplay 0;
    enum ov__OutputType* Output 0;
    enum ov__OutputDataType* OutputData 0;
    enum ov__ov_USCOREov_USCOREDefaultShowAll* DefaultShowAll 0;
    enum ov__ov_USCOREov_USCORENormal_USCOREStyle* NormalStyle 0;
    enum ov__ov_USCOREov_USCORECustom_USCOREStyle* CustomStyle 0;
    enum ov__ov_USCOREov_USCOREWidthDefaultValue* WidthDefault 0;
    enum ov___USCOREov_USCOREPageStyleList* PageStyles 0;
    ov__ov_USCORE_USCOREColumnCountType* ColumnCount 0;
    ov__PageStyleType* PageStyle 0;
    ov__PageStyleIntfList* PageStyleIntfList 0;
    ov__DefaultShowType* DefaultShow 0;
    ov__ov_USCOREov_USCOREDialogWidthType* DialogWidth 0;
    ov__Character* Character 0;
    struct soap* soap;
};

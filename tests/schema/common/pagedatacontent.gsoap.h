// Test root for the workflow content document's page data: its choice of page
// kinds and the page maker's one detail page.

#import "common/Resolvers.KnParameter.h"
#import "common/LinkDisplays.workflow.h"
#import "common/PageData.content.h"

class _ov__Orvex {
public:
    std::vector<ov__PageDataType*> PageData 0;
    _ov__BaseWfPageMakerType_PageData* MakerPageData 0;
    struct soap* soap;
};

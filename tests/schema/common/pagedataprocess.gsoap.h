// Test root for the workflow process document's page data: its choice of
// page kinds, whose codes differ, and the page maker's one edit page.

#import "common/Resolvers.KnParameter.h"
#import "common/LinkDisplays.workflow.h"
#import "workflow/WorkflowTypes.processpage.h"

class _ov__Orvex {
public:
    std::vector<ov__PageDataType*> PageData 0;
    _ov__Orvex_PageMaker_PageData* MakerPageData 0;
    struct soap* soap;
};

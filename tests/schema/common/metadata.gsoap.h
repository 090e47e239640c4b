// Test root for the metadata kinds: every kind that stands as an element of
// its own, and the single-table choice in a plain and in a derived place.

#import "common/Resolvers.KnParameter.h"
#import "common/LinkDisplays.module.h"
#import "common/Metadata.h"

class _ov__Orvex {
public:
    @std::wstring* version 0;
    ov__MetaDataType* MetaData 0;
    ov__SingleMetaDataType* Single 0;
    ov__DetailMetaDataType* Detail 0;
    _ov__SingleClassMetaData* SingleClassMetaData 0;
    _ov__StdCodeTableMetaData* StdCodeTableMetaData 0;
    _ov__MultipleMDMetaData* MultipleMDMetaData 0;
    _ov__QueryMetaData* QueryMetaData 0;
    struct soap* soap;
};

// Data rights: restricting the records of a table by ownership (table
// metadata, easy search and module).

#import "common/BasicTypes.h"

// Records of the user, of the user's organisation, or of those below.
class ov__ov_USCOREtk_USCOREOwnerRightType {
public:
    @std::wstring NickName 1;
    ov__MultiLanguageType* ErrorMessage 0;
    struct soap* soap;
};

class _ov__OrvexManagerDataRight : public ov__ov_USCOREtk_USCOREOwnerRightType {
public:
    @bool* IsDirect 0;
};

class _ov__EmptyDataRight {
public:
    @bool* AllowAll 0;
    ov__MultiLanguageType* ErrorMessage 0;
    struct soap* soap;
};

class _ov__CompositeDataRight;

// The data right: one alternative; selector 0 when none. Named alternatives
// are tried first, any other element last.
union _ov__union_DataRightType {
    wchar_t* RegDataRight;                                      // 1, a registered name
    ov__ov_USCOREtk_USCOREOwnerRightType* OwnerDataRight;       // 2
    ov__ov_USCOREtk_USCOREOwnerRightType* OwnerOrgDataRight;    // 3
    _ov__CompositeDataRight* CompositeDataRight;                // 4
    _ov__EmptyDataRight* EmptyDataRight;                        // 5
    _XML __any;                                                 // 6, any other element
    _ov__OrvexManagerDataRight* OrvexManagerDataRight;          // 7
    ov__ov_USCOREtk_USCOREOwnerRightType* OrvexUserDataRight;   // 8
    ov__ov_USCOREtk_USCOREOwnerRightType* OrvexOrgDataRight;    // 9
};

class ov__DataRightType {
public:
    $int __union_DataRightType;
    union _ov__union_DataRightType union_DataRightType;
    struct soap* soap;
};

// "ov:RightItem": one combined data right; the choice may be absent.
class _ov__CompositeDataRight_RightItem {
public:
    @std::wstring Style 1;
    $int __union_CompositeDataRight_RightItem 0;
    union _ov__union_DataRightType union_CompositeDataRight_RightItem;
};

class _ov__CompositeDataRight {
public:
    @bool* HasRightIfNoItem 0;
    std::vector<_ov__CompositeDataRight_RightItem> RightItem 1;
    struct soap* soap;
};

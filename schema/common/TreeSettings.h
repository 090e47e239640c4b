// Tree settings: how the rows of a table are arranged as a tree (table
// metadata, easy search and module).

#import "common/DataRights.h"
#import "common/Resolvers.h"

// How the root nodes are searched.
enum ov__DbTreeType_SearchType {
    ov__DbTreeType_SearchType__ParentId,
    ov__DbTreeType_SearchType__Id,
};

// The tree fields of a table with code and parent-code fields.
class ov__DbTreeType {
public:
    @std::wstring* IdField 0;
    @std::wstring* ParentIdField 0;
    @std::wstring* NameField 0;
    @std::wstring* LeafField 0;
    @std::wstring* LayerField 0;
    @wchar_t* RootId 0;
    @enum ov__DbTreeType_SearchType* SearchType 0;
    struct soap* soap;
};

// The tree fields of the simple tree; code, parent code and text required.
class ov__PoorDbTreeType {
public:
    @std::wstring IdField 1;
    @std::wstring ParentIdField 1;
    @std::wstring NameField 1;
    @std::wstring* LeafField 0;
    @wchar_t* RootId 0;
    @wchar_t* LeafValue 0;
    @bool* RestrictDisplay 0;
    struct soap* soap;
};

class _ov__NormalDbTree {
public:
    ov__TableSchemeType* TableScheme 1;
    ov__DbTreeType* DbTree 1;
    ov__DataRightType* DataRight 0;
    struct soap* soap;
};

class _ov__PoorDbTree {
public:
    ov__TableSchemeExType* TableScheme 1;
    ov__PoorDbTreeType* PoorDbTreeDefine 1;
    ov__DataRightType* DataRight 0;
    struct soap* soap;
};

class _ov__ResolverTree {
public:
    ov__ResolverType* Resolver 1;
    ov__DataRightType* DataRight 0;
    struct soap* soap;
};

// "ov:LevelTree" of a level tree: the levels in document order.
class _ov__LevelTreeType_LevelTree {
public:
    @std::wstring* IdField 0;
    @std::wstring* NameField 0;
    std::vector<unsigned int> Level 1;
};

class ov__LevelTreeType {
public:
    ov__TableSchemeType* TableScheme 1;
    _ov__LevelTreeType_LevelTree LevelTree 1;  // held by value: always written
    struct soap* soap;
};

// The tree kind; selector 0 when none. "ov:LevelTree" and "ov:Level0Tree"
// share one type and keep the name they were read with.
class ov__TreeConfigType {
public:
    $int __union_TreeConfigType;
    union _ov__union_TreeConfigType {
        _ov__NormalDbTree* NormalDbTree;    // 1
        ov__LevelTreeType* LevelTree;       // 2
        ov__LevelTreeType* Level0Tree;      // 3
        _ov__ResolverTree* ResolverTree;    // 4
        wchar_t* RegNameTree;               // 5, a registered name
        _XML __any;                         // 6, any other element
        _ov__PoorDbTree* PoorDbTree;        // 7
    } union_TreeConfigType;
    struct soap* soap;
};

// When the server's cached copy of a pick list expires, and the two file
// elements that travel with it. The code-table and easy-search documents
// carry these alike.

#import "common/BasicTypes.h"

// Expires when the day changes, every `Days` days; absent means every day,
// and stays absent through a save.
class _ov__DayChange {
public:
    @unsigned int* Days 0;
    struct soap* soap;
};

// Expires when a file changes.
class ov__ov_USCOREtk_USCOREFileType {
public:
    @std::wstring FileName 1;
    @enum ov__FilePosition* Position 0;
    struct soap* soap;
};

class _ov__Files {
public:
    @wchar_t* FileNames 0;
    @enum ov__FilePosition* Position 0;
    struct soap* soap;
};

class _ov__XmlConfigFactory {
public:
    @std::wstring Factory 1;
    struct soap* soap;
};

class ov__DependencyType {
public:
    // 0 none; "ov:Always" and "ov:NoCache" keep their content as written;
    // 7 is any other element, kept whole.
    int __union_DependencyType 0;
    union _ov__union_DependencyType {
        ov__TimeType* ActiveTime;                        // 1
        _XML Always;                                     // 2
        _XML NoCache;                                    // 3
        _ov__DayChange* DayChange;                       // 4
        ov__TimeType* TimeSpan;                          // 5
        ov__ov_USCOREtk_USCOREFileType* FileInfo;        // 6
        _XML __any;                                      // 7
    } union_DependencyType;
    struct soap* soap;
};

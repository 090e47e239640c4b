#pragma once
// The table-metadata designer's working context.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its own
// destructor.

class CDataXmlContext {
public:
    CDataXmlContext() = default;
    ~CDataXmlContext() = default;
    CDataXmlContext(const CDataXmlContext&) = delete;
    CDataXmlContext& operator=(const CDataXmlContext&) = delete;
};

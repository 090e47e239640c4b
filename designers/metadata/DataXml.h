#pragma once
// The table-metadata document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor.

class CDataXml {
public:
    CDataXml() = default;
    virtual ~CDataXml() = default;
    CDataXml(const CDataXml&) = delete;
    CDataXml& operator=(const CDataXml&) = delete;
};

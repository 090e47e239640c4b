#pragma once
// The module document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor.

class CModuleObject {
public:
    CModuleObject() = default;
    virtual ~CModuleObject() = default;
    CModuleObject(const CModuleObject&) = delete;
    CModuleObject& operator=(const CModuleObject&) = delete;
};

#pragma once
// The module document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor, and it keeps the host's arguments of a run. Until its binding
// arrives it holds the document text as it came.

#include "model/XsdObject.h"

class CModuleObject : public DevicesForm::CXsdObject {
public:
    CModuleObject() = default;
    virtual ~CModuleObject() = default;
    CModuleObject(const CModuleObject&) = delete;
    CModuleObject& operator=(const CModuleObject&) = delete;

    std::string Save() override { return m_strXml; }
    bool Load() override { return true; }
    bool Validate(CString&) override { return true; }
};

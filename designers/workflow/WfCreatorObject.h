#pragma once
// The workflow-creator document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor, and it keeps the host's arguments of a run. Until its binding
// arrives it holds the document text as it came.

#include "model/XsdObject.h"

class CWfCreatorObject : public DevicesForm::CXsdObject {
public:
    CWfCreatorObject() = default;
    virtual ~CWfCreatorObject() = default;
    CWfCreatorObject(const CWfCreatorObject&) = delete;
    CWfCreatorObject& operator=(const CWfCreatorObject&) = delete;

    std::string Save() override { return m_strXml; }
    bool Load() override { return true; }
    bool Validate(CString&) override { return true; }

    CString m_strKnVolumeName; // owner prefix of registration names
    CString m_strRegName;      // the registration name given by the host
};

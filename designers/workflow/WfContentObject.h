#pragma once
// The task read-only content document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor, and it keeps the host's arguments of a run. Until its binding
// arrives it holds the document text as it came.

#include "model/XsdObject.h"

class CWfContentObject : public DevicesForm::CXsdObject {
public:
    CWfContentObject() = default;
    virtual ~CWfContentObject() = default;
    CWfContentObject(const CWfContentObject&) = delete;
    CWfContentObject& operator=(const CWfContentObject&) = delete;

    std::string Save() override { return m_strXml; }
    bool Load() override { return true; }
    bool Validate(CString&) override { return true; }

    CString m_strKnVolumeName; // owner prefix of registration names
};

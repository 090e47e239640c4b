#pragma once
// The workflow-creator document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor.

class CWfCreatorObject {
public:
    CWfCreatorObject() = default;
    virtual ~CWfCreatorObject() = default;
    CWfCreatorObject(const CWfCreatorObject&) = delete;
    CWfCreatorObject& operator=(const CWfCreatorObject&) = delete;
};

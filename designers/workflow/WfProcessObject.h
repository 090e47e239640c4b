#pragma once
// The task edit-content document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor.

class CWfProcessObject {
public:
    CWfProcessObject() = default;
    virtual ~CWfProcessObject() = default;
    CWfProcessObject(const CWfProcessObject&) = delete;
    CWfProcessObject& operator=(const CWfProcessObject&) = delete;
};

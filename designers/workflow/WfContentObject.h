#pragma once
// The task read-only content document object.
// Only what the library frame needs so far: it is built by its single-instance
// accessor with the default constructor and deleted through its virtual
// destructor.

class CWfContentObject {
public:
    CWfContentObject() = default;
    virtual ~CWfContentObject() = default;
    CWfContentObject(const CWfContentObject&) = delete;
    CWfContentObject& operator=(const CWfContentObject&) = delete;
};

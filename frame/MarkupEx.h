#pragma once
// The configuration-file reader: walks an XML file element by element, the
// way the library's configuration files are read. There are three positions:
// the parent, the current element below it, and the current child of the
// current element. Each search continues after the element it found before
// at its level, so repeated calls visit same-named elements in order.

#include <memory>
#include <string>

#include "platform/core/CString.h"

class CMarkupEx {
public:
    CMarkupEx();
    ~CMarkupEx();
    CMarkupEx(const CMarkupEx&) = delete;
    CMarkupEx& operator=(const CMarkupEx&) = delete;

    // Reads the file; false when it is missing or not well-formed XML, and
    // the reader is then empty. Either way the positions start over.
    bool Load(const CString& path);
    // Reads the text as a file's content would be read: in the encoding its
    // declaration names, UTF-8 without one.
    bool SetDoc(const std::string& text);

    // The next element named `name` (any element when empty) at the current
    // level, after the one found before; it becomes the current element and
    // has no current child yet.
    bool FindElem(const CString& name = CString());
    // The next child of the current element named `name` (any when empty),
    // after the child found before.
    bool FindChildElem(const CString& name = CString());
    // Steps into the current child: it becomes the current element and the
    // search among its children starts over. False without a current child.
    bool IntoElem();
    // Steps back out: the element stepped into becomes the current child
    // again. False at the top level.
    bool OutOfElem();
    // Back to the top level, nothing found yet.
    void ResetPos();

    // Name, attribute (empty when absent) and text of the current element.
    CString GetTagName() const;
    CString GetAttrib(const CString& name) const;
    CString GetData() const;
    // Name, attribute and text of the current child.
    CString GetChildTagName() const;
    CString GetChildAttrib(const CString& name) const;
    CString GetChildData() const;
    // The text of the first child of the current element named `name`, or
    // `defaultText` when it has none; the positions do not move.
    CString GetChildText(const CString& name, const CString& defaultText = CString()) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

#pragma once
// Under test, message boxes are recorded and answered from a script
// instead of being shown:
//
//   platform::testing::MessageBoxHook boxes;
//   boxes.Expect(L"是否保存已修改的内容？", IDYES);   // text checked
//   boxes.Answer(IDOK);                               // any text
//   ... run the code ...
//   EXPECT_EQ(boxes.Count(), 2);
//
// Answers are used in order. A box for which no answer is left fails the
// test with its text (and is answered with Cancel, No or OK, the first its
// buttons have). Answers never used fail the test when the hook ends.
// Before answering, the hook delivers queued messages, as a shown box
// would while it waits.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/CString.h"

class CWnd;

namespace platform::testing {

struct MessageBoxRecord {
    CWnd* owner = nullptr;
    CString text;
    CString caption;
    unsigned type = 0;
    unsigned Icon() const;    // MB_ICON... or 0
    unsigned Buttons() const; // MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL
    // The answer a careful person gives a box nobody announced: Cancel where
    // there is one, else No, else OK.
    int CautiousAnswer() const;
};

class MessageBoxHook {
public:
    MessageBoxHook();
    ~MessageBoxHook();
    MessageBoxHook(const MessageBoxHook&) = delete;
    MessageBoxHook& operator=(const MessageBoxHook&) = delete;

    // The next box is answered with `result`.
    void Answer(int result);
    // The next box must show `text`; it is answered with `result`.
    void Expect(const wchar_t* text, int result);
    // The next box is answered by a function of it.
    void Answer(std::function<int(const MessageBoxRecord&)> answer);

    const std::vector<MessageBoxRecord>& Boxes() const;
    int Count() const;
    // The last box; fails the test when there was none.
    const MessageBoxRecord& Last() const;
    void Clear();

    // The hook's state (the platform's answering code reaches it).
    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

namespace detail {
// The hook's answer for a box; false when no hook runs (the box is shown).
bool AnswerMessageBox(const MessageBoxRecord& box, int& result);
} // namespace detail

} // namespace platform::testing

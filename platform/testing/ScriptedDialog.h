#pragma once
// What the colour and file dialog hooks share (platform code only): the
// answers a test queued, what each dialog opened with, and the hook that a
// newer one hides while it lives.

#include <deque>
#include <string>
#include <vector>

#include "platform/testing/ModalDriver.h"

namespace platform::testing::detail {

template <class Value, class Record> struct ScriptedDialog {
    struct Answer {
        bool chosen;
        Value value;
    };
    std::deque<Answer> answers;
    std::vector<Record> records;
    ScriptedDialog* previous = nullptr;

    static ScriptedDialog*& Current()
    {
        static ScriptedDialog* current = nullptr;
        return current;
    }

    void Install()
    {
        previous = Current();
        Current() = this;
    }

    // An answer queued but never asked for fails the test with `unused`.
    void Remove(const char* unused)
    {
        Current() = previous;
        if (!answers.empty())
            ReportFailure(unused);
    }

    // The newest hook's next answer: false when no hook runs outside tests
    // (the real dialog is shown). A dialog with no answer left fails the
    // test with `unexpected` and is cancelled.
    static bool Take(const Record& record, const std::string& unexpected, bool& chosen, Value& value)
    {
        ScriptedDialog* hook = Current();
        if (!hook && !IsTestEnvironment())
            return false;
        chosen = false;
        if (!hook || hook->answers.empty()) {
            ReportFailure(unexpected);
            return true;
        }
        hook->records.push_back(record);
        Answer answer = hook->answers.front();
        hook->answers.pop_front();
        chosen = answer.chosen;
        if (chosen)
            value = answer.value;
        return true;
    }
};

} // namespace platform::testing::detail

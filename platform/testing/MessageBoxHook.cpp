/*
 * Replaces message boxes with scripted answers and keeps a record of each box. Hooks form a stack
 * through g_boxes: the newest one answers, and its destructor puts the previous one back, so they
 * must end in reverse order of creation. Answer and Expect both queue a function that yields the
 * result, which AnswerMessageBox takes from the front and calls with the box.
 */
#include "platform/testing/MessageBoxHook.h"

#include <deque>

#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

namespace platform::testing {

unsigned MessageBoxRecord::Icon() const
{
    return type & MB_ICONMASK;
}
unsigned MessageBoxRecord::Buttons() const
{
    return type & MB_TYPEMASK;
}

int MessageBoxRecord::CautiousAnswer() const
{
    switch (Buttons()) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    // Covers MB_OK and button sets not named above.
    default:
        return IDOK;
    }
}

namespace {
struct ScriptedAnswer {
    // A flag of its own, so that Expect with an empty text still checks it, while Answer accepts
    // any text.
    bool checkText = false;
    CString text;
    std::function<int(const MessageBoxRecord&)> answer;
};
} // namespace

struct MessageBoxHook::Impl {
    std::deque<ScriptedAnswer> answers;
    std::vector<MessageBoxRecord> boxes;
    MessageBoxHook::Impl* previous = nullptr;
};

namespace {
MessageBoxHook::Impl* g_boxes = nullptr;
} // namespace

MessageBoxHook::MessageBoxHook() : m_impl(std::make_unique<Impl>())
{
    m_impl->previous = g_boxes;
    g_boxes = m_impl.get();
}

MessageBoxHook::~MessageBoxHook()
{
    g_boxes = m_impl->previous;
    for (const ScriptedAnswer& answer : m_impl->answers) {
        std::string what = answer.checkText ? " \"" + answer.text.ToUtf8() + "\"" : std::string();
        ReportFailure("A message box" + what + " was expected but never shown.");
    }
}

void MessageBoxHook::Answer(int result)
{
    m_impl->answers.push_back({false, CString(), [result](const MessageBoxRecord&) { return result; }});
}

void MessageBoxHook::Expect(const wchar_t* text, int result)
{
    m_impl->answers.push_back({true, CString(text), [result](const MessageBoxRecord&) { return result; }});
}

void MessageBoxHook::Answer(std::function<int(const MessageBoxRecord&)> answer)
{
    m_impl->answers.push_back({false, CString(), std::move(answer)});
}

const std::vector<MessageBoxRecord>& MessageBoxHook::Boxes() const
{
    return m_impl->boxes;
}

int MessageBoxHook::Count() const
{
    return static_cast<int>(m_impl->boxes.size());
}

const MessageBoxRecord& MessageBoxHook::Last() const
{
    // Static because a reference is returned: after the failure is reported, the caller still gets
    // a valid, empty record.
    static const MessageBoxRecord none;
    if (m_impl->boxes.empty()) {
        ReportFailure("No message box was shown.");
        return none;
    }
    return m_impl->boxes.back();
}

void MessageBoxHook::Clear()
{
    // Forgets the recorded boxes only; queued answers stay in force.
    m_impl->boxes.clear();
}

namespace detail {

bool AnswerMessageBox(const MessageBoxRecord& box, int& result)
{
    // The real box is shown only when there is neither a hook nor a test environment. In a test
    // environment without a hook, the box is a failure and gets its cautious answer.
    if (!g_boxes && !IsTestEnvironment())
        return false;
    // A shown box keeps the queue moving while it waits.
    platform::ui::ProcessPendingEvents();
    // Read after the events have run, since their handlers may start or end a hook or show boxes
    // that use up answers.
    MessageBoxHook::Impl* hook = g_boxes;
    if (!hook || hook->answers.empty()) {
        ReportFailure("Unexpected message box: \"" + box.text.ToUtf8() + "\"");
        if (hook)
            hook->boxes.push_back(box);
        result = box.CautiousAnswer();
        return true;
    }
    hook->boxes.push_back(box);
    // Taken off the queue before it is called: the function may itself show a box, which must get
    // the next answer and not this one.
    ScriptedAnswer answer = std::move(hook->answers.front());
    hook->answers.pop_front();
    // A wrong text is reported, but the scripted result is still returned and the code under test
    // runs on.
    if (answer.checkText && answer.text != box.text)
        ReportFailure("Message box shows \"" + box.text.ToUtf8() + "\" instead of \"" + answer.text.ToUtf8() + "\"");
    result = answer.answer(box);
    return true;
}

} // namespace detail

} // namespace platform::testing

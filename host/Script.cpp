#include "host/Script.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "host/Repository.h"
#include "platform/core/Utf.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/WinTypes.h"

namespace host {

namespace {

using platform::testing::DialogDriver;

struct Step {
    std::string verb;
    int id = 0;
    std::string argument;
};

struct DialogSteps {
    unsigned id = 0;
    std::vector<Step> steps;
};

struct BoxAnswer {
    int answer = IDOK;
    std::string text;
    bool checkText = false;
};

struct Script {
    std::vector<DialogSteps> dialogs;
    std::vector<BoxAnswer> boxes;
};

std::wstring Wide(const std::string& text)
{
    return Utf8ToWideText(text);
}

std::string Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    }
    return out;
}

bool ParseAnswer(const std::string& word, int& answer)
{
    static const std::pair<const char*, int> kAnswers[] = {
        {"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
    for (const auto& [name, value] : kAnswers) {
        if (word == name) {
            answer = value;
            return true;
        }
    }
    return false;
}

// The rest of the line after the first `words` words and one blank.
std::string RestAfterWords(const std::string& line, int words)
{
    size_t at = 0;
    for (int i = 0; i < words; ++i) {
        at = line.find_first_not_of(' ', at);
        at = line.find(' ', at);
        if (at == std::string::npos)
            return std::string();
    }
    return line.substr(at + 1);
}

bool ParseLine(const std::string& line, Script& script, std::string& error)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "box") {
        std::string answerWord;
        words >> answerWord;
        BoxAnswer box;
        if (!ParseAnswer(answerWord, box.answer)) {
            error = "unknown answer \"" + answerWord + "\"";
            return false;
        }
        box.text = Unescape(RestAfterWords(line, 2));
        box.checkText = !box.text.empty();
        script.boxes.push_back(box);
        return true;
    }
    if (verb == "dialog") {
        DialogSteps dialog;
        if (!(words >> dialog.id)) {
            error = "a dialog needs its template id";
            return false;
        }
        script.dialogs.push_back(dialog);
        return true;
    }
    if (script.dialogs.empty()) {
        error = "\"" + verb + "\" before any \"dialog\" line";
        return false;
    }
    Step step;
    step.verb = verb;
    if (verb == "close") {
        script.dialogs.back().steps.push_back(step);
        return true;
    }
    if (verb == "key") {
        words >> step.argument;
        script.dialogs.back().steps.push_back(step);
        return !step.argument.empty() || (error = "a key needs its name", false);
    }
    if (verb != "text" && verb != "click" && verb != "check" && verb != "select") {
        error = "unknown step \"" + verb + "\"";
        return false;
    }
    if (!(words >> step.id)) {
        error = "\"" + verb + "\" needs a control id";
        return false;
    }
    step.argument = verb == "text" ? Unescape(RestAfterWords(line, 2)) : RestAfterWords(line, 2);
    script.dialogs.back().steps.push_back(step);
    return true;
}

bool ReadScript(const std::string& path, Script& script, std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, text, error))
        return false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        if (!ParseLine(line.substr(first), script, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

void PressKey(DialogDriver& d, const std::string& name)
{
    std::string key = name;
    const bool control = key.rfind("ctrl+", 0) == 0;
    if (control)
        key = key.substr(5);
    UINT code = 0;
    if (key == "return")
        code = VK_RETURN;
    else if (key == "escape")
        code = VK_ESCAPE;
    else if (key == "tab")
        code = VK_TAB;
    else if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])))
        code = static_cast<UINT>(std::toupper(static_cast<unsigned char>(key[0])));
    if (!code) {
        platform::testing::ReportFailure("unknown key \"" + name + "\"");
        return;
    }
    d.PressKey(code, control);
}

void RunSteps(DialogDriver& d, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.verb == "text")
            d.SetText(step.id, Wide(step.argument).c_str());
        else if (step.verb == "click")
            d.Click(step.id);
        else if (step.verb == "check")
            d.SetCheck(step.id, step.argument == "1");
        else if (step.verb == "select")
            d.Select(step.id, std::atoi(step.argument.c_str()));
        else if (step.verb == "key")
            PressKey(d, step.argument);
        else if (step.verb == "close")
            d.Close();
        d.ProcessEvents();
    }
}

} // namespace

int RunScripted(const std::string& scriptPath, const std::function<int()>& command)
{
    Script script;
    std::string error;
    if (!ReadScript(scriptPath, script, error)) {
        std::fprintf(stderr, "loomer-host: %s\n", error.c_str());
        return 3;
    }
    std::vector<std::string> failures;
    platform::testing::SetFailureReporter([&failures](const std::string& message) { failures.push_back(message); });
    platform::testing::SetTestEnvironment(true);
    int result = 0;
    {
        platform::testing::MessageBoxHook boxes;
        for (const BoxAnswer& box : script.boxes) {
            if (box.checkText)
                boxes.Expect(Wide(box.text).c_str(), box.answer);
            else
                boxes.Answer(box.answer);
        }
        platform::testing::ModalDriver driver;
        for (const DialogSteps& dialog : script.dialogs) {
            std::vector<Step> steps = dialog.steps;
            driver.Expect(DialogId(dialog.id), [steps](DialogDriver& d) { RunSteps(d, steps); });
        }
        result = command();
    }
    platform::testing::SetTestEnvironment(false);
    platform::testing::SetFailureReporter(nullptr);
    for (const std::string& failure : failures)
        std::fprintf(stderr, "loomer-host: script %s: %s\n", scriptPath.c_str(), failure.c_str());
    return failures.empty() ? result : 3;
}

} // namespace host

#pragma once
// The page-maker tests' shared steps: a golden document, a text with one
// part replaced, its page-maker element, and a document loaded as the
// designer loads it, changed (or not) and saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "ModuleHost.h"
#include "TestFiles.h"
#include "designers/module/ModuleObject.h"
#include "model/DevicesForm.h"

namespace module_testing {

inline std::string GoldenText(const char* name)
{
    return designer_testing::ReadTestFile((std::filesystem::path(__FILE__).parent_path() / "golden" / name).string());
}

// The first `from` in the text replaced by `to`; the test fails when there is none.
inline std::string Swap(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text without the white space between elements.
inline std::string Compact(const std::string& text)
{
    static const std::regex between(">\\s+<");
    return std::regex_replace(text, between, "><");
}

// The page-maker element, without the white space between elements.
inline std::string PageMakerOf(const std::string& text)
{
    const size_t begin = text.find("<ov:PageMaker>");
    const std::string close = "</ov:PageMaker>";
    const size_t end = text.find(close);
    if (begin == std::string::npos || end == std::string::npos)
        return "(no page maker) " + text;
    return Compact(text.substr(begin, end + close.size() - begin));
}

// The text with `maker` as its whole page maker.
inline std::string WithPageMaker(const std::string& text, const std::string& maker)
{
    static const std::regex pageMaker("<ov:PageMaker>[\\s\\S]*</ov:PageMaker>");
    return std::regex_replace(text, pageMaker, "<ov:PageMaker>" + maker + "</ov:PageMaker>");
}

struct Saved {
    std::string text;
    bool unsupported = true;
};

// The document loaded as the designer loads it, changed by `edit` (or not)
// and saved.
inline Saved SaveAfter(const std::string& document, const std::function<void(DevicesForm::CDevicesForm&)>& edit = {})
{
    ModuleHost host;
    DevicesForm::CDevicesForm form;
    form.m_strKnVolumeName = L"vol";
    CModuleObject object;
    host.Attach(object, form);
    object.m_strXml = document;
    Saved saved;
    if (!object.Load())
        return saved;
    saved.unsupported = object.m_bUnsupportedNodes;
    if (edit)
        edit(form);
    saved.text = object.Save();
    return saved;
}

} // namespace module_testing

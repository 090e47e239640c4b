#pragma once
// The module designer run as the host runs it, on an example document the
// test may alter: what a user does, then OK, and the text the host was
// given to save.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "designers/module/DlgModule.h"
#include "frame/res/Resource.h"
#include "platform/testing/ModalDriver.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/module/ModuleHost.h"

namespace module_testing {

// An example document with each (from, to) replacement made, every place.
inline std::string ExampleWith(const char* file,
                               const std::vector<std::pair<std::string, std::string>>& replacements = {})
{
    std::string text = designer_testing::ExampleDocument(file);
    for (const auto& [from, to] : replacements) {
        EXPECT_NE(std::string::npos, text.find(from)) << from;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// The designer run on `text`: `steps`, then OK. The text the host was given
// to save ("" when none). Message boxes are the caller's hook's.
inline std::string SavedByDesigner(const std::string& text,
                                   const std::function<void(platform::testing::DialogDriver&)>& steps = {})
{
    DesignerHost host;
    host.metadata = MetadataText("t", {{"order_no", "订单号"}, {"id", "客户号"}, {"name", "客户"}});
    platform::testing::ModalDriver driver;
    driver.Expect(IDD_MODULE, [&](platform::testing::DialogDriver& d) {
        if (steps)
            steps(d);
        d.Click(IDC_MODULE_OK);
    });
    host.Run(L"模块", text);
    return host.savedText;
}

} // namespace module_testing

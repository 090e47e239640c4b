#pragma once
// A master-detail module document loaded into a form, and the form saved
// and read back into a fresh one: what a dialog changed in the form must
// come back from the saved text.

#include <string>

#include <gtest/gtest.h>

#include "ModuleHost.h"
#include "TestFiles.h"

namespace module_testing {

using designer_testing::ModuleFixture;

class FormRoundTrip {
public:
    FormRoundTrip()
    {
        host.metadata[L"demo___qvd_orders"] =
            MetadataText("orders", {{"no", "订单号"}, {"cust", "客户"}, {"amount", "金额"}});
        host.metadata[L"demo___qvd_order_lines"] =
            MetadataText("order_lines", {{"order_no", "所属订单"}, {"line_no", "行号"}, {"qty", "数量"}});
        host.metadata[L"demo___qvd_customers"] = MetadataText("customers", {{"id", "客户号"}, {"name", "名称"}});
        host.names = {{L"demo___qvm_lines", L"明细表单"}};
    }

    // The fixture "form-master-detail.xml" (two detail tables) in `form`.
    ::testing::AssertionResult LoadMasterDetail() { return Load(form, ModuleFixture("form-master-detail.xml")); }

    // Saves `form` and reads the text into `reloaded`.
    ::testing::AssertionResult SaveAndReload()
    {
        CModuleObject saver;
        host.Attach(saver, form);
        saved = saver.Save();
        if (saved.empty())
            return ::testing::AssertionFailure() << "nothing saved";
        return Load(reloaded, saved);
    }

    ModuleHost host;
    DevicesForm::CDevicesForm form;
    DevicesForm::CDevicesForm reloaded;
    std::string saved;

private:
    ::testing::AssertionResult Load(DevicesForm::CDevicesForm& target, const std::string& text)
    {
        CModuleObject object;
        host.Attach(object, target);
        object.m_strXml = text;
        if (!object.Load())
            return ::testing::AssertionFailure() << "does not load:\n" << text;
        return ::testing::AssertionSuccess();
    }
};

} // namespace module_testing

// The text helpers the document objects share.

#include <gtest/gtest.h>

#include "OVDataXmlH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/common/SoapText.h"
#include "model/DevicesForm.h"
#include "schema/SoapContext.h"

using namespace OVDataXml;

namespace {

TEST(SharedHelpers, TextsInTheContextAreAbsentWhenEmpty)
{
    loomer::schema::SoapContext ctx;
    EXPECT_EQ(nullptr, NewSoapWideText(ctx, CString()));
    EXPECT_STREQ(L"abc", NewSoapWideText(ctx, L"abc"));
    EXPECT_STREQ(L"", NewSoapContentText(ctx, CString()));
    EXPECT_EQ(nullptr, NewSoapWString(ctx, soap_new_std__wstring, CString()));
    const std::wstring* text = NewSoapWString(ctx, soap_new_std__wstring, L"名字");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(L"名字", *text);
}

TEST(SharedHelpers, NamePrefixIsStrippedAtTheFirstSeparator)
{
    DevicesForm::CDevicesForm form;
    EXPECT_EQ(L"qvct_a___b", StripNamePrefix(L"demo___qvct_a___b", form));
    EXPECT_FALSE(form.m_bNeedsSave);
    EXPECT_EQ(L"qvct_a", StripNamePrefix(L"qvct_a", form));
    EXPECT_TRUE(form.m_bNeedsSave);
    EXPECT_EQ(L"demo___qvct_a", QualifyName(L"demo", L"qvct_a"));
}

TEST(SharedHelpers, MultiLanguageTextIsTheTextAlternativeOnly)
{
    loomer::schema::SoapContext ctx;
    ov__MultiLanguageType* value = soap_new_ov__MultiLanguageType(ctx);
    EXPECT_EQ(CString(), GetMultiLanguageText(value));
    EXPECT_EQ(CString(), GetMultiLanguageText<ov__MultiLanguageType>(nullptr));
    value->__union_MultiLanguageType = kMultiLanguageContent;
    value->union_MultiLanguageType.Content = NewSoapContentText(ctx, L"标题");
    EXPECT_EQ(CString(L"标题"), GetMultiLanguageText(value));
}

TEST(SharedHelpers, ExpressionItemsReadAndFill)
{
    loomer::schema::SoapContext ctx;
    const DevicesForm::JuelValue none = ReadJuelConfigItem<ov__JuelConfigItem>(nullptr);
    EXPECT_TRUE(none.IsDefault());

    DevicesForm::JuelValue value;
    EXPECT_EQ(nullptr, FillJuelConfigItem(value, soap_new_ov__JuelConfigItem(ctx)));
    value.NeedParse = true;
    value.SQLInject = false;
    value.Text = L"${now}";
    ov__JuelConfigItem* item = FillJuelConfigItem(value, soap_new_ov__JuelConfigItem(ctx));
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(value, ReadJuelConfigItem(item));
}

} // namespace

// The text helpers the document objects share.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    // The content variant differs from NewSoapWideText here: empty input gives an empty string,
    // not a null pointer.
    EXPECT_STREQ(L"", NewSoapContentText(ctx, CString()));
    // The maker function is passed in, and empty input must give null instead of an allocated
    // empty string.
    EXPECT_EQ(nullptr, NewSoapWString(ctx, soap_new_std__wstring, CString()));
    const std::wstring* text = NewSoapWString(ctx, soap_new_std__wstring, L"名字");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(L"名字", *text);
}

TEST(SharedHelpers, NamePrefixIsStrippedAtTheFirstSeparator)
{
    DevicesForm::CDevicesForm form;
    // Cutting at the first "___" drops "demo___" and keeps the later one, so "demo___qvct_a___b"
    // becomes "qvct_a___b"; cutting at the last would leave just "b".
    EXPECT_EQ(L"qvct_a___b", StripNamePrefix(L"demo___qvct_a___b", form));
    EXPECT_FALSE(form.m_bNeedsSave);
    EXPECT_EQ(L"qvct_a", StripNamePrefix(L"qvct_a", form));
    // A name without the separator comes back unchanged but marks the form as needing a save. Both
    // calls share one form, so the flag has to be checked as false before this call.
    EXPECT_TRUE(form.m_bNeedsSave);
    EXPECT_EQ(L"demo___qvct_a", QualifyName(L"demo", L"qvct_a"));
}

TEST(SharedHelpers, MultiLanguageTextIsTheTextAlternativeOnly)
{
    loomer::schema::SoapContext ctx;
    ov__MultiLanguageType* value = soap_new_ov__MultiLanguageType(ctx);
    // A new value has no alternative chosen yet, and reads as empty text just as a null pointer
    // does.
    EXPECT_EQ(CString(), GetMultiLanguageText(value));
    EXPECT_EQ(CString(), GetMultiLanguageText<ov__MultiLanguageType>(nullptr));
    // The tag says which union member is valid, so it is set together with the member it names.
    value->__union_MultiLanguageType = kMultiLanguageContent;
    value->union_MultiLanguageType.Content = NewSoapContentText(ctx, L"标题");
    EXPECT_EQ(CString(L"标题"), GetMultiLanguageText(value));
}

// "culture=text;..." of a text held per language, or "content=text".
std::string Languages(const ov__MultiLanguageType& value)
{
    // Any tag other than content is taken as per-language, so a value passed here must have its
    // Lang list set.
    if (value.__union_MultiLanguageType == kMultiLanguageContent)
        return "content=" + CString(value.union_MultiLanguageType.Content).ToUtf8();
    std::string text;
    // Entries are joined in stored order, so the expected strings also pin where a new language is
    // added.
    for (const auto& entry : *value.union_MultiLanguageType.Lang)
        text += CString(entry.Culture).ToUtf8() + "=" + CString(entry.__item).ToUtf8() + ";";
    return text;
}

// Everything is allocated in ctx, so the result must not be used after that context is gone.
ov__MultiLanguageType* PerLanguage(struct soap* ctx, std::vector<std::pair<std::wstring, std::wstring>> entries)
{
    ov__MultiLanguageType* value = soap_new_ov__MultiLanguageType(ctx);
    value->__union_MultiLanguageType = kMultiLanguagePerCulture;
    // Lang is a pointer inside the union and has to be allocated before entries can be pushed.
    value->union_MultiLanguageType.Lang = soap_new_std__vectorTemplateOf_ov__MultiLanguageType_Lang(ctx);
    for (const auto& [culture, text] : entries) {
        _ov__MultiLanguageType_Lang entry;
        entry.Culture = culture;
        entry.__item = text;
        value->union_MultiLanguageType.Lang->push_back(entry);
    }
    return value;
}

TEST(SharedHelpers, ATextTypedGoesIntoTheDesignerLanguageAndKeepsTheOthers)
{
    struct Case {
        std::vector<std::pair<std::wstring, std::wstring>> stored;
        const wchar_t* typed;
        const char* shown;
        const char* written;
    };
    // With just en-US stored, "City" is shown as the fallback, and typing 城市 appends a zh-CN
    // entry. Typing the shown "City" again adds nothing. An existing zh-CN entry is replaced in
    // place, and an empty list shows nothing and gains its first entry.
    const std::vector<Case> cases = {
        {{{L"en-US", L"City"}}, L"城市", "City", "en-US=City;zh-CN=城市;"},
        {{{L"en-US", L"City"}}, L"City", "City", "en-US=City;"},
        {{{L"en-US", L"City"}, {L"zh-CN", L"城市"}}, L"所在城市", "城市", "en-US=City;zh-CN=所在城市;"},
        {{}, L"城市", "", "zh-CN=城市;"},
    };
    for (const Case& c : cases) {
        loomer::schema::SoapContext ctx;
        ov__MultiLanguageType* value = PerLanguage(ctx, c.stored);
        // Read before the write below, which changes what is shown.
        EXPECT_EQ(GetShownLanguageText(value).ToUtf8(), c.shown);
        SetShownLanguageText(ctx, *value, c.typed);
        EXPECT_EQ(Languages(*value), c.written) << CString(c.typed).ToUtf8();
    }
    loomer::schema::SoapContext ctx;
    ov__MultiLanguageType* plain = soap_new_ov__MultiLanguageType(ctx);
    // With no alternative chosen, the typed text becomes plain content and no language list is
    // started.
    SetShownLanguageText(ctx, *plain, L"城市");
    EXPECT_EQ(Languages(*plain), "content=城市");
}

TEST(SharedHelpers, ATextTypedBackToTheStoredOneIsAsStored)
{
    loomer::schema::SoapContext ctx;
    // Built apart from the value below, so that editing the value leaves the stored state intact
    // for comparison.
    const ov__MultiLanguageType* stored = PerLanguage(ctx, {{L"en-US", L"City"}});
    ov__MultiLanguageType* value = PerLanguage(ctx, {{L"en-US", L"City"}});
    SetShownLanguageText(ctx, *value, L"城市", stored);
    EXPECT_EQ(Languages(*value), "en-US=City;zh-CN=城市;");
    // "City" is what the stored value shows through its en-US entry, so the zh-CN entry added
    // above is removed again instead of becoming "zh-CN=City".
    SetShownLanguageText(ctx, *value, L"City", stored);
    EXPECT_EQ(Languages(*value), "en-US=City;");
}

TEST(SharedHelpers, ExpressionItemsReadAndFill)
{
    loomer::schema::SoapContext ctx;
    // The template argument is spelled out because a null pointer gives the compiler nothing to
    // deduce it from.
    const DevicesForm::JuelValue none = ReadJuelConfigItem<ov__JuelConfigItem>(nullptr);
    EXPECT_TRUE(none.IsDefault());

    DevicesForm::JuelValue value;
    // A default value yields null even though an item was supplied, so callers must use the
    // returned pointer and not the one they passed.
    EXPECT_EQ(nullptr, FillJuelConfigItem(value, soap_new_ov__JuelConfigItem(ctx)));
    value.NeedParse = true;
    value.SQLInject = false;
    value.Text = L"${now}";
    ov__JuelConfigItem* item = FillJuelConfigItem(value, soap_new_ov__JuelConfigItem(ctx));
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(value, ReadJuelConfigItem(item));
}

TEST(SharedHelpers, AnExpressionItemIsWrittenWhileItSaysMoreThanItsAbsence)
{
    loomer::schema::SoapContext ctx;
    struct Case {
        const char* what;
        bool needParse;
        bool sqlInject;
        const wchar_t* text;
        bool written;
    };
    // An absent item stands for no parsing, the injection guard on and empty text. Any single
    // departure from that must be written, which is why the last row, with the guard off and
    // nothing else set, still needs an item.
    const Case cases[] = {
        {"defaults", false, true, L"", false},
        {"a text", false, true, L"a", true},
        {"guards alone", true, false, L"", true},
        {"injection guard cleared alone", false, false, L"", true},
    };
    for (const Case& c : cases) {
        DevicesForm::JuelValue value;
        value.NeedParse = c.needParse;
        value.SQLInject = c.sqlInject;
        value.Text = c.text;
        // Made where there was none, and kept or removed where there was one.
        for (bool stored : {false, true}) {
            // Each row runs from both starting points; for the defaults row an existing item must
            // end up null, and a missing one must stay null.
            ov__JuelConfigItem* item = stored ? soap_new_ov__JuelConfigItem(ctx) : nullptr;
            // The item pointer is updated by the call, and the maker is there for when an item is
            // needed and none exists.
            WriteJuelConfigItem(ctx, item, value, soap_new_ov__JuelConfigItem);
            EXPECT_EQ(c.written, item != nullptr) << c.what;
            if (item)
                EXPECT_EQ(value, ReadJuelConfigItem(item)) << c.what;
        }
    }
    // An EmptyMarco read keeps an item that says nothing else.
    ov__JuelConfigItem* marco = soap_new_ov__JuelConfigItem(ctx);
    // The marker has no counterpart set in the value, so a default value alone would remove the
    // item; the marker's presence is what must keep it.
    marco->EmptyMarco = soap_new_std__wstring(ctx);
    WriteJuelConfigItem(ctx, marco, DevicesForm::JuelValue(), soap_new_ov__JuelConfigItem);
    EXPECT_NE(nullptr, marco);
}

} // namespace

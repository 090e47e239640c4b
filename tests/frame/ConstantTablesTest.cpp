/*
 * Pins the fixed texts behind control kinds and link targets. Kinds and captions are checked as a
 * one-to-one mapping, while link targets are not: several targets can share a caption. That is why
 * the way back from a caption also takes the target the document holds now, which the last test
 * covers.
 */
#include <gtest/gtest.h>

#include "frame/ConstantTables.h"

namespace {

TEST(ControlKinds, EveryKindHasItsCaptionBothWays)
{
    // The position in this array is the kind number: 下拉框 is 5 and 自定义 is 17, so moving an entry
    // changes the expected number.
    const wchar_t* captions[] = {L"单行文本", L"文本标签", L"日期",   L"日期时间",   L"时间",       L"下拉框",
                                 L"列表框",   L"复选框",   L"密码",   L"单选搜索框", L"多选搜索框", L"复选框组",
                                 L"富文本",   L"单选框组", L"隐藏域", L"多行文本",   L"上传",       L"自定义"};
    ASSERT_EQ(18u, ControlKindCaptions().size());
    for (int kind = 0; kind < 18; ++kind) {
        EXPECT_EQ(captions[kind], ControlKindCaption(kind)) << kind;
        EXPECT_EQ(kind, ControlKindFromCaption(captions[kind])) << kind;
    }
    // 18 is the first number past the table. An unknown kind gives an empty caption, an unknown
    // caption gives -1, since 0 is a real kind.
    EXPECT_EQ(L"", ControlKindCaption(18));
    EXPECT_EQ(L"", ControlKindCaption(-1));
    EXPECT_EQ(-1, ControlKindFromCaption(L"按钮"));
}

TEST(LinkTargets, TablesHoldTheirPairs)
{
    const auto& targets = LinkTargetByCaption();
    EXPECT_EQ(3u, targets.size());
    EXPECT_EQ(L"_blank", targets.at(L"新窗口"));
    EXPECT_EQ(L"_top", targets.at(L"当前窗口"));
    EXPECT_EQ(L"Dialog", targets.at(L"对话框"));

    struct Case {
        const wchar_t* target;
        const wchar_t* caption;
    };
    const Case cases[] = {{L"_blank", L"新窗口"},
                          {L"_self", L"本框架"},
                          {L"_parent", L"父框架"},
                          {L"_top", L"当前窗口"},
                          {L"Normal", L"新窗口"},
                          {L"Dialog", L"对话框"},
                          {L"", L""},
                          {L"_unknown", L""}};
    for (const Case& c : cases)
        EXPECT_EQ(c.caption, LinkCaptionOf(c.target)) << c.target;
}

TEST(LinkTargets, AnUnchangedCaptionKeepsTheDocumentsTarget)
{
    struct Case {
        const wchar_t* caption;
        const wchar_t* current;
        const wchar_t* stored;
    };
    // The current target stays if its own caption equals the chosen one; otherwise the caption is
    // looked up, and one without an entry, such as 别处, gives an empty target.
    const Case cases[] = {
        {L"新窗口", L"Normal", L"Normal"}, // shown as "新窗口" and left alone
        {L"新窗口", L"_blank", L"_blank"},
        {L"新窗口", L"_top", L"_blank"}, // the user changed it
        {L"新窗口", L"", L"_blank"},
        {L"当前窗口", L"Normal", L"_top"},
        {L"对话框", L"Normal", L"Dialog"},
        {L"本框架", L"_self", L"_self"}, // a target only a document can hold stays
        {L"", L"", L""},
        {L"别处", L"Normal", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stored, LinkTargetForCaption(c.caption, c.current)) << c.caption << " / " << c.current;
}

} // namespace

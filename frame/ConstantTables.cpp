/*
 * Translates control kinds and link targets to their captions and back. The tables are
 * function-local statics, built on first use and handed out by reference, so those references stay
 * valid while the program runs. Failed lookups give an empty string or -1, never an exception.
 */
#include "frame/ConstantTables.h"

#include <utility>

const std::map<int, std::wstring>& ControlKindCaptions()
{
    static const std::map<int, std::wstring> captions = {
        {0, L"单行文本"},    {1, L"文本标签"},  {2, L"日期"},    {3, L"日期时间"},  {4, L"时间"},
        {5, L"下拉框"},      {6, L"列表框"},    {7, L"复选框"},  {8, L"密码"},      {9, L"单选搜索框"},
        {10, L"多选搜索框"}, {11, L"复选框组"}, {12, L"富文本"}, {13, L"单选框组"}, {14, L"隐藏域"},
        {15, L"多行文本"},   {16, L"上传"},     {17, L"自定义"},
    };
    return captions;
}

std::wstring ControlKindCaption(int kind)
{
    const auto& captions = ControlKindCaptions();
    const auto it = captions.find(kind);
    return it == captions.end() ? std::wstring() : it->second;
}

int ControlKindFromCaption(const std::wstring& caption)
{
    // A linear search, as the map is ordered by code and not by caption; the comparison is exact.
    for (const auto& [kind, text] : ControlKindCaptions()) {
        if (text == caption)
            return kind;
    }
    return -1;
}

const std::map<std::wstring, std::wstring>& LinkTargetByCaption()
{
    // Built in a lambda so that the order of the pairs decides: "新窗口" gets "_blank", and the later
    // "Normal" is ignored.
    static const std::map<std::wstring, std::wstring> targets = [] {
        const std::pair<const wchar_t*, const wchar_t*> pairs[] = {
            {L"新窗口", L"_blank"},
            {L"当前窗口", L"_top"},
            {L"新窗口", L"Normal"},
            {L"对话框", L"Dialog"},
        };
        std::map<std::wstring, std::wstring> map;
        for (const auto& [caption, target] : pairs)
            map.insert({caption, target}); // the first target of a caption stays
        return map;
    }();
    return targets;
}

const std::map<std::wstring, std::wstring>& LinkCaptionByTarget()
{
    static const std::map<std::wstring, std::wstring> captions = {
        {L"_blank", L"新窗口"},
        {L"_self", L"本框架"},
        {L"_parent", L"父框架"},
        {L"_top", L"当前窗口"},
        {L"Normal", L"新窗口"},
        {L"Dialog", L"对话框"},
        {L"", L""},
    };
    return captions;
}

std::wstring LinkCaptionOf(const std::wstring& target)
{
    const auto& captions = LinkCaptionByTarget();
    const auto it = captions.find(target);
    return it == captions.end() ? std::wstring() : it->second;
}

std::wstring LinkTargetForCaption(const std::wstring& caption, const std::wstring& currentTarget)
{
    // The current target is tried first because captions do not lead back to every target. "本框架"
    // is missing from the caption table, so it gives "_self" when that is already the current
    // target, and an empty string when the current one is "_top".
    const auto current = LinkCaptionByTarget().find(currentTarget);
    if (current != LinkCaptionByTarget().end() && current->second == caption)
        return currentTarget;
    const auto& targets = LinkTargetByCaption();
    const auto it = targets.find(caption);
    return it == targets.end() ? std::wstring() : it->second;
}

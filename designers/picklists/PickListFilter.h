#pragma once
// The filter of a pick list ("ov:FilterSql": a condition with its two
// flags), alike in the code-table and easy-search namespaces. A save
// updates the stored filter in place, so that what the settings do not
// show ("EmptyMarco") stays as read.

#include "platform/core/CString.h"

struct soap;

// Whether the stored filter says what the settings say; no filter says no
// condition, "NeedParse" off and "SQLInject" on.
template <class Filter> bool SameFilter(const Filter* filter, const CString& text, bool needParse, bool sqlInject)
{
    if (!filter)
        return text.IsEmpty() && !needParse && sqlInject;
    return CString(filter->__item).Compare(text) == 0 && filter->NeedParse == needParse &&
           filter->SQLInject == sqlInject;
}

// Writes the settings into the filter, made by `create` when missing; a
// filter that then says nothing at all is removed.
template <class Filter>
void WriteFilter(struct soap* ctx, Filter*& filter, const CString& text, bool needParse, bool sqlInject,
                 Filter* (*create)(struct soap*, int))
{
    const bool says = !text.IsEmpty() || needParse || !sqlInject;
    if (!filter) {
        if (!says)
            return;
        filter = create(ctx, -1);
        if (!filter)
            return;
        filter->soap_default(ctx);
    }
    if (!says && !filter->EmptyMarco) {
        filter = nullptr;
        return;
    }
    filter->__item = text.str();
    filter->NeedParse = needParse;
    filter->SQLInject = sqlInject;
}

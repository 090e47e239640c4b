#pragma once
// A small renderer of number format codes, enough for the codes the format
// dialog writes: digit placeholders "0" (always shown) and "#" (shown when
// significant), "," between placeholders (thousands separator), "." (decimal
// point), "%" (the value times a hundred), quoted literals and "\" escapes,
// a bracketed colour at the start of a section (not shown in text), and up
// to three ";" sections (positive, negative, zero). The value is decimal
// text and is worked on as decimal digits, so nothing is lost to binary
// floating point; halves round away from zero. "." and "," are the point and
// the separator whatever the locale.

#include "platform/core/CString.h"

// `value` rendered with `format`. A value that is not a decimal number
// (optionally signed, with an exponent) comes back unchanged, as does any
// value under an empty format.
CString RenderNumberFormat(const CString& value, const CString& format);

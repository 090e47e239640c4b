#pragma once
// Large texts into a multi-line edit.

#include <string>

class CEdit;

// Shows UTF-8 text in the box as SetWindowText shows its wide form with
// CR LF, CR and LF all made line breaks (ill-formed bytes as replacement
// characters), going straight to the box's own form: a document of many
// megabytes is shown without wide copies of it.
void SetEditTextUtf8(CEdit& edit, const std::string& utf8);

// The box's text as UTF-8 with CR LF line breaks, as the UTF-8 form of its
// window text, read without wide copies of it.
std::string GetEditTextUtf8(const CEdit& edit);

// Whether the user changed the box's text since it was last set: typing
// marks it, setting the text clears the mark (in a multi-line box, undoing
// every edit clears it too).
bool IsEditTextModified(const CEdit& edit);

#pragma once
// Constant tables shared by the designers: control kinds and link targets.

#include <map>
#include <string>

// Control kind code (0 to 17) -> caption.
const std::map<int, std::wstring>& ControlKindCaptions();
// The caption of a kind; empty for a code outside 0 to 17.
std::wstring ControlKindCaption(int kind);
// The kind of a caption; -1 when no kind has it.
int ControlKindFromCaption(const std::wstring& caption);

// How a link display opens its page. Several targets share one caption
// ("_blank" and "Normal" both show as "新窗口"), so a caption alone does not
// tell them apart.
//
// Caption -> target; a repeated caption keeps its first target.
const std::map<std::wstring, std::wstring>& LinkTargetByCaption();
// Target -> caption; the empty target has the empty caption.
const std::map<std::wstring, std::wstring>& LinkCaptionByTarget();

// The caption of a target; empty for an unknown target.
std::wstring LinkCaptionOf(const std::wstring& target);
// The target to store after the user chose `caption` for a link whose target
// was `currentTarget`: when the caption is the current target's own, the
// current target stays (a "Normal" link shown as "新窗口" stays "Normal");
// otherwise the caption's target. Empty for an unknown caption.
std::wstring LinkTargetForCaption(const std::wstring& caption, const std::wstring& currentTarget);

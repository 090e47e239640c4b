#pragma once
// Data-right kinds and their places in the data-source page's list
// ("不控制", "本用户", "本组织", "本用户所有下属用户", "本用户所有下属组织",
// "本用户所有下属组织用户").

namespace DevicesForm {

// List index 0 to 5 to kind 0, 2, 3, 7, 9, 8; any other index gives 0.
int DataRightKindFromIndex(int index);
// The inverse; kinds the list does not show give 0.
int DataRightIndexFromKind(int kind);

} // namespace DevicesForm

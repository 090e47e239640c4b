#pragma once
// What the desktop pages of the module designer decide apart from their
// controls: the column count's spin step, the operation-column fields that
// belong to a form kind, the dialog sizes of the insert and update pages,
// the page shown after saving, the operations the operation column may show
// directly, and the statistics methods with the fields each one takes.

#include <vector>

#include "model/DevicesForm.h"

// The column counts a page layout takes.
constexpr int kMinColumns = 1;
constexpr int kMaxColumns = 4;

// The column count after a spin step of `delta` from the number in `text`,
// kept within 1 to 4.
int StepColumnCount(const CString& text, int delta);

// The operation column's position and its multi-delete flag: single-table
// forms keep them in one pair, every other form kind in the other.
// The load and the save of the main list use the same pair, so that what
// the page shows is what is read and written.
int& OperatorPositionOf(DevicesForm::CPageList& list, int formKind);
bool& MultiDeleteOf(DevicesForm::CPageList& list, int formKind);
int OperatorPositionOf(const DevicesForm::CPageList& list, int formKind);
bool MultiDeleteOf(const DevicesForm::CPageList& list, int formKind);
// Whether the main list offers operations: not a view model's list, nor
// one set to none.
bool ListOffersOperations(const DevicesForm::CDevicesForm& form);
// The position combo's index (0 left, 1 right, 2 none) of a stored position.
int PositionIndex(int position);

// The largest window size the insert and update pages take.
constexpr int kMaxDialogSize = 2000;
constexpr int kDefaultDialogWidth = 800;
constexpr int kDefaultDialogHeight = 600;

// A number typed into a size or width field: an optional sign and the
// digits that follow; whatever comes after them is ignored, and a text
// without digits reads 0.
int LeadingInteger(const CString& text);
// What an operator holds when its document gives no window size.
constexpr const wchar_t* kNoDialogSize = L"-1";
// A stored window size as the page shows it: an empty text or no size
// gives the default, a value above the largest gives the largest, another
// negative one 0. The stored text stays as it is: showing a page must not
// change what is saved (0 opens the window maximised, no size does not).
int ShownDialogSize(const CString& text, int defaultValue);
// A typed window size: false when it lies outside 0 to the largest.
bool AcceptTypedDialogSize(const CString& text, int& value);

// Whether the insert and update pages open in a popup window: the list
// says so and the form offers it (a master-detail form edits its detail
// tables in the page itself and keeps a stored popup flag only as read).
bool OpensPagesInPopup(const DevicesForm::CDevicesForm& form);

// The after-save page code of an insert or update page (0 default page, 1
// list, 2 insert, 3 update, 4 detail, 5 custom) and back. The code the page
// holds as the document stored it (`held`) takes back the stored name, which
// may say more than the code (an address the combo shows as the default
// page, a name holding the keyword): a page chosen and set back is as read.
int AfterSavePageCode(const DevicesForm::CPageEdit& page);
void StoreAfterSavePageCode(DevicesForm::CPageEdit& page, int code, const DevicesForm::CPageEdit* held = nullptr);

// The operation column's width, read as typed; false outside 10 to 500.
bool ParseOperationColumnWidth(const CString& text, int& width);

// An operation the operation column may show directly.
struct DirectOperation {
    CString id;
    CString caption;
};
// The update and delete operators when enabled, then, for regular
// operations, every in-row custom operator with an id and a caption.
std::vector<DirectOperation> DirectOperationsOf(const DevicesForm::CPageList& list);

// Statistics methods: 0 "求和", 1 "平均数", 2 "计数", 3 "最大值", 4 "最小值".
constexpr int kStatMethodCount = 5;
// The method's name; empty outside 0 to 4.
CString StatMethodName(int method);
// The code of a method name (exact), or -1.
int StatMethodCode(const CString& name);
// Whether a field of this data type can be reduced by the method.
bool FieldTakesStatMethod(int dataType, int method);
// The display names offered for a method: the fields that qualify, in
// field order; every display name when none does or the names do not
// match the fields one to one.
CStringArray StatFieldChoices(const DevicesForm::CTableMeta& meta, int method);

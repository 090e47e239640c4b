#pragma once
// A change of the form's model that keeps the settings ("是" to the
// question): the form takes the new kind, and what the kinds hold
// differently follows, so that the pages show what a save writes:
//
// - master-detail pages edit their detail tables in the page itself: they
//   do not open in a popup window, and the main table takes the metadata's
//   caption as its title when it has none, and it generates its key (one
//   read as master-detail keeps the key it held);
// - the single table keeps its operation column (position and multi-delete)
//   apart from the other kinds: the new kind takes the one the form had;
// - a tree's own detail operations become the standard ones the other kinds
//   offer, and a view model, which has no operations, leaves none.
//
// A kind changed again is the change from the kind the form had before the
// first of them: the kinds on the way leave nothing behind. A kind changed
// and set back is no change: the change that returns to the kind the form
// had before the first of them restores that kind (the master-detail form
// that maintains only its main table among them) and every value the
// changes on the way set, unless the user changed it since. The box that
// makes a master-detail form maintain its main table only is a change of
// its own: a model chosen on and back afterwards returns to the form as the
// box left it.
//
// What a change took is kept in the run's reset records (ResetRecords.h),
// on the main table: they go with a new reading of the document and with a
// form started afresh.

#include "designers/module/ResetRecords.h"
#include "model/DevicesForm.h"

// The key of a form made master-detail, which generates its key: the one
// it was read with when `read` (the form as the run read it) is master-detail.
bool MasterDetailKey(const DevicesForm::CDevicesForm* read);

// The form takes the kind of the model combo's item `index`, keeping its
// settings; `read` is the form as the run read it (none for a new
// document).
void ChangeFormKind(DevicesForm::CDevicesForm& form, int index, const DevicesForm::CDevicesForm* read,
                    ResetRecords& records);
// A master-detail form made one that maintains only its main table
// ("新建、修改页面只允许编辑主表"), or back.
void ChangeMainTableOnly(DevicesForm::CDevicesForm& form, bool mainTableOnly, const DevicesForm::CDevicesForm* read,
                         ResetRecords& records);

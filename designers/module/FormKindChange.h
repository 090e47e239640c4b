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
// and set back is no change: the change that returns to the
// kind the form had before the first of them restores that kind (the
// master-detail form that maintains only its main table among them) and
// every value the changes on the way set, unless the user changed it since.

#include <optional>

#include "model/DevicesForm.h"

// The key of a form made master-detail, which generates its key: the one
// it was read with when `read` (the form as the run read it) is master-detail.
bool MasterDetailKey(const DevicesForm::CDevicesForm* read);

class FormKindChanges {
public:
    // The form as it is now is what the next change starts from: after the
    // document was read or saved, and after the form was reset.
    void Settle() { m_trail.reset(); }

    // The form takes the kind of the model combo's item `index`, keeping
    // its settings; `read` is the form as the run read it (none for a new
    // document).
    void Apply(DevicesForm::CDevicesForm& form, int index, const DevicesForm::CDevicesForm* read);
    // A master-detail form made one that maintains only its main table
    // ("新建、修改页面只允许编辑主表"), or back.
    void ApplyMainTableOnly(DevicesForm::CDevicesForm& form, bool mainTableOnly, const DevicesForm::CDevicesForm* read);

private:
    // The form takes the form kind `kind`: the values the changes since
    // the form settled set go back, and the change from the kind they
    // started from to `kind` sets its own.
    void ChangeTo(DevicesForm::CDevicesForm& form, int kind, const DevicesForm::CDevicesForm* read);

    // The values a change of kind sets, as the form holds them.
    struct Values {
        int formKind = 0;
        bool isDialog = false;
        CString title;
        int operatorPosition = 0;
        bool multiDelete = true;
        int plainOperatorPosition = 0;
        bool plainMultiDelete = true;
        int listKind = 0;
        int detailKind = 0;
        bool autoUpdateKey = true;
        bool insertEditDetails = true;
        bool updateEditDetails = true;
    };
    static Values ValuesOf(const DevicesForm::CDevicesForm& form);
    static void Write(DevicesForm::CDevicesForm& form, const Values& values);

    // Since the first change after the form settled: the values before it,
    // and which values the change from its kind to the kind now set and to
    // what.
    struct Trail {
        Values before;
        Values set;
        unsigned touched = 0; // one bit per member of Values, in order
    };
    std::optional<Trail> m_trail;
};

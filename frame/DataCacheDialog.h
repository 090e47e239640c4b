#pragma once
// The common base of the dialogs that edit the form model: the designers'
// main dialogs, their pages, most settings dialogs and the code view. It
// fixes which form a dialog edits, how an edit marks the whole designer as
// modified, and the operation through which a page refills its controls.

#include <cstdint>
#include <functional>

#include "frame/DevicesFormControl.h"
#include "model/DevicesForm.h"
#include "platform/ui/Dialog.h"

class CDataCacheDialog : public CDialogEx {
public:
    // The form edited:
    // - form null: the process-wide form model (built on demand); `copy` is
    //   ignored;
    // - form given, `copy` set: a private copy of it, which the caller takes
    //   back with CDevicesForm::Copy after OK;
    // - form given, `copy` clear: the given form itself.
    CDataCacheDialog(unsigned resourceId, CWnd* parent, DevicesForm::CDevicesForm* form = nullptr, bool copy = false);
    ~CDataCacheDialog() override;

    // Runs modally through the openings of the designer's run
    // (CModalOpenings), when one is open.
    intptr_t DoModal() override;

    DevicesForm::CDevicesForm* GetEditedForm() const { return m_pForm; }
    // Points the dialog at another form: an owner sets a page's form before
    // creating its window, and a designer points itself at the process-wide
    // form again after loading replaced it.
    void SetEditedForm(DevicesForm::CDevicesForm* form) { m_pForm = form; }
    bool EditsPrivateCopy() const { return m_pForm == &m_privateForm; }
    // The pickers, bound to the edited form.
    CDevicesFormControl& GetFormControl() { return m_FormControl; }

    // After an edit: the first window from this one up its parents that
    // has a caption gets a trailing "*" (once) and its Apply button (5000)
    // enabled, when `mark` is set. Then runs the data exchange in the given
    // direction and returns its result.
    BOOL MarkModified(BOOL saveAndValidate, BOOL mark);

    // Moves `window` to 10 pixels below `anchor`'s bottom edge, its left
    // edge to this dialog's left client edge; height and right edge stay.
    void PlaceBelow(CWnd* anchor, CWnd* window);

    // Refills the controls from the current model record; pages that show
    // a field or table override it.
    virtual void UpdateControls() {}

protected:
    DevicesForm::CDevicesForm* m_pForm = nullptr;
    DevicesForm::CDevicesForm m_privateForm;
    CDevicesFormControl m_FormControl;
};

// While an object of this class lives, every dialog that edits the form
// runs modally through `run`: a designer whose choices are remembered for
// the run (designers/common/DetourRecords.h) opens the working copy of its
// records before the dialog shows and keeps it only when the dialog ends
// with OK, so that what a dialog records reaches the run only when it and
// every dialog above it end with OK. The object made last holds; the one
// before holds again when it goes.
class CModalOpenings {
public:
    using Run = std::function<intptr_t(const std::function<intptr_t()>& dialog)>;
    explicit CModalOpenings(Run run);
    ~CModalOpenings();
    CModalOpenings(const CModalOpenings&) = delete;
    CModalOpenings& operator=(const CModalOpenings&) = delete;

    // `dialog` through the openings that hold now, or as it is.
    static intptr_t RunModal(const std::function<intptr_t()>& dialog);

private:
    Run m_run;
    CModalOpenings* m_previous;
};

// The designers' Apply button, enabled by MarkModified.
constexpr int IDC_APPLY_CHANGES = 5000;

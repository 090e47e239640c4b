#pragma once
// What every validation-rule page has: the document it reads the field's
// rule from, the unique flag and the fields that must not all be empty
// with this one (edited through the other-checks dialog), and edits that
// offer no context menu. A page reads the rule when it is loaded and never
// writes the document: the constraints dialog reads its values.

#include <vector>

#include "platform/ui/Dialog.h"

struct soap;

namespace OVDataXml {
class _ov__Table;
class _ov__Field;
class ov__ConstraintsType;
} // namespace OVDataXml

class CConstraintsPage : public CDialogEx {
public:
    // `textBoxes`: the ids of the page's text and number boxes.
    CConstraintsPage(unsigned templateId, std::vector<int> textBoxes);
    ~CConstraintsPage() override;

    void SetDocument(struct soap* ctx, OVDataXml::_ov__Table* table, OVDataXml::_ov__Field* field)
    {
        m_soap = ctx;
        m_pTable = table;
        m_pField = field;
    }

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

    // Whether the page holds values the user would lose by leaving the kind.
    virtual bool HoldsValues() const { return m_bUnique || !m_strOtherFields.IsEmpty(); }
    // Empties the values (lengths 0, texts empty, flags off).
    virtual void ClearValues();

    bool m_bUnique = false;
    CString m_strOtherFields;

protected:
    // The field's rule; null without a field or without a rule.
    const OVDataXml::ov__ConstraintsType* Rules() const;
    // The unique flag and the other fields from the rule; the other fields
    // stay as they were when the rule has none.
    void LoadCommonValues();
    // The text of the length box `id`. A box holds at most the largest
    // length a rule holds: a larger number typed is shown as that length at
    // once, so the box shows the length OK writes.
    CString LengthBoxText(int id);
    // The other-checks dialog; the two values come back after its OK.
    void EditOtherChecks();
    // After a kind's controls were shown: the group box `group` ends 10 px
    // below the lowest of `shown`, the controls it holds in this layout, and
    // `below` (a group box first, then what it holds) moves as one to 15 px
    // under it. Holding nothing, the box would be shown empty: it is hidden,
    // and the gaps count from the bottom of `above` instead.
    void FitGroups(int above, int group, const std::vector<int>& shown, const std::vector<int>& below);

    struct soap* m_soap = nullptr;
    OVDataXml::_ov__Table* m_pTable = nullptr;
    OVDataXml::_ov__Field* m_pField = nullptr;

private:
    std::vector<int> m_textBoxes;
};

// True for a right button press on one of the dialog's boxes `ids`: the
// boxes offer no context menu.
bool IsRightClickOnBox(CWnd& dialog, const MSG& msg, const std::vector<int>& ids);

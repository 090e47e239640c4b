#pragma once
// The validation rule of a field, without a window: the kinds offered for a
// data type, the kind a field's rule shows, the checks of the values the
// user entered, and writing them into the field's rule elements. Elements
// the rule pages do not own (not-empty, regular expression, number
// comparisons) are always kept.

#include <string>
#include <vector>

#include "platform/core/CString.h"

struct soap;

namespace OVDataXml {
class _ov__Field;
class ov__ConstraintsType;
} // namespace OVDataXml

// Validation kinds (the constraints dialog's list item data).
enum ValidationKind {
    CheckMail = 0,
    CheckGeneral = 1,
    CheckMobile = 2,
    CheckChinaMobile = 3,
    CheckChinaUnicom = 4,
    CheckChinaTelcom = 5,
    CheckPostCode = 6,
    CheckIdentity = 7,
    CheckDouble = 8,
    CheckInt = 9,
    CheckDate = 10,
    CheckDateTime = 11,
    CheckNone = 12,
};

// Date rules of the date page.
enum DateRuleKind { DateUnlimited = 0, DateNotAfterToday = 1, DateInRange = 2, DateAfterField = 3 };

std::wstring ValidationKindCaption(int kind);
// The kinds offered for a data type, in list order.
std::vector<int> ValidationKindsForDataType(int dataType);

// The kind a field's rule elements stand for (first match wins). A rule
// stored without its kind's marker (a range without "ov:Int" or
// "ov:Double", a date rule without "ov:Date") stands for the kind of its
// other elements.
int DetectValidationKind(const OVDataXml::ov__ConstraintsType& rules, int dataType, bool existingDocument);

// Whether the rule holds the marker element of the kind; true for the kinds
// that have none (常规, 不校验).
bool HasKindMarker(const OVDataXml::ov__ConstraintsType& rules, int kind);

struct ValidationChoice {
    int kind = CheckNone;
    int index = -1; // in the list of the field's data type
};
// The kind and list entry a field opens with. `rememberedIndex` is the entry
// chosen last for the field in this run (-1: none). Reading the field
// changes nothing in it.
ValidationChoice InitialValidationChoice(const OVDataXml::_ov__Field& field, bool existingDocument,
                                         int rememberedIndex);

// The values of the rule pages, as the constraints dialog reads them.
struct ConstraintValues {
    int kind = CheckNone;
    // General page
    int lengthKind = 0; // 0 fixed length, 1 length range
    unsigned fixedLength = 0;
    CString minLength;
    CString maxLength;
    bool trim = true;
    // Mail page
    unsigned mailLength = 0;
    // Numeric page: the bounds as shown, and whether the user changed them
    CString low;
    CString high;
    bool boundsChanged = true;
    // Date page
    int dateKind = DateUnlimited;
    CString startDate;
    CString endDate;
    CString dateField;
    // Every page
    bool unique = false;
    CString otherFields;
    // Off while the user keeps the kind of a rule stored without its
    // marker: the rule is written back without it, as it was read.
    bool writeMarker = true;
    // Off while the page shows a kind the stored rule is not of (a rule of
    // the data type the field had before): the first change writes the
    // rule of the kind shown, and the other kind's elements go.
    bool kindAsStored = true;
};

// The string-table number of the message the values are refused with; 0
// when they pass. Checked in the order general, date, numeric, for the
// current kind only.
int CheckConstraintValues(const ConstraintValues& values);
// As CheckConstraintValues, for the values of a rule the dialog opened with
// as `read`: the values of the stored kind left as read are the document's
// own, written back as read, and are not refused (a stored length of 0).
int CheckConstraintChanges(const ConstraintValues& read, const ConstraintValues& values);
// Whether a date range passes: not both empty; when both are dates the end
// is not before the start (equal dates pass, as the message says).
bool IsDateRangeAccepted(const CString& start, const CString& end);

// Writes the values into the field's rule: the elements of the kind are
// reset and rewritten, the unique flag and the not-all-empty list follow
// the values (none for "不校验"). A numeric range the user did not change
// stays as it was stored.
void WriteConstraintValues(struct soap* ctx, OVDataXml::_ov__Field& field, const ConstraintValues& values);

// Writes what the user changed on the page of a kind kept since the
// dialog opened with `read`: each changed value in place, every other
// element as stored; nothing when nothing changed. Values of another kind
// are written by WriteConstraintValues.
void WriteConstraintChanges(struct soap* ctx, OVDataXml::_ov__Field& field, const ConstraintValues& read,
                            const ConstraintValues& values);

// Whether two sets of values show the same rule: the same kind, with the
// same values on its page and the same common checks.
bool ShowSameRule(const ConstraintValues& a, const ConstraintValues& b);

// A stored number as the numeric page shows it: the text the document is
// written with ("0.5", "-5", "100", "0.000001").
CString BoundText(double value);
// The length a box's leading digits give: 0 without digits, at most the
// largest length a rule holds.
unsigned LengthNumber(const CString& text);
// A whole text read as a number; false when it is not one.
bool ParseBound(const CString& text, double& value);

#pragma once
// Making the table's fields follow the columns chosen for import: the
// document of the working context and the form model change together, so
// that both keep the same fields in the same order with the same order
// numbers.

#include <vector>

#include "platform/core/CString.h"

class CDataXmlContext;
class COVArrayT;

namespace DevicesForm {
class CDevicesForm;
}

// `checked[i]` tells whether column i of `columns` was chosen (a missing
// entry counts as not chosen). The fields of columns not chosen leave the
// document and the form, and their records leave `columns`. The fields that
// stay are numbered 10, 20, ... in their order, in the document and in the
// form; a chosen column that is not yet a field is appended to both with
// the next number.
void ApplyColumnSelection(CDataXmlContext& context, DevicesForm::CDevicesForm& form, COVArrayT& columns,
                          const std::vector<bool>& checked);

// Orders 10, 20, ... for the table's fields in their order, in the document
// (a field without its control element gets one) and in the form.
void RenumberFields(CDataXmlContext& context, DevicesForm::CDevicesForm& form);

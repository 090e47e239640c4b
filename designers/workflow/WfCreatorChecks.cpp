/*
 * Finds the first problem in a creator form and reports its place and message. CheckCreatorModel
 * tests the connection, the main table, the variables and the detail tables in that order and
 * stops at the first failure; on success the failure argument is not written. Key lists are judged
 * by code rather than text, and the wording for detail tables is added separately.
 */
#include "designers/workflow/WfCreatorChecks.h"

#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"

using DevicesForm::CDevicesForm;
using DevicesForm::NamedValue;

// Each key is tested for empty names and then against the keys after it, so the first key with a
// problem decides the result. Two keys with the same NickName, the second lacking a ParamName,
// give SameKeyField, because the comparison at the first key comes before the second is tested.
// Equal ParamNames are accepted.
KeyListProblem FindKeyListProblem(const DevicesForm::KeyFieldList& keys)
{
    if (keys.empty())
        return KeyListProblem::Empty;
    for (size_t index = 0; index < keys.size(); ++index) {
        if (keys[index].NickName.IsEmpty())
            return KeyListProblem::EmptyKeyField;
        if (keys[index].ParamName.IsEmpty())
            return KeyListProblem::EmptyParamName;
        for (size_t later = index + 1; later < keys.size(); ++later) {
            if (keys[later].NickName == keys[index].NickName)
                return KeyListProblem::SameKeyField;
        }
    }
    return KeyListProblem::None;
}

namespace {

// The constant false lets a check fill in the failure and return in one statement.
bool Fail(CreatorCheckFailure& failure, CreatorCheckPlace place, const CString& message)
{
    failure.place = place;
    failure.message = message;
    return false;
}

const wchar_t* VariableProblem(const DevicesForm::NamedValueList& variables, size_t index)
{
    const NamedValue& variable = variables[index];
    if (variable.Name.IsEmpty())
        return L"名称不能为空！";
    if (variable.Value.IsEmpty())
        return L"值不能为空！";
    // Looking only ahead is enough, since the caller goes through every index and earlier pairs
    // have been compared.
    for (size_t later = index + 1; later < variables.size(); ++later) {
        if (variables[later].Name == variable.Name)
            return L"变量名称不能相同！";
    }
    return nullptr;
}

const wchar_t* DetailProblemText(KeyListProblem problem)
{
    switch (problem) {
    case KeyListProblem::Empty:
        return L"从表主键不能为空！";
    case KeyListProblem::EmptyKeyField:
        return L"从表主键字段不能为空！";
    case KeyListProblem::EmptyParamName:
        return L"从表参数名称不能为空！";
    case KeyListProblem::SameKeyField:
        return L"从表主键字段不能相同！";
    // Null means no problem, which is what the caller tests for.
    case KeyListProblem::None:
        break;
    }
    return nullptr;
}

} // namespace

bool CheckCreatorModel(const CDevicesForm& form, CreatorCheckFailure& failure)
{
    const DevicesForm::CTable& main = form.m_MainTable;
    if (main.m_strContext.IsEmpty())
        return Fail(failure, CreatorCheckPlace::Connection, LoadResString(IDS_NO_CONNECTION_SET));
    if (main.m_WorkflowName.Text.IsEmpty())
        return Fail(failure, CreatorCheckPlace::BusinessTables, L"流程名称不能为空。");
    if (main.m_Meta.m_strName.IsEmpty())
        return Fail(failure, CreatorCheckPlace::BusinessTables, L"主表元数据不能为空。");
    if (main.m_vecKeyFields.empty())
        return Fail(failure, CreatorCheckPlace::BusinessTables, L"主表主键字段不能为空。");
    for (size_t index = 0; index < form.m_vecVariables.size(); ++index) {
        if (const wchar_t* problem = VariableProblem(form.m_vecVariables, index))
            return Fail(failure, CreatorCheckPlace::Variables, problem);
    }
    // A form without detail tables passes, but a detail table without keys fails as Empty.
    for (const DevicesForm::CTableDetail& detail : form.m_vecDetailTables) {
        if (const wchar_t* problem = DetailProblemText(FindKeyListProblem(detail.m_vecKeyFields)))
            return Fail(failure, CreatorCheckPlace::DetailTables, problem);
    }
    return true;
}

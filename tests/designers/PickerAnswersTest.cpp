// The object picker answers alike in the reference host and in every test
// host of the designers: the chosen object's id, its display name and its
// kind text, each in its own output. A designer that tells a code table from
// a search picker, or keeps an id and shows a name, meets the same answers
// in its tests as under loomer-host.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/HostCallbacks.h"
#include "host/PickObjectDialog.h"
#include "platform/testing/ModalDriver.h"
#include "tests/designers/module/DesignerHost.h"
#include "tests/designers/picklists/PickListHost.h"
#include "tests/designers/workflow/WfCreatorHost.h"
#include "tests/designers/workflow/WfTaskHost.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

struct PickCase {
    int mask;
    const wchar_t* id;
    const wchar_t* name; // as the example repository's index names it
    const wchar_t* kindText;
};

// Objects of the example repository, one of each kind the designers pick.
const PickCase kCases[] = {
    {PickTableMetadata, L"qvd_orders", L"销售订单", L"qvd"},
    {PickCodeTable | PickEasySearch, L"qvct_orders", L"订单号", L"qvct"},
    {PickCodeTable | PickEasySearch, L"qves_customers", L"选择客户", L"qves"},
    {PickForm, L"qvm_orders", L"销售订单", L"qvm"},
    {PickWorkflow, L"qvwr_order_approval", L"订单审批内容", L"qvwr"},
    {PickDataView, L"bdv_order_totals", L"order_totals", L"bdv"},
};

struct Answer {
    bool chosen = false;
    CString id;
    CString name;
    CString extra;
};

// A picker, told which object the user chooses.
using Picker = std::function<Answer(const PickCase&)>;

Answer Ask(PickObjectProc pick, HostContext context, int mask)
{
    Answer answer;
    answer.chosen = pick(nullptr, context, mask, CString(), answer.id, answer.name, answer.extra);
    return answer;
}

// The reference host over the example repository: its own dialog, with the
// object's row chosen as a person chooses it.
Answer ReferenceHost(const PickCase& c)
{
    host::HostSession session{host::Repository(LOOMER_EXAMPLE_REPO)};
    session.connection = "demo";
    ModalDriver driver;
    driver.Expect(DialogId(host::kPickObjectDialogId), [&](DialogDriver& d) {
        d.SelectText(host::kPickObjectListId, (CString(c.id) + L"  " + c.name).GetString());
        d.Click(IDOK);
    });
    return Ask(host::PickObject, &session, c.mask);
}

Answer PickListHost(const PickCase& c)
{
    picklists_testing::HostScope scope;
    scope.host.pickId = c.id;
    scope.host.pickName = c.name;
    return Ask(picklists_testing::Pick, picklists_testing::Context(), c.mask);
}

Answer ModuleDesignerHost(const PickCase& c)
{
    module_testing::DesignerHost fake;
    fake.pickId = c.id;
    fake.pickName = c.name;
    return Ask(module_testing::DesignerHost::Pick, &fake, c.mask);
}

Answer WfCreatorHost(const PickCase& c)
{
    wfcreator_testing::FakeHost fake;
    fake.picks.emplace_back(c.id, c.name);
    wfcreator_testing::g_host = &fake;
    const Answer answer = Ask(wfcreator_testing::Pick, &fake, c.mask);
    wfcreator_testing::g_host = nullptr;
    return answer;
}

Answer WfTaskHost(const PickCase& c)
{
    wftask_testing::TaskHost fake;
    fake.pickId = c.id;
    fake.pickName = c.name;
    wftask_testing::g_host = &fake;
    const Answer answer = Ask(wftask_testing::Pick, &fake, c.mask);
    wftask_testing::g_host = nullptr;
    return answer;
}

struct NamedPicker {
    const char* name;
    Picker pick;
};

const NamedPicker kPickers[] = {
    {"reference host", ReferenceHost},
    {"pick-list designers' host", PickListHost},
    {"module designer's host", ModuleDesignerHost},
    {"workflow creator's host", WfCreatorHost},
    {"task designers' host", WfTaskHost},
};

} // namespace

TEST(PickerAnswers, EveryHostGivesIdDisplayNameAndKindTextInTheirPlaces)
{
    for (const NamedPicker& picker : kPickers) {
        for (const PickCase& c : kCases) {
            SCOPED_TRACE(std::string(picker.name) + ": " + CString(c.id).ToUtf8());
            const Answer answer = picker.pick(c);
            ASSERT_TRUE(answer.chosen);
            EXPECT_EQ(answer.id, CString(c.id));
            EXPECT_EQ(answer.name, CString(c.name));
            EXPECT_EQ(answer.extra, CString(c.kindText));
        }
    }
}

// The reference host's name lookup takes the id the picker handed out and
// gives the name the picker showed; a display name is not an id.
TEST(PickerAnswers, ReferenceHostLooksNamesUpByTheIdThePickerGave)
{
    host::HostSession session{host::Repository(LOOMER_EXAMPLE_REPO)};
    session.connection = "demo";
    for (const PickCase& c : kCases) {
        SCOPED_TRACE(CString(c.id).ToUtf8());
        CString name;
        EXPECT_TRUE(host::GetObjectName(&session, c.id, name));
        EXPECT_EQ(name, CString(c.name));
        CString none;
        EXPECT_FALSE(host::GetObjectName(&session, c.name, none));
    }
}

TEST(PickerAnswers, KindTextIsTheMarkerOfAKnownKind)
{
    EXPECT_EQ(host::PickKindText(L"qvct_orders"), CString(L"qvct"));
    EXPECT_EQ(host::PickKindText(L"qvwe_order_approval"), CString(L"qvwe"));
    EXPECT_EQ(host::PickKindText(L"orders"), CString());
    EXPECT_EQ(host::PickKindText(L"xyz_orders"), CString());
    EXPECT_EQ(host::PickKindText(L""), CString());
}

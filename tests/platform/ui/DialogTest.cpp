// Dialogs built from templates, driven offscreen through the test hooks.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/Inspect.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "tests/platform/NameDialog.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::MessageBoxRecord;
using platform::testing::ModalDriver;

namespace {

// The radio ids are 106, 107 and 113, so they are not consecutive: nothing may compute a button's
// position in the group from its id. IDC_NAME and IDC_COUNT are used again further down as button
// ids, where their being neighbours matters for a range handler.
enum : int {
    IDC_NAME = 101,
    IDC_COUNT = 102,
    IDC_ENABLED = 103,
    IDC_KIND = 104,
    IDC_ITEMS = 105,
    IDC_FIRST_RADIO = 106,
    IDC_SECOND_RADIO = 107,
    IDC_WARNING = 108,
    IDC_THROW = 109,
    IDC_NESTED = 110,
    IDC_POST = 111,
    IDC_NOTES = 112,
    IDC_THIRD_RADIO = 113,
};

// Message numbers from WM_USER upwards are free for private use by a window class, so this one
// does not collide with system messages.
const UINT WM_SAMPLE_POSTED = WM_USER + 1;
const DialogId kSampleDialog(9001);
const DialogId kInnerDialog(9002);

// Control order carries meaning here. The radio group starts at the first radio's WS_GROUP and
// runs until the next control with that style, which is the warning label, so a radio added after
// that label would fall outside the group. ES_WANTRETURN on the notes field keeps Enter in the
// edit instead of passing it to the default button.
const DialogTemplate kSampleTemplate{
    kSampleDialog,
    L"样例",
    300,
    200,
    DialogKind::Popup,
    {
        {ControlClass::Static, IDC_STATIC, L"名称:", {7, 9, 40, 8}},
        {ControlClass::Edit, IDC_NAME, L"", {50, 7, 100, 14}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Edit, IDC_COUNT, L"", {50, 25, 100, 14}, ES_AUTOHSCROLL | WS_TABSTOP},
        {ControlClass::Button, IDC_ENABLED, L"启用", {50, 43, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
        {ControlClass::ComboBox, IDC_KIND, L"", {50, 57, 100, 80}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {ControlClass::ListBox, IDC_ITEMS, L"", {160, 7, 60, 60}, LBS_NOTIFY | WS_TABSTOP},
        {ControlClass::Button, IDC_FIRST_RADIO, L"甲", {50, 75, 30, 10}, BS_AUTORADIOBUTTON | WS_GROUP},
        {ControlClass::Button, IDC_SECOND_RADIO, L"乙", {85, 75, 30, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Button, IDC_THIRD_RADIO, L"丙", {120, 75, 30, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Static, IDC_WARNING, L"注意", {7, 90, 100, 8}, WS_GROUP},
        {ControlClass::Button, IDC_THROW, L"出错", {7, 105, 40, 14}},
        {ControlClass::Button, IDC_NESTED, L"嵌套", {50, 105, 40, 14}},
        {ControlClass::Button, IDC_POST, L"投递", {93, 105, 40, 14}},
        {ControlClass::Edit, IDC_NOTES, L"", {7, 122, 200, 40}, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL},
        {ControlClass::Button, IDOK, L"确定", {190, 180, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {ControlClass::Button, IDCANCEL, L"取消", {243, 180, 50, 14}, WS_TABSTOP},
    }};
// Namespace-scope objects in one file are constructed in order of definition, so the template has
// to stand above its registration. DoModal looks the template up by id and returns -1 for an id
// without one.
const DialogTemplateRegistration kSampleRegistration(kSampleTemplate);

// Several dialog classes below run on this one template. It carries an edit under IDC_NAME, which
// the scripts read and fill.
const DialogTemplate kInnerTemplate = loomer::testing::NameDialogTemplate(kInnerDialog, L"内层", IDC_NAME);
const DialogTemplateRegistration kInnerRegistration(kInnerTemplate);

// A class of its own lets a script be matched by C++ type with ExpectClass instead of by dialog
// id.
class CDlgInner : public loomer::testing::CDlgName {
public:
    CDlgInner(CWnd* parent) : CDlgName(kInnerDialog, IDC_NAME, parent) {}
};

// The dialog under test in most cases. Scripts drive its controls, while the tests read the public
// fields: exchanged values after DoModal, counters and events while it runs. The flags let a test
// change how the handlers behave without deriving a class.
class CDlgSample : public CDialogEx {
public:
    CDlgSample() : CDialogEx(kSampleDialog) {}

    // Exchanged values
    CString m_name = L"初始";
    int m_count = 7;
    int m_enabled = 0;
    // Minus one stands for no selection, for the list index below as well. The radio value counts
    // from zero within its group.
    int m_kind = -1;
    int m_radio = 0;
    int m_item = -1;
    // Gets its window from DDX_Control during the first exchange and has none before the dialog
    // runs or after it ends.
    CComboBox m_kindBox;

    // What the handlers saw
    std::vector<std::string> events;
    int nameChanges = 0;
    int kindChanges = 0;
    int itemChanges = 0;
    int countLeaves = 0;
    int cancels = 0;
    int closes = 0;
    int timerFires = 0;
    // When false, OnCancel only counts and the dialog stays open, so a test must set it back
    // before the dialog can be cancelled.
    bool endOnCancel = true;
    bool endOnClose = true;
    // When false, a timer is killed at its first tick, which makes the start-up timer a one-shot.
    bool keepTimer = false;
    CString innerName;
    int innerResult = 0;
    int boxResult = 0;
    // A copy, since the MSG passed to PreTranslateMessage belongs to the message loop. Each new
    // message overwrites it.
    MSG lastTranslated;
    bool consumeRightClicks = false;
    bool consumeCtrlA = false;
    int ctrlAs = 0;

protected:
    // Runs in both directions: it loads the controls from the fields at start-up and writes the
    // fields back on OK. The combo box is attached first so that m_kindBox is usable as soon as
    // the first exchange is over.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_KIND, m_kindBox);
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Text(dx, IDC_COUNT, m_count);
        DDX_Check(dx, IDC_ENABLED, m_enabled);
        DDX_CBIndex(dx, IDC_KIND, m_kind);
        DDX_Radio(dx, IDC_FIRST_RADIO, m_radio);
        DDX_LBIndex(dx, IDC_ITEMS, m_item);
    }

    BOOL OnInitDialog() override
    {
        // Must come first: the base runs the initial exchange, which attaches m_kindBox. Without
        // it the AddString calls below would have no window to work on.
        CDialogEx::OnInitDialog();
        const wchar_t* kinds[] = {L"Alpha", L"Beta", L"Gamma"};
        // Item data is 100, 101 and 102, set at the index AddString returns, so each value stays
        // with its text even if the box were to sort its entries.
        for (int i = 0; i < 3; ++i)
            m_kindBox.SetItemData(m_kindBox.AddString(kinds[i]), static_cast<DWORD_PTR>(100 + i));
        // The cast relies on the template declaring IDC_ITEMS as a list box. A derived dialog may
        // have attached its own CListBox subclass by now, which fits the cast too.
        auto* items = static_cast<CListBox*>(GetDlgItem(IDC_ITEMS));
        items->AddString(L"一");
        items->AddString(L"二");
        // The first tick is due after 10 ms, and the timer tests count on it arriving before the
        // script starts.
        SetTimer(1, 10);
        return TRUE;
    }

    // Reached from the Cancel button, from Escape and from the base class's close handling.
    void OnCancel() override
    {
        ++cancels;
        if (endOnCancel)
            CDialogEx::OnCancel();
    }

    // The base handler turns a close into Cancel, so with both flags true one close raises closes
    // and cancels by one each.
    afx_msg void OnClose()
    {
        ++closes;
        if (endOnClose)
            CDialogEx::OnClose();
    }

    // Serves whatever timer id arrives, so timerFires also counts timers that a test sets itself.
    afx_msg void OnTimer(UINT_PTR id)
    {
        if (!keepTimer)
            KillTimer(id);
        ++timerFires;
    }

    afx_msg void OnNameChanged() { ++nameChanges; }
    afx_msg void OnKindChanged() { ++kindChanges; }
    afx_msg void OnItemChanged() { ++itemChanges; }
    afx_msg void OnCountLeft() { ++countLeaves; }
    // The exception leaves the handler on purpose: the framework is expected to catch it, show its
    // text in a box and keep the dialog running.
    afx_msg void OnThrow() { throw std::runtime_error("处理失败"); }

    // Both calls block, so the results are in place when the click that led here returns. The
    // inner name is read only after DoModal, because the inner dialog writes its field back on OK.
    afx_msg void OnNested()
    {
        CDlgInner inner(this);
        inner.m_name = L"内";
        innerResult = static_cast<int>(inner.DoModal());
        innerName = inner.m_name;
        boxResult = MessageBox(L"继续吗？", L"样例", MB_YESNO | MB_ICONQUESTION);
    }

    // The box processes waiting messages while it is up, so OnPosted runs between the last two
    // events although this handler has not returned.
    afx_msg void OnPost()
    {
        events.push_back("handler begins");
        PostMessage(WM_SAMPLE_POSTED, 5, 6);
        events.push_back("handler posted");
        MessageBox(L"已投递", nullptr, MB_OK);
        events.push_back("handler ends");
    }

    // Writes both parameters into the event text, so a post of 5 and 6 is logged as "posted 5,6"
    // and can be told apart from other sends.
    afx_msg LRESULT OnPosted(WPARAM wParam, LPARAM lParam)
    {
        events.push_back("posted " + std::to_string(wParam) + "," + std::to_string(lParam));
        return 0;
    }

    // Called for each control about to be painted. Only the warning label gets a new text colour,
    // set on the device context it is given; the null return supplies no background brush.
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind)
    {
        if (control->GetDlgCtrlID() == IDC_WARNING)
            dc->SetTextColor(RGB(255, 0, 0));
        (void)kind;
        return nullptr;
    }

    BOOL PreTranslateMessage(MSG* msg) override
    {
        // Stored before the checks below, so a message that is then consumed is still recorded.
        lastTranslated = *msg;
        // The high bit of GetKeyState marks a key held down, which makes the result negative. The
        // wParam is a virtual key code, so 'A' matches whether or not Shift is down.
        if (msg->message == WM_KEYDOWN && msg->wParam == 'A' && GetKeyState(VK_CONTROL) < 0) {
            ++ctrlAs;
            if (consumeCtrlA)
                return TRUE;
        }
        // Returning TRUE stops the message here. Only the button-down is held back; the matching
        // button-up still goes through.
        if (msg->message == WM_RBUTTONDOWN && consumeRightClicks)
            return TRUE;
        return CDialogEx::PreTranslateMessage(msg);
    }

    DECLARE_MESSAGE_MAP()
};

// OnInitDialog, OnCancel and DoDataExchange are virtual overrides and need no entry. The ON_WM
// lines name no handler because those macros bind to fixed method names.
BEGIN_MESSAGE_MAP(CDlgSample, CDialogEx)
ON_EN_CHANGE(IDC_NAME, &CDlgSample::OnNameChanged)
ON_EN_KILLFOCUS(IDC_COUNT, &CDlgSample::OnCountLeft)
ON_CBN_SELCHANGE(IDC_KIND, &CDlgSample::OnKindChanged)
ON_LBN_SELCHANGE(IDC_ITEMS, &CDlgSample::OnItemChanged)
ON_BN_CLICKED(IDC_THROW, &CDlgSample::OnThrow)
ON_BN_CLICKED(IDC_NESTED, &CDlgSample::OnNested)
ON_BN_CLICKED(IDC_POST, &CDlgSample::OnPost)
ON_MESSAGE(WM_SAMPLE_POSTED, &CDlgSample::OnPosted)
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// Collects the hooks' failures instead of failing the test, for the tests
// that check the failures themselves.
class CollectFailures {
public:
    // The reporter holds a pointer to this object, so it must stay in place until the destructor
    // swaps the reporter out.
    CollectFailures()
    {
        platform::testing::SetFailureReporter([this](const std::string& message) { messages.push_back(message); });
    }
    // Installs a reporter that fails the running test, rather than putting back whatever was set
    // before.
    ~CollectFailures()
    {
        platform::testing::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    }
    bool Mentions(const std::string& text) const
    {
        for (const std::string& message : messages) {
            if (message.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> messages;
};

// The script is only stored by Expect and runs later, inside DoModal, once the dialog is up. It
// works on controls alone, so the fields asserted at the end prove the exchange on OK.
TEST(DialogTest, DrivenEndToEndExchangesTypedValues)
{
    CDlgSample dialog;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), L"样例");
        EXPECT_EQ(d.Text(IDC_NAME), L"初始");
        EXPECT_EQ(d.Text(IDC_COUNT), L"7");
        d.SetText(IDC_NAME, L"订单");
        d.SetText(IDC_COUNT, L"42");
        d.SetCheck(IDC_ENABLED, true);
        d.SelectText(IDC_KIND, L"Beta");
        d.Click(IDC_THIRD_RADIO);
        d.Select(IDC_ITEMS, 1);
        d.Click(IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_name, L"订单");
    EXPECT_EQ(dialog.m_count, 42);
    EXPECT_EQ(dialog.m_enabled, 1);
    // Beta was added second, so its index is 1; its item data of 101 plays no part in the
    // exchange.
    EXPECT_EQ(dialog.m_kind, 1);
    // The third radio has position 2 in its group, although its id is 7 above the first one's.
    EXPECT_EQ(dialog.m_radio, 2);
    EXPECT_EQ(dialog.m_item, 1);
    // Only a lower bound, so the test does not depend on how many change notifications one SetText
    // causes.
    EXPECT_GT(dialog.nameChanges, 0);
    EXPECT_EQ(dialog.kindChanges, 1);
    EXPECT_EQ(dialog.itemChanges, 1);
    EXPECT_EQ(dialog.countLeaves, 1);
    // The window is gone after the run; the attached member forgot it.
    EXPECT_FALSE(dialog.GetSafeHwnd());
    EXPECT_FALSE(dialog.m_kindBox.GetSafeHwnd());
}

TEST(DialogTest, NonIntegerIsRefusedAndDialogStaysOpen)
{
    CDlgSample dialog;
    ModalDriver driver;
    MessageBoxHook boxes;
    // The refusal is shown in a message box, which has to be answered or the first OK click would
    // report a failure.
    boxes.Expect(L"请输入一个整数。", IDOK);
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.SetText(IDC_COUNT, L"4x");
        d.Click(IDOK);
        EXPECT_TRUE(d.IsVisible(IDOK));
        // The refused field gets the focus back, so the user can correct it at once.
        EXPECT_TRUE(platform::testing::HasFocus(*d.Item(IDC_COUNT)));
        // Blanks around the number and a minus sign are accepted, so this text yields -3 and the
        // second OK ends the dialog.
        d.SetText(IDC_COUNT, L" -3 ");
        d.Click(IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_count, -3);
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONEXCLAMATION));
}

TEST(DialogTest, EscapeAndCloseBoxReachTheirOwnHandlers)
{
    CDlgSample dialog;
    dialog.endOnCancel = false;
    dialog.endOnClose = false;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.Focus(IDC_NAME);
        d.PressKey(VK_ESCAPE);
        EXPECT_EQ(dialog.cancels, 1);
        EXPECT_EQ(dialog.closes, 0);
        d.Close();
        EXPECT_EQ(dialog.closes, 1);
        EXPECT_EQ(dialog.cancels, 1);
        EXPECT_TRUE(d.IsVisible(IDOK));
        // The default close handling is Cancel.
        dialog.endOnClose = true;
        dialog.endOnCancel = true;
        // With both flags on again, this close runs through OnClose into OnCancel: closes goes
        // from 1 to 2 and cancels from 1 to 2, and the dialog ends with IDCANCEL.
        d.Close();
    });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.closes, 2);
    EXPECT_EQ(dialog.cancels, 2);
}

TEST(DialogTest, EnterClicksTheDefaultButtonUnlessTheEditWantsReturn)
{
    CDlgSample dialog;
    ModalDriver driver;
    MessageBoxHook boxes;
    // Answers the box that OnPost opens when Enter presses its button below.
    boxes.Answer(IDOK);
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.SetText(IDC_NOTES, L"a\r\nb");
        d.Focus(IDC_NOTES);
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(d.IsVisible(IDOK));
        // The line break lands at the end of the text and the dialog stays open, so Enter was
        // taken by the edit.
        EXPECT_EQ(d.Text(IDC_NOTES), L"a\r\nb\r\n");
        // A focused push button takes Enter itself.
        d.Focus(IDC_POST);
        d.PressKey(VK_RETURN);
        EXPECT_EQ(dialog.events.back(), "handler ends");
        d.Focus(IDC_NAME);
        // A single-line edit does not want Enter, so the key goes to the default button and ends
        // the dialog with IDOK.
        d.PressKey(VK_RETURN);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(DialogTest, ThrowingHandlerShowsItsMessageAndDialogStaysOpen)
{
    CDlgSample dialog;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"处理失败", IDOK);
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.Click(IDC_THROW);
        EXPECT_TRUE(d.IsVisible(IDC_THROW));
        d.Click(IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
    EXPECT_EQ(boxes.Last().owner, &dialog);
}

TEST(DialogTest, HandlerOpensNestedDialogAndMessageBox)
{
    CDlgSample dialog;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(L"继续吗？", IDYES);
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        // This click returns only after the inner dialog and the box are both done, so the second
        // script runs in the middle of this one.
        d.Click(IDC_NESTED);
        EXPECT_EQ(dialog.innerResult, IDOK);
        EXPECT_EQ(dialog.innerName, L"内层文本");
        EXPECT_EQ(dialog.boxResult, IDYES);
        d.Click(IDCANCEL);
    });
    driver.ExpectClass<CDlgInner>([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NAME), L"内");
        d.SetText(IDC_NAME, L"内层文本");
        d.Click(IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Last().caption, L"样例");
    EXPECT_EQ(boxes.Last().Buttons(), static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(boxes.Last().owner, &dialog);
}

TEST(DialogTest, PostedMessageArrivesAfterTheHandlerEvenDuringABox)
{
    CDlgSample dialog;
    ModalDriver driver;
    MessageBoxHook boxes;
    std::vector<std::string> atBox;
    // Runs while the box is up and copies the events at that moment. The copy holds three entries,
    // and "handler ends" follows only once the answer has been returned.
    boxes.Answer([&](const MessageBoxRecord&) {
        atBox = dialog.events;
        return IDOK;
    });
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.Click(IDC_POST);
        d.Click(IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> expectedAtBox{"handler begins", "handler posted", "posted 5,6"};
    EXPECT_EQ(atBox, expectedAtBox);
    std::vector<std::string> expected{"handler begins", "handler posted", "posted 5,6", "handler ends"};
    EXPECT_EQ(dialog.events, expected);
}

TEST(DialogTest, SentMessageRunsAtOnceAndPostedOneWaits)
{
    CDlgSample dialog;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        // Posted first but handled second: SendMessage calls the handler directly, while the
        // posted message waits in the queue until ProcessEvents.
        dialog.PostMessage(WM_SAMPLE_POSTED, 1, 2);
        dialog.SendMessage(WM_SAMPLE_POSTED, 3, 4);
        EXPECT_EQ(dialog.events, std::vector<std::string>{"posted 3,4"});
        d.ProcessEvents();
        EXPECT_EQ(dialog.events, (std::vector<std::string>{"posted 3,4", "posted 1,2"}));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(DialogTest, OneShotTimerFiresOnceBeforeTheScript)
{
    CDlgSample dialog;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        EXPECT_EQ(dialog.timerFires, 1);
        // Several rounds give a timer that was not killed the chance to tick again.
        for (int i = 0; i < 5; ++i)
            d.ProcessEvents();
        EXPECT_EQ(dialog.timerFires, 1);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.timerFires, 1);
}

TEST(DialogTest, ADialogEndedBeforeTheWaitingEventsAreLetInStopsAtOnce)
{
    CDlgSample dialog;
    ModalDriver driver;
    // The driver lets the waiting events in once the script is done.
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        // Only this timer would wake a loop that missed its stop.
        dialog.SetTimer(2, 3000);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The one tick is the start-up timer's. A loop that overlooked its stop would sleep until the
    // 3000 ms timer fired, and the count would be 2.
    EXPECT_EQ(dialog.timerFires, 1) << "the loop waited for the next timer to see its stop";
}

TEST(DialogTest, RepeatingTimerKeepsFiringUntilKilled)
{
    CDlgSample dialog;
    dialog.keepTimer = true;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.ProcessEvents();
        // One tick comes before the script and at least one more during ProcessEvents.
        EXPECT_GE(dialog.timerFires, 2);
        EXPECT_TRUE(dialog.KillTimer(1));
        // The second call finds no timer with this id any more and reports that by returning
        // false.
        EXPECT_FALSE(dialog.KillTimer(1));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(DialogTest, PreTranslateSeesKeysAndMiceWithTheirControl)
{
    CDlgSample dialog;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.SetText(IDC_NAME, L"abc");
        d.Focus(IDC_NAME);
        dialog.consumeCtrlA = true;
        d.PressKey('A', true);
        EXPECT_EQ(dialog.ctrlAs, 1);
        // The message carries the handle of the focused control, not of the dialog, although the
        // dialog's PreTranslateMessage sees it first.
        EXPECT_EQ(dialog.lastTranslated.hwnd, d.Item(IDC_NAME)->m_hWnd);
        EXPECT_EQ(CWnd::FromHandle(dialog.lastTranslated.hwnd), d.Item(IDC_NAME));
        // A consumed key does not reach the control.
        d.PressKey('X');
        // Also shows that Ctrl+A was held back: had it selected the text, X would have replaced it
        // and left "x" instead of "abcx".
        EXPECT_EQ(d.Text(IDC_NAME), L"abcx");
        dialog.consumeRightClicks = true;
        d.RightClick(IDC_ITEMS);
        // The button-up comes last in a right click and is not consumed, so it is the message on
        // record.
        EXPECT_EQ(dialog.lastTranslated.message, static_cast<UINT>(WM_RBUTTONUP));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(DialogTest, CtlColorPaintsTheWarningRed)
{
    CDlgSample dialog;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        EXPECT_EQ(platform::testing::TextColorOf(*d.Item(IDC_WARNING)), RGB(255, 0, 0));
        EXPECT_NE(platform::testing::TextColorOf(*d.Item(IDC_ENABLED)), RGB(255, 0, 0));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(DialogTest, HookFailuresNameTheDialogOrTheBox)
{
    // Declared before the drivers, which report from their destructors too; those reports must
    // still find this collector in place.
    CollectFailures failures;
    {
        // No driver expects this dialog, so the hook reports its id and cancels it.
        CDlgSample unexpected;
        EXPECT_EQ(unexpected.DoModal(), IDCANCEL);
    }
    EXPECT_TRUE(failures.Mentions("9001"));

    failures.messages.clear();
    {
        ModalDriver driver;
        // The empty script ends without closing the dialog. The hook then reports it as left open
        // and cancels it.
        driver.Expect(kSampleDialog, [](DialogDriver&) {});
        CDlgSample leftOpen;
        EXPECT_EQ(leftOpen.DoModal(), IDCANCEL);
    }
    EXPECT_TRUE(failures.Mentions("9001"));
    EXPECT_TRUE(failures.Mentions("left open"));

    failures.messages.clear();
    // A Yes/No box has no Cancel button, so an unexpected one is answered with No.
    EXPECT_EQ(MessageBox(nullptr, L"意外的消息", L"", MB_YESNO), IDNO);
    EXPECT_TRUE(failures.Mentions("意外的消息"));

    failures.messages.clear();
    {
        ModalDriver driver;
        // The dialog is not opened, so the unmet expectation is reported when the driver goes out
        // of scope. That is why the check follows the block.
        driver.Expect(kInnerDialog, [](DialogDriver&) {});
    }
    EXPECT_TRUE(failures.Mentions("9002"));
}

// No template is registered under this id, and DoModal reports that as -1 without showing
// anything.
TEST(DialogTest, MissingTemplateFailsDoModal)
{
    CDialog dialog(DialogId(9999));
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace

namespace {

const DialogId kReflectDialog(9003);
const DialogTemplate kReflectTemplate{kReflectDialog,
                                      L"反射",
                                      100,
                                      60,
                                      DialogKind::Popup,
                                      {
                                          {ControlClass::Button, IDC_NAME, L"自理", {7, 7, 40, 14}},
                                          {ControlClass::Button, IDC_COUNT, L"交父", {50, 7, 40, 14}},
                                          {ControlClass::Button, IDCANCEL, L"取消", {50, 40, 40, 14}},
                                      }};
const DialogTemplateRegistration kReflectRegistration(kReflectTemplate);

// A button that handles its own clicks.
class CSelfButton : public CButton {
public:
    int clicks = 0;

protected:
    afx_msg void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

// Reflection offers the click to the button itself before the parent. As the button handles it,
// the dialog's OnCommand is not called for it.
BEGIN_MESSAGE_MAP(CSelfButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &CSelfButton::OnClicked)
END_MESSAGE_MAP()

class CDlgReflect : public CDialogEx {
public:
    // Both buttons lie within the dialog's own click range, but only the first is attached to a
    // self-handling class. The difference between the two is what the test measures.
    CDlgReflect() : CDialogEx(kReflectDialog) {}
    CSelfButton m_self;
    std::vector<int> clicked;
    std::vector<UINT> notified;
    int commandsSeen = 0;

protected:
    // Counts each command that gets as far as the dialog, then lets the base route it through the
    // message map.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        ++commandsSeen;
        return CDialogEx::OnCommand(wParam, lParam);
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_NAME, m_self); }
    afx_msg void OnButton(UINT id) { clicked.push_back(static_cast<int>(id)); }
    // The value stored through result becomes the return value of the WM_NOTIFY send, which is how
    // the test sees that the handler ran.
    afx_msg void OnListClick(NMHDR* header, LRESULT* result)
    {
        notified.push_back(header->code);
        *result = 7;
    }
    DECLARE_MESSAGE_MAP()
};

// The range is inclusive and covers ids 101 and 102. No control with id IDC_ITEMS exists on this
// template; the entry is matched by the id and code sent with the notification.
BEGIN_MESSAGE_MAP(CDlgReflect, CDialogEx)
ON_CONTROL_RANGE(BN_CLICKED, IDC_NAME, IDC_COUNT, &CDlgReflect::OnButton)
ON_NOTIFY(NM_DBLCLK, IDC_ITEMS, &CDlgReflect::OnListClick)
END_MESSAGE_MAP()

TEST(DialogTest, ControlsMayHandleTheirOwnNotifications)
{
    CDlgReflect dialog;
    ModalDriver driver;
    driver.Expect(kReflectDialog, [&](DialogDriver& d) {
        d.Click(IDC_NAME);
        d.Click(IDC_COUNT);
        NMHDR header;
        header.idFrom = IDC_ITEMS;
        header.code = NM_DBLCLK;
        EXPECT_EQ(dialog.SendMessage(WM_NOTIFY, IDC_ITEMS, reinterpret_cast<LPARAM>(&header)), 7);
        header.code = NM_CLICK;
        // No entry matches this code, so the handler is not called and the send returns 0.
        EXPECT_EQ(dialog.SendMessage(WM_NOTIFY, IDC_ITEMS, reinterpret_cast<LPARAM>(&header)), 0);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_self.clicks, 1);
    // The button's own click never reached the dialog; the others did.
    EXPECT_EQ(dialog.commandsSeen, 2);
    // Cancel is the second command counted above, but its id lies outside the button range, so it
    // leaves no entry here.
    EXPECT_EQ(dialog.clicked, std::vector<int>{IDC_COUNT});
    EXPECT_EQ(dialog.notified, std::vector<UINT>{NM_DBLCLK});
}

TEST(DialogTest, BoxesWithoutCaptionUseTheDefaultCaption)
{
    MessageBoxHook boxes;
    // Each call queues an answer for one box, hence two calls for two boxes.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    SetDefaultMessageBoxCaption(L"系统");
    AfxMessageBox(L"一", MB_ICONINFORMATION);
    MessageBox(nullptr, L"二", L"自定", MB_OK);
    // The default caption is shared by later boxes, so it is reset before the test ends.
    SetDefaultMessageBoxCaption(nullptr);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[0].caption, L"系统");
    EXPECT_EQ(boxes.Boxes()[0].Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(boxes.Boxes()[1].caption, L"自定");
}

} // namespace

namespace {

// A dialog that ends itself from its start-up timer.
class CDlgSelfClosing : public CDialogEx {
public:
    // Borrows the inner dialog's template, since the test needs a window but none of its controls.
    CDlgSelfClosing() : CDialogEx(kInnerDialog) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        SetTimer(7, 100);
        return TRUE;
    }
    afx_msg void OnTimer(UINT_PTR id)
    {
        KillTimer(id);
        // IDABORT differs from the IDCANCEL that an unscripted dialog gets from the hook, so the
        // result shows who ended the dialog.
        EndDialog(IDABORT);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgSelfClosing, CDialogEx)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(DialogTest, DialogEndingInItsStartupTimerNeedsNoScript)
{
    CDlgSelfClosing dialog;
    // The timer is due after 100 ms and no driver is set up. The dialog must be left running until
    // then instead of being reported as unexpected.
    EXPECT_EQ(dialog.DoModal(), IDABORT);
}

} // namespace

namespace {

// A list that watches the mouse on itself.
class CWatchedList : public CListBox {
public:
    std::vector<UINT> seen;

protected:
    afx_msg void OnRButtonDown(UINT, CPoint point)
    {
        seen.push_back(WM_RBUTTONDOWN);
        EXPECT_GE(point.x, 0);
    }
    // Without the left-button flag a 0 is recorded, which makes the comparison with the expected
    // list fail.
    afx_msg void OnLButtonDblClk(UINT flags, CPoint) { seen.push_back(flags & MK_LBUTTON ? WM_LBUTTONDBLCLK : 0); }
    // Adds the key code to the message number, so one entry tells both that a key arrived and
    // which one.
    afx_msg void OnKeyDown(UINT key, UINT, UINT) { seen.push_back(WM_KEYDOWN + key); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWatchedList, CListBox)
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class CDlgWatched : public CDlgSample {
public:
    CWatchedList m_list;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // Attaches the list during the first exchange, which is over before CDlgSample fills it in
        // OnInitDialog. The base call must stay, or m_kindBox and the fields would not be
        // exchanged.
        DDX_Control(dx, IDC_ITEMS, m_list);
        CDlgSample::DoDataExchange(dx);
    }
};

TEST(DialogTest, ControlsSeeTheirOwnMouseAndKeys)
{
    CDlgWatched dialog;
    ModalDriver driver;
    driver.Expect(kSampleDialog, [&](DialogDriver& d) {
        d.RightClick(IDC_ITEMS);
        d.DoubleClick(IDC_ITEMS);
        d.Focus(IDC_ITEMS);
        d.PressKey(VK_DOWN);
        // A message the dialog consumes never reaches the control.
        dialog.consumeRightClicks = true;
        d.RightClick(IDC_ITEMS);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    // Three entries for four actions: the second right click is stopped in the dialog's
    // PreTranslateMessage before the list can see it.
    std::vector<UINT> expected{WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_KEYDOWN + VK_DOWN};
    EXPECT_EQ(dialog.m_list.seen, expected);
}

} // namespace

namespace {

class CDlgFailingInit : public CDlgInner {
public:
    CDlgFailingInit() : CDlgInner(nullptr) {}

protected:
    BOOL OnInitDialog() override
    {
        // The base runs first and loads the edit from m_name, so the text is already on screen
        // when the exception is thrown.
        CDlgInner::OnInitDialog();
        throw std::out_of_range("invalid vector<T> subscript");
    }
};

// The exception's text is shown in an error box, and the dialog then goes on to its script as
// usual, with its controls loaded and OK working.
TEST(DialogTest, FailingInitialisationIsShownAndTheDialogStillRuns)
{
    CDlgFailingInit dialog;
    dialog.m_name = L"值";
    MessageBoxHook boxes;
    boxes.Expect(L"invalid vector<T> subscript", IDOK);
    ModalDriver driver;
    driver.Expect(kInnerDialog, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NAME), L"值");
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
}

} // namespace

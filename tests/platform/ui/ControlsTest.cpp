// The basic controls, pages and the common-dialog hooks.

#include <gtest/gtest.h>

#include <cwctype>

#include <climits>
#include <memory>

#include "platform/Afx.h"
#include "platform/testing/BrowserHook.h"
#include "platform/testing/ClockHook.h"
#include "platform/testing/ColorDialogHook.h"
#include "platform/testing/FileDialogHook.h"
#include "platform/testing/Inspect.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/EditText.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// Runs the basic controls inside a real modal dialog and checks what a program and a user would
// each see. Most tests build the dialog object and hand a script to the runner, which queues it on
// a modal driver, enters DoModal and cancels the dialog when the script is done, so the checks run
// while the windows exist. The message map feeds counters in the dialog, which tell a user's
// choice from a change made by the program. The tests of long text apply each edit to a plain
// string too and compare the box with it. The file, colour, browser and clock tests need no dialog
// and answer through hooks.
enum : int {
    IDC_KIND = 201,
    IDC_SORTED = 202,
    IDC_ITEMS = 203,
    IDC_CHECKS = 204,
    IDC_DIGITS = 205,
    IDC_READONLY = 206,
    IDC_TEXT = 207,
    IDC_CUE = 208,
    IDC_HELP = 209,
    IDC_CHECK = 210,
    IDC_RADIO1 = 211,
    IDC_RADIO2 = 212,
    IDC_GROUP = 213,
    IDC_FRAME = 214,
    IDC_PAGE_NAME = 301,
};

const DialogId kControlsDialog(9101);
const DialogId kPageDialog(9102);

// Rectangles are left, top, width and height in dialog units, so the frame's {7, 150, 200, 40}
// ends at 207, 190. Several tests rest on the styles here: WS_GROUP on the first radio and again
// on the frame bounds the radio group, and only the second combo box sorts.
const DialogTemplate kControlsTemplate{
    kControlsDialog,
    L"控件",
    300,
    220,
    DialogKind::Popup,
    {
        {ControlClass::ComboBox, IDC_KIND, L"", {7, 7, 100, 80}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {ControlClass::ComboBox, IDC_SORTED, L"", {7, 25, 100, 80}, CBS_DROPDOWNLIST | CBS_SORT},
        {ControlClass::ListBox, IDC_ITEMS, L"", {120, 7, 60, 50}, LBS_NOTIFY},
        {ControlClass::ListBox, IDC_CHECKS, L"", {190, 7, 60, 50}, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS},
        {ControlClass::Edit, IDC_DIGITS, L"", {7, 45, 100, 14}, ES_NUMBER},
        {ControlClass::Edit, IDC_READONLY, L"只读", {7, 63, 100, 14}, ES_READONLY},
        {ControlClass::Edit,
         IDC_TEXT,
         L"",
         {7, 81, 150, 40},
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL},
        {ControlClass::Edit, IDC_CUE, L"", {7, 125, 100, 14}, ES_AUTOHSCROLL},
        {ControlClass::Button, IDC_HELP, L"", {110, 125, 10, 10}, BS_FLAT},
        {ControlClass::Button, IDC_GROUP, L"分组", {160, 60, 120, 60}, BS_GROUPBOX},
        {ControlClass::Button, IDC_CHECK, L"勾选", {170, 75, 60, 10}, BS_AUTOCHECKBOX},
        {ControlClass::Button, IDC_RADIO1, L"一", {170, 90, 30, 10}, BS_AUTORADIOBUTTON | WS_GROUP},
        {ControlClass::Button, IDC_RADIO2, L"二", {205, 90, 30, 10}, BS_AUTORADIOBUTTON},
        {ControlClass::Static, IDC_FRAME, L"", {7, 150, 200, 40}, WS_HIDDEN | WS_GROUP},
        {ControlClass::Button, IDOK, L"确定", {190, 200, 50, 14}, BS_DEFPUSHBUTTON},
        {ControlClass::Button, IDCANCEL, L"取消", {243, 200, 50, 14}},
    }};
// Registered while statics are built, before the tests run. It must stay below the template it
// takes, since objects in one file are built in the order they are written.
const DialogTemplateRegistration kControlsRegistration(kControlsTemplate);

// A child kind, made inside the controls dialog by its OnInitDialog rather than run by itself.
const DialogTemplate kPageTemplate{kPageDialog,
                                   L"",
                                   100,
                                   40,
                                   DialogKind::Child,
                                   {
                                       {ControlClass::Edit, IDC_PAGE_NAME, L"", {5, 5, 80, 14}, ES_AUTOHSCROLL},
                                   }};
const DialogTemplateRegistration kPageRegistration(kPageTemplate);

// An edit that paints a grey cue over itself while empty.
class CCueEdit : public CEdit {
public:
    // Counts calls of the hook, including those that draw no cue.
    int paints = 0;
    CRect lastClient;

protected:
    // The derived class draws on top of what the box shows, using the client rectangle it is
    // handed. The cue gives way as soon as there is text or the box has the focus.
    void OnDrawOverlay(CDC* dc, const CRect& client) override
    {
        // Recorded before the early return, so a test can tell that the hook ran even when there
        // was nothing to draw.
        ++paints;
        lastClient = client;
        if (GetWindowTextLength() > 0 || HasFocus())
            return;
        dc->SetTextColor(RGB(128, 128, 128));
        dc->DrawText(L"请输入", client, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
};

class CPage : public CDialogEx {
public:
    CPage() : CDialogEx(kPageDialog) {}
    int sizes = 0;
    int lastWidth = 0;

protected:
    // The base class handles the size first, then the new client width is kept. MoveWindow to a
    // width of 150 must leave 150 in lastWidth.
    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        CDialogEx::OnSize(type, cx, cy);
        ++sizes;
        lastWidth = cx;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPage, CDialogEx)
ON_WM_SIZE()
END_MESSAGE_MAP()

class CDlgControls : public CDialogEx {
public:
    CDlgControls() : CDialogEx(kControlsDialog) {}

    // The control members are bound to their windows by DoDataExchange, so they are of use to a
    // script only once the dialog has been initialised.
    CComboBox m_kind;
    CListBox m_items;
    CCheckListBox m_checks;
    CCueEdit m_cue;
    CFlatIconButton m_help;
    // UpdateData(FALSE) uses this text to pick an entry by its beginning; UpdateData(TRUE)
    // replaces it with the full text of the chosen entry.
    CString m_kindText;
    // These counters rise only in the notification handlers, so a count that stays at zero shows
    // that a change by the program sent nothing.
    int kindChanges = 0;
    int itemChanges = 0;
    int checkChanges = 0;
    int paints = 0;
    // The page object lives as long as the dialog object, but its window lasts only for the modal
    // run.
    CPage m_page;

protected:
    // Serves both directions of the exchange. The combo box must already hold its entries when
    // this runs with a text to show, or there is nothing for the text to match.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_KIND, m_kind);
        DDX_Control(dx, IDC_ITEMS, m_items);
        DDX_Control(dx, IDC_CHECKS, m_checks);
        DDX_Control(dx, IDC_CUE, m_cue);
        DDX_Control(dx, IDC_HELP, m_help);
        DDX_CBString(dx, IDC_KIND, m_kindText);
    }

    BOOL OnInitDialog() override
    {
        // The dialog's own window exists by now, so it can be the parent of the page.
        m_page.Create(kPageDialog, this);
        // The entries go in before the base class runs the first data exchange, because that
        // exchange looks for m_kindText among them. For the same reason the box is reached by its
        // id: m_kind is not bound yet.
        for (const wchar_t* text : {L"Alpha", L"Beta", L"beta two", L"Gamma"})
            static_cast<CComboBox*>(GetDlgItem(IDC_KIND))->AddString(text);
        return CDialogEx::OnInitDialog();
    }

    afx_msg void OnKindChanged() { ++kindChanges; }
    afx_msg void OnItemChanged() { ++itemChanges; }
    afx_msg void OnCheckChanged() { ++checkChanges; }
    // Counts after drawing, so a raised count means that the handler ran to its end.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 4, 4, RGB(1, 2, 3));
        ++paints;
    }

    DECLARE_MESSAGE_MAP()
};

// Without these entries the counters would stay at zero whatever the user did, and the checks for
// silence would prove nothing.
BEGIN_MESSAGE_MAP(CDlgControls, CDialogEx)
ON_CBN_SELCHANGE(IDC_KIND, &CDlgControls::OnKindChanged)
ON_LBN_SELCHANGE(IDC_ITEMS, &CDlgControls::OnItemChanged)
ON_CLBN_CHKCHANGE(IDC_CHECKS, &CDlgControls::OnCheckChanged)
ON_WM_PAINT()
END_MESSAGE_MAP()

// Runs `script` inside a modal run of the controls dialog.
void RunControls(CDlgControls& dialog, std::function<void(DialogDriver&)> script)
{
    // The expectation has to be queued before DoModal, which does not return until the dialog
    // closes. The captures by reference hold because both the driver and the script outlive that
    // call.
    ModalDriver driver;
    driver.Expect(kControlsDialog, [&](DialogDriver& d) {
        script(d);
        // Ends the modal run, so a script must leave the dialog open. A failed ASSERT returns from
        // the script alone, and this click still follows.
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ControlsTest, ComboFindsByPrefixIgnoringCaseAndKeepsItemData)
{
    CDlgControls dialog;
    // Set before the dialog runs, so the first exchange uses it. Both "Beta" at 1 and "beta two"
    // at 2 begin with it when case is ignored, and the lower index wins.
    dialog.m_kindText = L"BE";
    RunControls(dialog, [&](DialogDriver&) {
        CComboBox& kind = dialog.m_kind;
        // DDX_CBString chose the first entry that begins with the text.
        EXPECT_EQ(kind.GetCurSel(), 1);
        EXPECT_EQ(kind.GetWindowText(), L"Beta");
        dialog.m_kindText = L"nothing like it";
        // A text that begins no entry leaves the selection where it was, at 1.
        dialog.UpdateData(FALSE);
        EXPECT_EQ(kind.GetCurSel(), 1);
        dialog.m_kindText = L"";
        dialog.UpdateData(FALSE);
        EXPECT_EQ(kind.GetCurSel(), 0);
        // The other direction: the member now takes the whole text of the selected entry, not the
        // part that was searched for.
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_kindText, L"Alpha");
        kind.SetCurSel(1);
        // A search starts at the entry after startAfter and wraps round, coming to startAfter
        // itself last. From 1, "beta" as a prefix finds "beta two" at 2, while the exact search
        // passes 2, 3 and 0 and ends at 1. A start beyond the list, such as 99, searches from the
        // top.
        struct Case {
            int startAfter;
            const wchar_t* text;
            int prefix;
            int exact;
        } cases[] = {
            {-1, L"beta", 1, 1},        {1, L"beta", 2, 1},      {2, L"BETA", 1, 1},   {-1, L"g", 3, CB_ERR},
            {-1, L"x", CB_ERR, CB_ERR}, {-1, L"beta two", 2, 2}, {99, L"alpha", 0, 0},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(kind.FindString(c.startAfter, c.text), c.prefix) << CString(c.text).ToUtf8() << c.startAfter;
            EXPECT_EQ(kind.FindStringExact(c.startAfter, c.text), c.exact) << CString(c.text).ToUtf8();
        }
        int value = 5;
        kind.SetItemData(0, 42);
        // The box hands back this same address, so the variable must live as long as the entry's
        // data is read.
        kind.SetItemDataPtr(1, &value);
        kind.SetItemDataText(2, L"nick");
        EXPECT_EQ(kind.GetItemData(0), 42u);
        EXPECT_EQ(kind.GetItemDataPtr(1), &value);
        EXPECT_EQ(kind.GetItemDataText(2), L"nick");
        // An index out of range is answered with CB_ERR widened to the unsigned data type, so it
        // can't be told from an entry whose data is that very value.
        EXPECT_EQ(kind.GetItemData(9), static_cast<DWORD_PTR>(CB_ERR));

        // Clearing the selection returns CB_ERR although it succeeds; the check that follows is
        // what shows that it worked.
        EXPECT_EQ(kind.SetCurSel(-1), CB_ERR);
        EXPECT_EQ(kind.GetCurSel(), -1);
        EXPECT_EQ(kind.GetWindowText(), L"");
        // Inserting at the front moves the others down, and data moves with its entry: the 42 set
        // on "Alpha" at 0 is found at 1.
        EXPECT_EQ(kind.InsertString(0, L"Zero"), 0);
        EXPECT_EQ(kind.GetLBText(1), L"Alpha");
        EXPECT_EQ(kind.GetItemData(1), 42u);
        // The result is the number of entries left, here 5 - 1 = 4, and not the index removed. A
        // bad index gives CB_ERR and leaves the list as it is.
        EXPECT_EQ(kind.DeleteString(0), 4);
        EXPECT_EQ(kind.DeleteString(9), CB_ERR);
        // The program's own selections send no notification.
        EXPECT_EQ(dialog.kindChanges, 0);

        kind.ShowDropDown(TRUE);
        EXPECT_TRUE(kind.GetDroppedState());
        kind.ShowDropDown(FALSE);
        EXPECT_FALSE(kind.GetDroppedState());

        // This box has no bound member, so it is reached by its id.
        auto* sorted = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SORTED));
        sorted->AddString(L"b");
        sorted->AddString(L"c");
        // AddString returns where the entry landed: "A" sorts ahead of "b" and "c", so it gets 0
        // although it was added last.
        EXPECT_EQ(sorted->AddString(L"A"), 0);

        // Many entries at once: appended in order with their data texts, the
        // selection left where it was; a sorted box puts each in its place.
        kind.SetCurSel(1);
        // The list of data texts may be shorter than the list of entries. With four entries
        // present the new ones take 4 and 5; "d" goes to the first and the second is left with
        // data 0.
        kind.AddStrings({L"Delta", L"Epsilon"}, {L"d"});
        EXPECT_EQ(kind.GetCount(), 6);
        EXPECT_EQ(kind.GetLBText(4), L"Delta");
        EXPECT_EQ(kind.GetItemDataText(4), L"d");
        EXPECT_EQ(kind.GetLBText(5), L"Epsilon");
        EXPECT_EQ(kind.GetItemDataText(5), L"");
        EXPECT_EQ(kind.GetItemData(5), 0u);
        EXPECT_EQ(kind.GetCurSel(), 1);
        // The order becomes A, b, bb, c, d, so "bb" is at 2 and "d" at 4, each with the data text
        // it came with.
        sorted->AddStrings({L"d", L"bb"}, {L"dd", L"bbb"});
        EXPECT_EQ(sorted->FindStringExact(-1, L"bb"), 2);
        EXPECT_EQ(sorted->GetItemDataText(2), L"bbb");
        EXPECT_EQ(sorted->GetItemDataText(4), L"dd");

        // Deferred entries ask the source when first read, at their index
        // then; a sorted box asks for each at once to place it.
        int asked = 0;
        // Writes the index into both texts, so the checks can see which index was asked for, and
        // counts its calls, so they can see when.
        const auto source = [&](int index, CString& text, CString& dataText) {
            ++asked;
            text.Format(L"e%d", index);
            dataText.Format(L"d%d", index);
        };
        kind.SetTextSource(source);
        // The count goes from 6 to 8 at once, while the source has not been called for either
        // entry.
        kind.AddDeferredStrings(2);
        EXPECT_EQ(kind.GetCount(), 8);
        EXPECT_EQ(kind.GetCurSel(), 1);
        EXPECT_EQ(asked, 0);
        // One call supplies both texts. After the data text of entry 7 is read, its own text comes
        // without a second call, so asked stays at 1.
        EXPECT_EQ(kind.GetItemDataText(7), L"d7");
        EXPECT_EQ(kind.GetLBText(7), L"e7");
        EXPECT_EQ(asked, 1);
        // The search has to know the text of entry 6 to compare it, which costs the second call.
        EXPECT_EQ(kind.FindStringExact(-1, L"e6"), 6);
        EXPECT_EQ(asked, 2);
        sorted->SetTextSource(source);
        // The sorted box holds five entries, so the new one is asked for as index 5. Its text "e5"
        // sorts after "d" and it stays at 5.
        sorted->AddDeferredStrings(1);
        EXPECT_EQ(sorted->FindStringExact(-1, L"e5"), 5);
        EXPECT_EQ(sorted->GetItemDataText(5), L"d5");

        kind.ResetContent();
        EXPECT_EQ(kind.GetCount(), 0);
        // Filling a box that was reset selects nothing, so the selection is -1 until someone
        // chooses.
        kind.AddStrings({L"one", L"two"});
        EXPECT_EQ(kind.GetCount(), 2);
        EXPECT_EQ(kind.GetCurSel(), -1);
        EXPECT_EQ(dialog.kindChanges, 0);
    });
}

// Both halves follow one pattern: change the control through its own methods and see the counter
// stay at zero, then act through the driver as a user would and see it reach one.
TEST(ControlsTest, ListAndCheckListNotifyOnlyForAPersonsChoice)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        dialog.m_items.AddString(L"一");
        dialog.m_items.AddString(L"二");
        EXPECT_EQ(dialog.m_items.SetCurSel(1), 1);
        EXPECT_EQ(dialog.itemChanges, 0);
        d.Select(IDC_ITEMS, 0);
        EXPECT_EQ(dialog.itemChanges, 1);
        EXPECT_EQ(dialog.m_items.GetCurSel(), 0);
        CString text;
        dialog.m_items.GetText(1, text);
        EXPECT_EQ(text, L"二");

        dialog.m_checks.AddString(L"读");
        dialog.m_checks.AddString(L"写");
        dialog.m_checks.SetCheck(1, BST_CHECKED);
        EXPECT_EQ(dialog.m_checks.GetCheck(0), BST_UNCHECKED);
        EXPECT_EQ(dialog.m_checks.GetCheck(1), BST_CHECKED);
        EXPECT_EQ(dialog.checkChanges, 0);
        // The driver's toggle takes the path of a user's click, so it both flips the check and
        // sends the notification.
        d.ToggleItemCheck(IDC_CHECKS, 0);
        EXPECT_EQ(dialog.checkChanges, 1);
        EXPECT_EQ(dialog.m_checks.GetCheck(0), BST_CHECKED);
        dialog.m_checks.Enable(1, FALSE);
        EXPECT_FALSE(dialog.m_checks.IsEnabled(1));
    });
}

TEST(ControlsTest, EditStylesShapeTypedText)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        // ES_NUMBER drops the letters and keeps the digits around them, so "12ab3" becomes "123"
        // instead of being refused whole.
        d.SetText(IDC_DIGITS, L"12ab3");
        EXPECT_EQ(d.Text(IDC_DIGITS), L"123");
        // Text entered through the driver counts as the user's, so the read-only box keeps the
        // text from its template.
        d.SetText(IDC_READONLY, L"改");
        EXPECT_EQ(d.Text(IDC_READONLY), L"只读");

        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        text->SetWindowText(L"a\nb\rc\r\nd");
        EXPECT_EQ(text->GetWindowText(), L"a\nb\rc\r\nd");
        // LF, CR and CR LF each end one line, so three breaks make four lines.
        EXPECT_EQ(text->GetLineCount(), 4);
        // A no-break space reads back as itself, not as a blank.
        text->SetWindowText(L"a\u00a0b\r\nc\u00a0");
        EXPECT_EQ(text->GetWindowText(), L"a\u00a0b\r\nc\u00a0");
        // Positions count the characters of the window text, each line
        // break as long as it is there; the program's text keeps its breaks.
        text->SetWindowText(L"a\nb\rc\r\nd");
        // Counting a CR LF as two places, the text is a0 LF1 b2 CR3 c4 CR5 LF6 d7, so 4 to 5
        // selects the "c".
        text->SetSel(4, 5);
        int start = 0;
        int end = 0;
        text->GetSel(start, end);
        EXPECT_EQ(start, 4);
        EXPECT_EQ(end, 5);
        text->ReplaceSel(L"X\r\nY");
        EXPECT_EQ(text->GetWindowText(), L"a\nb\rX\r\nY\r\nd");
        // After the replacement Y stands at 7 and the CR LF at 8 and 9, so the caret sits between
        // Y and its break. The LF put in there stays a break of its own before the CR LF.
        text->SetSel(8, 8);
        text->GetSel(start, end);
        EXPECT_EQ(start, 8);
        text->ReplaceSel(L"\n");
        EXPECT_EQ(text->GetWindowText(), L"a\nb\rX\r\nY\n\r\nd");
        // An end of -1 means the end of the text, and GetSel reports it as the real length.
        text->SetSel(0, -1);
        text->GetSel(start, end);
        EXPECT_EQ(end, text->GetWindowTextLength());
        // A limit stops pasted text, not the program's own.
        text->SetWindowText(L"");
        text->SetLimitText(5);
        // ReplaceSel counts as pasting: the part that fits, five characters, goes in and the rest
        // is cut off.
        text->ReplaceSel(L"abcdefgh");
        EXPECT_EQ(text->GetWindowText(), L"abcde");
        text->SetWindowText(L"1234567");
        EXPECT_EQ(text->GetWindowText(), L"1234567");

        auto* digits = static_cast<CEdit*>(dialog.GetDlgItem(IDC_DIGITS));
        // The limit and ES_NUMBER work together on what the user enters; "98765" is all digits and
        // is cut to two.
        digits->SetLimitText(2);
        d.SetText(IDC_DIGITS, L"98765");
        EXPECT_EQ(d.Text(IDC_DIGITS), L"98");
        EXPECT_TRUE(static_cast<CEdit*>(dialog.GetDlgItem(IDC_READONLY))->IsReadOnly());
    });
}

// A long text is shown with its lines grouped into a few layout blocks: a
// block a line cost seconds and tens of times the text's size for a large
// document. The lines read, count, select and edit as they did.
TEST(ControlsTest, MultiLineEditKeepsALongTextInFewBlocks)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        constexpr int kLines = 20000;
        std::wstring lines;
        for (int i = 0; i < kLines; ++i)
            lines += L"<ov:Line>" + std::to_wstring(i) + L"</ov:Line>\r\n";
        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        text->SetWindowText(CString(lines));
        // 20000 / 16 allows 1250 blocks, so on average a block must hold at least 16 lines.
        EXPECT_LE(platform::testing::TextBlockCount(*text), kLines / 16);
        EXPECT_EQ(text->GetWindowText(), CString(lines));
        // The CR LF after the last line opens one more line, hence the extra one.
        EXPECT_EQ(text->GetLineCount(), kLines + 1);

        // Select the second line's text and replace it with two lines.
        const int second = static_cast<int>(lines.find(L"<ov:Line>1<"));
        // The length of 16 is used again in the comparison string below; the two must change
        // together.
        text->SetSel(second, second + 16);
        int start = 0;
        int end = 0;
        text->GetSel(start, end);
        EXPECT_EQ(start, second);
        EXPECT_EQ(end, second + 16);
        text->ReplaceSel(L"a\r\nb");
        std::wstring expected = lines;
        expected.replace(static_cast<size_t>(second), 16, L"a\r\nb");
        EXPECT_EQ(text->GetWindowText(), CString(expected));

        // Backspace at the start of a line inside a group joins it to the
        // line before, as it does between blocks.
        const int third = static_cast<int>(expected.find(L"<ov:Line>2<"));
        d.Focus(IDC_TEXT);
        text->SetSel(third, third);
        d.PressKey(VK_BACK);
        // Backspace takes the whole CR LF in one press, so two characters leave the string.
        expected.erase(static_cast<size_t>(third) - 2, 2);
        EXPECT_EQ(text->GetWindowText(), CString(expected));
        // The replacement added one line and the Backspace removed one, which brings the count
        // back to where it began.
        EXPECT_EQ(text->GetLineCount(), kLines + 1);
    });
}

// A long line is shown over blocks of bounded size (the box lays out a
// block whole, and a line of megabytes took seconds), and the box's text
// has no break where one block goes on in the next: it reads back as it
// was given, a surrogate pair at a block's end kept whole.
TEST(ControlsTest, MultiLineEditShowsALongLineInBlocksOfBoundedSize)
{
    const std::string pair = "\xF0\xA0\xAE\xB7"; // one character, two UTF-16 units
    std::string grouped;
    for (int i = 0; i < 1500; ++i)
        grouped += "<ov:Line/>\r\n";
    std::string chinese;
    for (int i = 0; i < 9000; ++i)
        chinese += "订";
    // With 4095 letters before it, a pair would have its halves at places 4096 and 4097, so the
    // block must end early. With 4094 the first pair fills the block exactly and the second starts
    // the next. The last row has 1500 + 1 + 1500 lines and the one opened by the final break,
    // 3002.
    const struct {
        std::string utf8;
        int lines;
    } cases[] = {
        {std::string(10000, 'x'), 1},
        {std::string(4095, 'x') + pair + std::string(5000, 'y'), 1},
        {std::string(4094, 'x') + pair + pair + std::string(5000, 'y'), 1},
        {"a\r\n" + chinese + "\r\n" + std::string(5000, 'b') + "\r\n", 4},
        {grouped + std::string(20000, 'z') + "\r\n" + grouped, 3002},
    };
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver&) {
        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        for (const auto& each : cases) {
            SetEditTextUtf8(*text, each.utf8);
            EXPECT_LE(platform::testing::LongestTextBlock(*text), 4096) << each.utf8.size();
            // Compared with EXPECT_TRUE so that a failure prints the size of the text instead of
            // two texts of many thousand characters.
            EXPECT_TRUE(GetEditTextUtf8(*text) == each.utf8) << each.utf8.size();
            EXPECT_TRUE(text->GetWindowText() == CString(Utf8ToWideText(each.utf8))) << each.utf8.size();
            EXPECT_EQ(text->GetLineCount(), each.lines) << each.utf8.size();
        }
    });
}

// Where a long line goes on in the next block, what the user does counts
// as in one line: typing, a line break put there, Backspace
// and Delete across the break, a copy over it pasted back, and positions.
TEST(ControlsTest, MultiLineEditEditsALongLineAsOneLine)
{
    std::wstring line;
    // The running number makes each stretch of the line different, so text lost, doubled or moved
    // at a block's end shows up in the comparison.
    for (int i = 0; line.size() < 200000; ++i)
        line += L"<ov:F N=\"" + std::to_wstring(i) + L"\">值</ov:F>";
    // The positions below are worked out from this size. If the box used another, the edits would
    // no longer fall on the ends of blocks.
    constexpr int kBlock = 4096;
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        text->SetWindowText(CString(line));
        // An ASSERT, since everything after it needs the line to be split. At least 200000 / 4096,
        // or 48, blocks are there, enough for the positions up to block 30.
        ASSERT_GE(platform::testing::TextBlockCount(*text), static_cast<int>(line.size()) / kBlock);
        std::wstring expected = line;
        d.Focus(IDC_TEXT);
        const auto caretAt = [&](int position) { text->SetSel(position, position); };

        // Typed near the end, in the last block.
        const int nearEnd = static_cast<int>(expected.size()) - 10;
        // Typing in the last block comes first because it leaves the ends of the earlier blocks
        // where they were.
        caretAt(nearEnd);
        d.PressKey('X');
        d.PressKey('Y');
        // Keys are named by capital letters, but pressed without Shift they type small ones.
        expected.insert(static_cast<size_t>(nearEnd), L"xy");

        // Backspace at the start of a block deletes the character before
        // the break; Delete at a block's end the one after it (the breaks
        // after the first deletion now sit a place earlier).
        caretAt(10 * kBlock + 1);
        // The caret arrives at the start of the block by a key, as a user's would, moving from
        // 40961 to 40960; Backspace then takes the character at 40959.
        d.PressKey(VK_LEFT);
        d.PressKey(VK_BACK);
        expected.erase(10 * kBlock - 1, 1);
        caretAt(20 * kBlock - 1);
        // The break that was at 81920 is now at 81919, and the caret is just before it. Delete
        // takes the character at 81919, the first of the next block.
        d.PressKey(VK_DELETE);
        expected.erase(20 * kBlock - 1, 1);

        // A line break put into a block that goes on from the one before:
        // the caret lands after it.
        const int pasted = 30 * kBlock + 7;
        caretAt(pasted);
        text->ReplaceSel(L"p\r\nq");
        expected.insert(static_cast<size_t>(pasted), L"p\r\nq");
        int start = 0;
        int end = 0;
        text->GetSel(start, end);
        // The CR LF counts as two characters, so the pasted text is four long.
        EXPECT_EQ(start, pasted + 4);
        EXPECT_EQ(end, pasted + 4);

        // A copy over a break, pasted back at the end.
        const int copied = 5 * kBlock - 3;
        // Runs from 20477 to 20483, three characters on each side of the break at 20480. The
        // earlier edits all lie further on, so this break has not moved.
        text->SetSel(copied, copied + 6);
        d.PressKey('C', true);
        caretAt(static_cast<int>(expected.size()));
        d.PressKey('V', true);
        expected += expected.substr(copied, 6);

        EXPECT_TRUE(text->GetWindowText() == CString(expected));
        EXPECT_TRUE(GetEditTextUtf8(*text) == WideToUtf8Text(expected));
        // Only the CR LF pasted above makes a new line. A copy that carried the block's end along
        // as a line break would make it three.
        EXPECT_EQ(text->GetLineCount(), 2);
        // Editing may leave a block a little longer than one freshly laid out, by two at most
        // here.
        EXPECT_LE(platform::testing::LongestTextBlock(*text), kBlock + 2);
    });
}

// A line or paragraph separator or a frame mark of the text is its own
// character, not a line break: it reads back as itself among lines grouped
// into blocks or not, also pasted and copied, and a letter typed after it
// is a letter.
TEST(ControlsTest, MultiLineEditKeepsTheTextsOwnSeparators)
{
    // The string is cut into separate literals because a \x escape takes in every hex digit after
    // it, and the letters b, c, d and e are hex digits.
    const std::string separators = "a\xE2\x80\xA8"
                                   "b\xE2\x80\xA9"
                                   "c\xEF\xB7\x90"
                                   "d\xEF\xB7\x91"
                                   "e";
    std::string grouped;
    for (int i = 0; i < 1500; ++i)
        grouped += "<ov:Line/>\r\n";
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        // The first text is short enough to stand alone; the second puts the same characters
        // between two runs of 1500 short lines, which are grouped.
        for (const std::string& each : {separators, grouped + separators + "\r\n" + grouped}) {
            SetEditTextUtf8(*text, each);
            EXPECT_TRUE(GetEditTextUtf8(*text) == each) << each.size();
            EXPECT_TRUE(text->GetWindowText() == CString(Utf8ToWideText(each))) << each.size();
        }

        SetEditTextUtf8(*text, separators);
        std::wstring expected = Utf8ToWideText(separators);
        d.Focus(IDC_TEXT);
        text->SetSel(2, 2); // after the line separator
        d.PressKey('X');
        expected.insert(2, L"x");
        // The paste goes in at the front, so the three characters copied next are just what was
        // pasted, with the separator in the middle.
        text->SetSel(0, 0);
        text->ReplaceSel(L"p\u2029q");
        expected.insert(0, L"p\u2029q");
        text->SetSel(0, 3);
        d.PressKey('C', true);
        // Drops the selection before the caret is set at the end, so that the paste adds to the
        // text and replaces nothing.
        text->SetSel(-1, -1);
        text->SetSel(static_cast<int>(expected.size()), static_cast<int>(expected.size()));
        d.PressKey('V', true);
        expected += L"p\u2029q";
        EXPECT_TRUE(text->GetWindowText() == CString(expected));
        EXPECT_TRUE(GetEditTextUtf8(*text) == WideToUtf8Text(expected));
    });
}

// UTF-8 put straight into the box shows what its wide form does, line
// breaks kept as they are, also where a sequence or a CR LF straddles the
// slices the conversion works in.
TEST(ControlsTest, Utf8TextShowsAsItsWideForm)
{
    // The slice is 65536 letters long. Taking one off puts the next byte in the last place of the
    // first slice, so a three-byte character or a CR LF after it is split between two slices.
    const std::string slice(1 << 16, 'x');
    // In the rows with malformed UTF-8 each bad byte becomes one U+FFFD: a sequence cut off after
    // two bytes gives two, an encoded surrogate three. The row with a NUL states its length, since
    // a plain literal would end there.
    const struct {
        std::string utf8;
        std::wstring shown;
    } cases[] = {
        {"a\nb\rc\r\nd", L"a\nb\rc\r\nd"},
        {"\r\r\n\n\r", L"\r\r\n\n\r"},
        {"订单 \xF0\xA0\xAE\xB7 end", L"订单 \U00020BB7 end"},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
        {"<\xff>\xe4\xb8<\xc0\xaf>\xed\xa0\x80", L"<\xfffd>\xfffd\xfffd<\xfffd\xfffd>\xfffd\xfffd\xfffd"},
        {slice.substr(1) + "订" + "x", std::wstring(slice.size() - 1, L'x') + L"订x"},
        {slice.substr(1) + "\xe4\xb8" + "x", std::wstring(slice.size() - 1, L'x') + L"\xfffd\xfffdx"},
        {slice.substr(1) + "\r\nx", std::wstring(slice.size() - 1, L'x') + L"\r\nx"},
        {slice.substr(1) + "\r\n", std::wstring(slice.size() - 1, L'x') + L"\r\n"},
        {slice.substr(1) + "\r\r", std::wstring(slice.size() - 1, L'x') + L"\r\r"},
    };
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver&) {
        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        for (const auto& each : cases) {
            SetEditTextUtf8(*text, each.utf8);
            EXPECT_EQ(text->GetWindowText(), CString(each.shown)) << each.utf8.substr(0, 40);
            // Compared with the UTF-8 of the shown text and not with the input, because malformed
            // bytes come back as encoded U+FFFD.
            EXPECT_EQ(GetEditTextUtf8(*text), WideToUtf8Text(each.shown)) << each.utf8.substr(0, 40);
        }
    });
}

// A multi-line box hands back the text it was given: what the user did not
// touch keeps its line breaks and characters, a break typed into it is the
// text's own (CR LF in a text without one), and a position counts the
// window text's characters.
TEST(ControlsTest, MultiLineBoxChangesOnlyWhatIsTyped)
{
    // Return takes the kind of break the text already has. In the row with all three kinds the new
    // one is an LF, the kind of the text's first break, not the CR nearest to the caret.
    const struct {
        const wchar_t* given;
        const wchar_t* typed; // at the end; \n presses Return
        const wchar_t* read;
    } cases[] = {
        {L"a\nb", L"x", L"a\nbx"},
        {L"a\nb", L"\nc", L"a\nb\nc"},
        {L"a\r\nb", L"\nc", L"a\r\nb\r\nc"},
        {L"a\rb", L"\nc", L"a\rb\rc"},
        {L"ab", L"\nc", L"ab\r\nc"},
        {L"a\nb\r\nc\rd", L"x\ny", L"a\nb\r\nc\rdx\ny"},
        {L"\u00a0\U00020BB7\n\u2028\u2029", L"z", L"\u00a0\U00020BB7\n\u2028\u2029z"},
    };
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        auto* text = static_cast<CEdit*>(dialog.GetDlgItem(IDC_TEXT));
        for (const auto& each : cases) {
            text->SetWindowText(each.given);
            EXPECT_EQ(text->GetWindowText(), CString(each.given));
            d.Focus(IDC_TEXT);
            const int length = text->GetWindowTextLength();
            text->SetSel(length, length);
            int start = 0;
            int end = 0;
            text->GetSel(start, end);
            // The length and the selection must count alike, also where a character outside the
            // basic plane takes two places.
            EXPECT_EQ(length, end) << CString(each.given).ToUtf8();
            for (const wchar_t* c = each.typed; *c; ++c)
                d.PressKey(*c == L'\n' ? VK_RETURN : static_cast<UINT>(std::towupper(static_cast<wint_t>(*c))));
            EXPECT_EQ(text->GetWindowText(), CString(each.read)) << CString(each.given).ToUtf8();
            EXPECT_EQ(GetEditTextUtf8(*text), CString(each.read).ToUtf8());
        }
        // Mixed breaks: an edit in the middle keeps the breaks on either
        // side, and deleting a break takes that break only.
        text->SetWindowText(L"a\r\nb\nc\rd");
        d.Focus(IDC_TEXT);
        // In a0 CR1 LF2 b3 LF4 c5 CR6 d7 position 4 lies between the "b" and its LF.
        text->SetSel(4, 4);
        d.PressKey('X');
        EXPECT_EQ(text->GetWindowText(), L"a\r\nbx\nc\rd");
        // The caret is still after the "x", so Delete removes the LF and joins the two lines.
        d.PressKey(VK_DELETE);
        EXPECT_EQ(text->GetWindowText(), L"a\r\nbxc\rd");
        // The break put back is a CR LF, like the first one left in the text, and not the LF that
        // was deleted.
        d.PressKey(VK_RETURN);
        EXPECT_EQ(text->GetWindowText(), L"a\r\nbx\r\nc\rd");
    });
}

// Painting is forced here, so the counters can be read at once. The checks ask for more than zero,
// as showing the dialog may have painted already.
TEST(ControlsTest, EditPaintHookDrawsOverTheBox)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver&) {
        platform::testing::PaintNow(dialog.m_cue);
        EXPECT_GT(dialog.m_cue.paints, 0);
        CRect client;
        dialog.m_cue.GetClientRect(&client);
        EXPECT_EQ(dialog.m_cue.lastClient, client);
        platform::testing::PaintNow(dialog);
        EXPECT_GT(dialog.paints, 0);
    });
}

TEST(ControlsTest, ButtonsCheckRadiosAndCarryIconTooltips)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver& d) {
        dialog.m_help.Setup(IconId(2161), L"帮助");
        EXPECT_EQ(dialog.m_help.GetTooltip(), L"帮助");

        auto* check = static_cast<CButton*>(dialog.GetDlgItem(IDC_CHECK));
        // The program can set the third state on a box whose clicks only switch between two. The
        // box is unchecked again first, so that the click has a known start.
        check->SetCheck(BST_INDETERMINATE);
        EXPECT_EQ(check->GetCheck(), BST_INDETERMINATE);
        check->SetCheck(BST_UNCHECKED);
        d.Click(IDC_CHECK);
        EXPECT_EQ(check->GetCheck(), BST_CHECKED);

        auto* first = static_cast<CButton*>(dialog.GetDlgItem(IDC_RADIO1));
        auto* second = static_cast<CButton*>(dialog.GetDlgItem(IDC_RADIO2));
        first->SetCheck(BST_CHECKED);
        // Checking one radio button clears the other in its group even when the program does it.
        second->SetCheck(BST_CHECKED);
        EXPECT_EQ(first->GetCheck(), BST_UNCHECKED);
        // The program may clear a radio button without choosing another, which a click would not
        // do.
        second->SetCheck(BST_UNCHECKED);
        EXPECT_EQ(second->GetCheck(), BST_UNCHECKED);
        dialog.CheckRadioButton(IDC_RADIO1, IDC_RADIO2, IDC_RADIO1);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_RADIO1), static_cast<UINT>(BST_CHECKED));

        // The hidden placement frame is there, with its place.
        CWnd* frame = dialog.GetDlgItem(IDC_FRAME);
        // Stops the script if the control is missing, because the lines below use the pointer.
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->IsWindowVisible());
        CRect rect;
        frame->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, so the rectangle is moved into the dialog's
        // before it is compared.
        dialog.ScreenToClient(&rect);
        EXPECT_EQ(rect, CDialog::DialogUnitsToPixels(CRect(7, 150, 207, 190)));
    });
}

// The page is made by the dialog's OnInitDialog and starts hidden. The test follows it from there
// until the modal run has ended.
TEST(ControlsTest, ChildPageLivesInsideItsParent)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver&) {
        CPage& page = dialog.m_page;
        ASSERT_TRUE(page.GetSafeHwnd());
        EXPECT_EQ(page.GetParent(), &dialog);
        EXPECT_EQ(page.GetTopLevelParent(), &dialog);
        EXPECT_FALSE(page.IsWindowVisible());
        page.ShowWindow(SW_SHOW);
        EXPECT_TRUE(page.IsWindowVisible());
        page.MoveWindow(10, 20, 150, 60);
        // The size message must have been handled by the time MoveWindow returns, since nothing
        // else runs in between.
        EXPECT_EQ(page.lastWidth, 150);
        CRect rect;
        page.GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        // MoveWindow takes a width and a height, while the rectangle has edges: 10 + 150 = 160 and
        // 20 + 60 = 80.
        EXPECT_EQ(rect, CRect(10, 20, 160, 80));

        page.SetDlgItemText(IDC_PAGE_NAME, L"页");
        CString text;
        page.GetDlgItemText(IDC_PAGE_NAME, text);
        EXPECT_EQ(text, L"页");
        // Controls of the page are not the parent's.
        EXPECT_EQ(dialog.GetDlgItem(IDC_PAGE_NAME), nullptr);
        EXPECT_NE(dynamic_cast<CEdit*>(page.GetDlgItem(IDC_PAGE_NAME)), nullptr);

        int marker = 0;
        // The window keeps only the pointer under this name. RemoveProp hands it back, and after
        // that the name finds nothing.
        page.SetProp(L"owner", &marker);
        EXPECT_EQ(page.GetProp(L"owner"), &marker);
        EXPECT_EQ(page.RemoveProp(L"owner"), &marker);
        EXPECT_EQ(page.GetProp(L"owner"), nullptr);
    });
    // The page's window went with its parent's, while the page object is still there to be asked.
    EXPECT_FALSE(dialog.m_page.GetSafeHwnd());
}

// Sends the plain window messages and reads the effect through the class methods, or the other way
// round, so both ways must act on the same state.
TEST(ControlsTest, StandardMessagesActOnTheControls)
{
    CDlgControls dialog;
    RunControls(dialog, [&](DialogDriver&) {
        CWnd* text = dialog.GetDlgItem(IDC_TEXT);
        text->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"));
        EXPECT_EQ(text->SendMessage(WM_GETTEXTLENGTH), 3);
        text->SendMessage(EM_SETSEL, 1, 2);
        // Both ends come packed in one value, the start in the low word and the end in the high.
        EXPECT_EQ(text->SendMessage(EM_GETSEL), MAKELPARAM(1, 2));
        text->SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"Z"));
        EXPECT_EQ(text->GetWindowText(), L"aZc");

        // Blanks around a number are allowed, but text after it, a minus sign in an unsigned read
        // and a value out of range all fail and give 0. 4294967295 is the largest that still fits
        // the unsigned read.
        struct Case {
            const wchar_t* text;
            BOOL isSigned;
            BOOL translated;
            UINT value;
        } cases[] = {
            {L" 42 ", TRUE, TRUE, 42},
            {L"-7", TRUE, TRUE, static_cast<UINT>(-7)},
            {L"-7", FALSE, FALSE, 0},
            {L"4x", TRUE, FALSE, 0},
            {L"", TRUE, FALSE, 0},
            {L"99999999999", TRUE, FALSE, 0},
            {L"4294967295", FALSE, TRUE, UINT_MAX},
        };
        for (const Case& c : cases) {
            dialog.SetDlgItemText(IDC_CUE, c.text);
            // Starts as the opposite of what is expected, so the check passes only if the call
            // really wrote it.
            BOOL translated = !c.translated;
            EXPECT_EQ(dialog.GetDlgItemInt(IDC_CUE, &translated, c.isSigned), c.value) << CString(c.text).ToUtf8();
            EXPECT_EQ(translated, c.translated) << CString(c.text).ToUtf8();
        }
        // The value is taken as signed unless told otherwise, so the bits of -3 show as "-3" and
        // not as a huge number.
        dialog.SetDlgItemInt(IDC_CUE, static_cast<UINT>(-3));
        EXPECT_EQ(dialog.m_cue.GetWindowText(), L"-3");

        CWnd* check = dialog.GetDlgItem(IDC_CHECK);
        check->SendMessage(BM_SETCHECK, BST_CHECKED);
        EXPECT_EQ(check->SendMessage(BM_GETCHECK), BST_CHECKED);
        // Acts as a click does: the box was just checked, so it becomes unchecked.
        check->SendMessage(BM_CLICK);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CHECK), static_cast<UINT>(BST_UNCHECKED));

        EXPECT_EQ(dialog.m_kind.SendMessage(CB_GETCOUNT), 4);
        dialog.m_kind.SendMessage(CB_SETCURSEL, 2);
        EXPECT_EQ(dialog.m_kind.GetCurSel(), 2);

        CWnd* frame = dialog.GetDlgItem(IDC_FRAME);
        EXPECT_FALSE(frame->GetStyle() & WS_VISIBLE);
        EXPECT_TRUE(frame->GetStyle() & WS_GROUP);
        // SWP_NOSIZE makes the two zeros for the size count for nothing, so the frame is only
        // moved and shown.
        frame->SetWindowPos(nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        EXPECT_TRUE(frame->GetStyle() & WS_VISIBLE);
        CRect rect;
        frame->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        EXPECT_EQ(rect.TopLeft(), CPoint(3, 4));
    });
}

TEST(ControlsTest, FileDialogAnswersAddTheDefaultExtension)
{
    // The answers are queued before any dialog runs and are used in order: the save dialog gets
    // the path, the open dialog the cancel.
    platform::testing::FileDialogHook files;
    files.Choose(L"/tmp/报表/月度");
    files.Cancel();
    CFileDialog save(FALSE, L"xml", L"文档", OFN_OVERWRITEPROMPT, L"XML 文件 (*.xml)|*.xml|所有文件 (*.*)|*.*||");
    ASSERT_EQ(save.DoModal(), IDOK);
    // The chosen name has no extension, so the default one is added, and the name, title and
    // extension below all follow from the completed path.
    EXPECT_EQ(save.GetPathName(), L"/tmp/报表/月度.xml");
    EXPECT_EQ(save.GetFileName(), L"月度.xml");
    EXPECT_EQ(save.GetFileTitle(), L"月度");
    EXPECT_EQ(save.GetFileExt(), L"xml");
    EXPECT_EQ(save.GetFolderPath(), L"/tmp/报表");
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(files.Dialogs().size(), 2u);
    EXPECT_FALSE(files.Dialogs()[0].open);
    EXPECT_EQ(files.Dialogs()[0].fileName, L"文档");
}

TEST(ControlsTest, ColourBrowserAndClockHooksAnswer)
{
    platform::testing::ColorDialogHook colours;
    colours.Choose(RGB(1, 2, 3));
    CColorDialog colour(RGB(9, 9, 9));
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(colours.Initial(), std::vector<COLORREF>{RGB(9, 9, 9)});

    // Set to report failure. The address is recorded all the same, so the test sees both the
    // result and what was asked for.
    platform::testing::BrowserHook browser(false);
    EXPECT_FALSE(OpenInBrowser(L"http://help.example/?byname=CodeTable"));
    ASSERT_EQ(browser.Opened().size(), 1u);
    EXPECT_EQ(browser.Opened()[0], L"http://help.example/?byname=CodeTable");

    SYSTEMTIME fixed;
    fixed.wYear = 2024;
    fixed.wMonth = 2;
    fixed.wDay = 29;
    // While this object lives, GetLocalTime answers with the fixed day instead of the machine's
    // clock.
    platform::testing::ClockHook clock(fixed);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, 2024);
    EXPECT_EQ(now.wDay, 29);
}

} // namespace

namespace {

const DialogId kBusyDialog(9103);
// Uses the frame's id again; an id needs to be unique only within its own dialog.
const DialogTemplate kBusyTemplate{kBusyDialog,
                                   L"",
                                   120,
                                   30,
                                   DialogKind::Popup,
                                   {
                                       {ControlClass::Static, IDC_FRAME, L"请稍候", {5, 10, 110, 10}, SS_CENTER},
                                   }};
const DialogTemplateRegistration kBusyRegistration(kBusyTemplate);

// A modeless dialog is made while the modal one is running. It needs no class of its own, because
// the template gives it all it shows.
TEST(ControlsTest, ModelessPopupShowsAtOnceAndGoesWhenDestroyed)
{
    CDlgControls owner;
    RunControls(owner, [&](DialogDriver&) {
        CDialog busy;
        ASSERT_TRUE(busy.Create(kBusyDialog, &owner));
        EXPECT_TRUE(busy.IsWindowVisible());
        EXPECT_EQ(busy.GetParent(), &owner);
        busy.SetDlgItemText(IDC_FRAME, L"正在加载");
        CString text;
        busy.GetDlgItemText(IDC_FRAME, text);
        EXPECT_EQ(text, L"正在加载");
        // Kept aside because the object gives up its handle when the window is destroyed, and
        // ::IsWindow needs the old one.
        HWND handle = busy.GetSafeHwnd();
        EXPECT_TRUE(::IsWindow(handle));
        EXPECT_TRUE(busy.DestroyWindow());
        EXPECT_FALSE(::IsWindow(handle));
        EXPECT_FALSE(busy.GetSafeHwnd());
        // With the window gone there is nothing left to destroy, which is reported as FALSE and
        // does no harm.
        EXPECT_FALSE(busy.DestroyWindow());
    });
}

TEST(Drawing, ASelectedFontIsDrawnAndNoneBringsBackTheSurfacesOwn)
{
    CFont font;
    EXPECT_FALSE(font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L""));
    // A negative height asks for the size of the characters themselves, so -20 is drawn at 20
    // pixels.
    ASSERT_TRUE(font.CreateFont(-20, 0, 0, 0, FW_BOLD, TRUE, 0, 0, 0, 0, 0, 0, 0, L"DejaVu Sans"));
    const platform::testing::DrawnFont drawn = platform::testing::FontDrawnWith(&font);
    EXPECT_EQ(CString(L"DejaVu Sans"), drawn.family);
    EXPECT_EQ(20, drawn.pixelSize);
    EXPECT_EQ(FW_BOLD, drawn.weight);
    EXPECT_TRUE(drawn.italic);
    // With no font selected the surface draws with its own. Its size is not fixed here, only that
    // it is not the 20 of the font used before.
    EXPECT_NE(20, platform::testing::FontDrawnWith(nullptr).pixelSize);
}

} // namespace

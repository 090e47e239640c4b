// The code view, driven through ShowCodeEditDlg as the host calls it: the
// text shown, what reaches the save callback, and the boxes in between.

#include <gtest/gtest.h>

#include <malloc.h>

#include <cwctype>
#include <string>
#include <vector>

#include "frame/DlgViewCodeMode.h"
#include "frame/EntryPoints.h"
#include "frame/SingleInstances.h"
#include "frame/SystemTitle.h"
#include "frame/res/Resource.h"
#include "model/XsdObject.h"
#include "platform/core/Utf.h"
#include "platform/testing/Inspect.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "tests/EncodedText.h"

using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// A host that records every save and answers from a list of results.
struct FakeHost {
    std::vector<int> results{1};
    CString error;
    struct Call {
        CWnd* dialog;
        CString name;
        std::string xml;
        int kind;
    };
    std::vector<Call> calls;

    int Next()
    {
        const size_t at = calls.size() - 1;
        return at < results.size() ? results[at] : results.back();
    }
};

FakeHost* Host(void* context)
{
    return static_cast<FakeHost*>(context);
}

int SaveNamed(CWnd* dialog, HostContext context, HostValue value, const CString& name, std::string& xml, CString& error)
{
    EXPECT_EQ(reinterpret_cast<HostValue>(0x5a), value);
    Host(context)->calls.push_back({dialog, name, xml, -1});
    error = Host(context)->error;
    return Host(context)->Next();
}

int SavePlain(CWnd* dialog, HostContext context, HostValue value, const std::string& xml, CString& error)
{
    EXPECT_EQ(reinterpret_cast<HostValue>(0x5a), value);
    Host(context)->calls.push_back({dialog, L"<plain>", xml, 0});
    error = Host(context)->error;
    return Host(context)->Next();
}

int SaveWorkflow(CWnd* dialog, HostContext context, HostValue value, const std::string& xml, CString& error, int* kind)
{
    EXPECT_EQ(reinterpret_cast<HostValue>(0x5a), value);
    Host(context)->calls.push_back({dialog, L"<workflow>", xml, *kind});
    error = Host(context)->error;
    return Host(context)->Next();
}

SaveDocumentProc SaveFor(int kind)
{
    if (kind == 0)
        return SavePlain;
    if (kind <= 3)
        return DevicesForm::HostProcAs<SaveDocumentProc>(DevicesForm::ToHostProc(SaveWorkflow));
    return DevicesForm::HostProcAs<SaveDocumentProc>(DevicesForm::ToHostProc(SaveNamed));
}

int ShowCode(FakeHost& host, int kind, const std::string& text, const CString& name = L"订单")
{
    return ShowCodeEditDlg(name, text, kind, &host, reinterpret_cast<HostValue>(0x5a), SaveFor(kind));
}

const DialogId kCodeView = IDD_VIEW_CODE_MODE;

constexpr const char* kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// `text` (UTF-8) in GBK, after `declaration` as it is (none, or one that
// names UTF-8 still).
std::string GbkBytes(const std::string& declaration, const std::string& text)
{
    const std::string encoded = Encoded(kUtf8Declaration + text, "GBK");
    return declaration + encoded.substr(encoded.find("?>") + 2);
}

// Types one letter at the end of the box's text, as a user's edit.
void TypeAtTheEnd(DialogDriver& d, int id, wchar_t letter)
{
    auto* edit = static_cast<CEdit*>(d.Item(id));
    d.Focus(id);
    const int end = static_cast<int>(d.Text(id).GetLength());
    edit->SetSel(end, end);
    d.PressKey(static_cast<UINT>(std::towupper(letter)));
}

// Every line break is shown as it is. OK without an edit saves the text as
// it came; an edit saves the box's text, its line breaks as they came.
TEST(CodeView, ShowsEveryLineBreakAsItIsAndAnEditKeepsThem)
{
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        FakeHost host;
        ModalDriver driver;
        CString shown;
        CString caption;
        driver.Expect(kCodeView, [&](DialogDriver& d) {
            shown = d.Text(IDC_EDIT_CODE);
            caption = d.Caption();
            if (edit)
                TypeAtTheEnd(d, IDC_EDIT_CODE, L'e');
            d.Click(IDOK);
        });
        EXPECT_EQ(1, ShowCode(host, 5, "a\nb\rc\r\nd"));
        EXPECT_EQ(CString(L"a\nb\rc\r\nd"), shown);
        EXPECT_EQ(CString(L"修改 订单"), caption);
        ASSERT_EQ(1u, host.calls.size());
        EXPECT_EQ(edit ? "a\nb\rc\r\nde" : "a\nb\rc\r\nd", host.calls[0].xml);
    }
}

// A NUL is no end of the text: the whole text is shown and reaches the save,
// whose reader refuses the NUL with its line.
TEST(CodeView, ShowsAndSavesATextWithANulWhole)
{
    FakeHost host;
    ModalDriver driver;
    CString shown;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        shown = d.Text(IDC_EDIT_CODE);
        d.Click(IDOK);
    });
    const std::string text("<a>x\0y</a>", 10);
    EXPECT_EQ(1, ShowCode(host, 5, text));
    EXPECT_EQ(CString(std::wstring(L"<a>x\0y</a>", 10)), shown);
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_EQ(text, host.calls[0].xml);
}

// A document stored in another encoding is shown decoded, with its
// declaration naming UTF-8. OK without an edit writes back the stored bytes;
// an edit saves the text in UTF-8, its declaration saying so.
TEST(CodeView, ShowsADocumentInAnotherEncodingDecodedAndAnEditSavesItInUtf8)
{
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>销售订单</a>";
    for (const std::string& stored : {Encoded(utf8, "GB18030"), Encoded(utf8, "UTF-16LE", "\xFF\xFE")}) {
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(edit);
            FakeHost host;
            ModalDriver driver;
            CString shown;
            driver.Expect(kCodeView, [&](DialogDriver& d) {
                shown = d.Text(IDC_EDIT_CODE);
                if (edit)
                    TypeAtTheEnd(d, IDC_EDIT_CODE, L'e');
                d.Click(IDOK);
            });
            EXPECT_EQ(1, ShowCode(host, 0, stored));
            EXPECT_EQ(CString(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>销售订单</a>"), shown);
            ASSERT_EQ(1u, host.calls.size());
            EXPECT_EQ(edit ? utf8 + "e" : stored, host.calls[0].xml);
        }
    }
}

// The bytes are decoded as they are: 8-bit bytes under a 16-bit name read
// as UTF-8, a byte that does not decode is marked alone and the rest still
// reads, GB2312 and GBK read as GB18030, and a 16-bit form is found by its
// first bytes. OK without an edit writes back the stored bytes. A text
// shown with a mark for a byte it could not read is read-only, after a box
// that says why: a letter typed changes nothing, and OK keeps the stored
// bytes.
TEST(CodeView, DecodesTheBytesAsTheyAreMarkingOnlyABadByte)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string stored;
        const wchar_t* shown;
        bool marked = false;
    };
    const Case cases[] = {
        {"UTF-8 under a UTF-16 name", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a>订单</a>",
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>订单</a>"},
        {"UTF-8 under a UCS-4 name, single quotes", "<?xml version='1.0' encoding='ucs-4'?><a>订单</a>",
         L"<?xml version='1.0' encoding='UTF-8'?><a>订单</a>"},
        {"GB18030 with a stray byte in a comment",
         Encoded("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>销售订单<!-- STRAY --><b>客户</b></a>", "GB18030"),
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>销售订单<!-- \uFFFD --><b>客户</b></a>", true},
        {"GB18030 cut off at the end", Encoded("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订单", "GB18030") + "\xB5",
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订单\uFFFD", true},
        {"GB2312 name with a GBK character", Encoded("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>镕钢</a>", "GBK"),
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>镕钢</a>"},
        {"UTF-16 without a byte-order mark",
         Encoded("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订单</a>", "UTF-16LE"),
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订单</a>"},
        {"UTF-16 with a lone surrogate",
         Encoded("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订", "UTF-16BE", "\xFE\xFF") + "\xD8\x00"s +
             "\x53\x55\x00<\x00/\x00"
             "a\x00>"s,
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订\uFFFD单</a>", true},
        {"GBK without a declaration", GbkBytes("", "<a>订单</a>"), L"<a>订单</a>"},
        {"GBK under a UTF-8 name", GbkBytes(kUtf8Declaration, "<a>订单</a>"),
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订单</a>"},
        {"UTF-8 with a stray byte under a UTF-16 name", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>订\xFF</a>",
         L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>订\uFFFD</a>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string stored = c.stored;
        if (const size_t stray = stored.find("STRAY"); stray != std::string::npos)
            stored.replace(stray, 5, "\x81");
        if (std::string(c.what) == "GB2312 name with a GBK character")
            stored.replace(stored.find("GBK"), 3, "GB2312");
        FakeHost host;
        ModalDriver driver;
        MessageBoxHook boxes;
        if (c.marked)
            boxes.Expect(kUndecodableText, IDOK);
        CString shown;
        CString typed;
        driver.Expect(kCodeView, [&](DialogDriver& d) {
            shown = d.Text(IDC_EDIT_CODE);
            if (c.marked) {
                TypeAtTheEnd(d, IDC_EDIT_CODE, L'e');
                typed = d.Text(IDC_EDIT_CODE);
            }
            d.Click(IDOK);
        });
        EXPECT_EQ(1, ShowCode(host, 5, stored));
        EXPECT_EQ(CString(c.shown), shown);
        EXPECT_EQ(c.marked ? 1 : 0, boxes.Count());
        if (c.marked)
            EXPECT_EQ(shown, typed) << "a letter was typed into a text with marked bytes";
        ASSERT_EQ(1u, host.calls.size());
        EXPECT_TRUE(host.calls[0].xml == stored) << "OK without an edit changed the stored bytes";
    }
}

// A text that declares nothing, or UTF-8, whose bytes are GBK reads as
// GB18030: an edit saves its Chinese text whole, as UTF-8.
TEST(CodeView, AnEditOfAGbkTextSavesItsTextWhole)
{
    for (const std::string& declaration : {std::string(), std::string(kUtf8Declaration)}) {
        const std::string text = declaration + "<a b=\"订单号\">客户</a>";
        SCOPED_TRACE(text);
        FakeHost host;
        ModalDriver driver;
        driver.Expect(kCodeView, [&](DialogDriver& d) {
            TypeAtTheEnd(d, IDC_EDIT_CODE, L'e');
            d.Click(IDOK);
        });
        EXPECT_EQ(1, ShowCode(host, 5, GbkBytes(declaration, "<a b=\"订单号\">客户</a>")));
        ASSERT_EQ(1u, host.calls.size());
        EXPECT_EQ(text + "e", host.calls[0].xml);
    }
}

// What an edit saves is UTF-8 with a declaration that says so, whatever
// encoding the text's own declaration named (a text pasted from a file in
// another encoding); a declaration naming UTF-8, and a text without one,
// are saved as typed.
TEST(CodeView, AnEditSavesUtf8UnderADeclarationSayingSo)
{
    struct Case {
        const wchar_t* typed;
        const char* saved;
    };
    const Case cases[] = {
        {L"<?xml version=\"1.0\" encoding=\"GB18030\"?>\n<a>订单</a>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>订单</a>"},
        {L"<?xml version='1.0' encoding = 'UTF-16' standalone='yes'?><a/>",
         "<?xml version='1.0' encoding = 'UTF-8' standalone='yes'?><a/>"},
        {L"<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>"},
        {L"<?xml version=\"1.0\"?><a encoding=\"GB18030\"/>", "<?xml version=\"1.0\"?><a encoding=\"GB18030\"/>"},
        {L"<a>encoding=\"GB18030\"</a>", "<a>encoding=\"GB18030\"</a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        FakeHost host;
        ModalDriver driver;
        driver.Expect(kCodeView, [&](DialogDriver& d) {
            d.SetText(IDC_EDIT_CODE, c.typed);
            d.Click(IDOK);
        });
        EXPECT_EQ(1, ShowCode(host, 6, "<x/>"));
        ASSERT_EQ(1u, host.calls.size());
        EXPECT_EQ(c.saved, host.calls[0].xml);
    }
}

// A no-break space is saved as read, not turned into a blank.
TEST(CodeView, SavesNoBreakSpacesAsRead)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(kCodeView, [&](DialogDriver& d) { d.Click(IDOK); });
    const std::string text = "<ov:Content>\xC2\xA0销售\xC2\xA0订单</ov:Content>";
    EXPECT_EQ(1, ShowCode(host, 5, text));
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_EQ(text, host.calls[0].xml);
}

// A line or paragraph separator or a frame mark of the text is saved as
// read, not as a line break; Return and Shift+Return typed after one are
// line breaks.
TEST(CodeView, SavesTheTextsOwnSeparatorsAsRead)
{
    const std::string text = "<ov:Content>a\xE2\x80\xA8"
                             "b\xE2\x80\xA9"
                             "c\xEF\xB7\x90"
                             "d</ov:Content>";
    FakeHost host;
    ModalDriver driver;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        auto* edit = static_cast<CEdit*>(d.Item(IDC_EDIT_CODE));
        d.Focus(IDC_EDIT_CODE);
        edit->SetSel(14, 14); // after the line separator
        d.PressShiftedKey(VK_RETURN);
        edit->SetSel(18, 18); // after the paragraph separator
        d.PressKey(VK_RETURN);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, ShowCode(host, 5, text));
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_EQ("<ov:Content>a\xE2\x80\xA8\r\nb\xE2\x80\xA9\r\nc\xEF\xB7\x90"
              "d</ov:Content>",
              host.calls[0].xml);
}

TEST(CodeView, TrimsBlanksAndLineBreaksAtBothEndsBeforeSaving)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.SetText(IDC_EDIT_CODE, L"  \r\n\t<ov:Orvex>\r\n  <a/>\r\n</ov:Orvex>\r\n\r\n  ");
        d.Click(IDOK);
    });
    EXPECT_EQ(1, ShowCode(host, 6, "<x/>"));
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_EQ("<ov:Orvex>\r\n  <a/>\r\n</ov:Orvex>", host.calls[0].xml);
}

TEST(CodeView, RefusesAnEmptyTextWithTheWriteFailureAndStaysOpen)
{
    FakeHost host;
    MessageBoxHook boxes;
    boxes.Expect(L"将设置的属性值写入XML对象失败！", IDOK);
    ModalDriver driver;
    bool stillOpen = false;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.SetText(IDC_EDIT_CODE, L" \r\n ");
        d.Click(IDOK);
        stillOpen = !d.Dialog().HasEnded();
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, ShowCode(host, 5, "<x/>"));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(host.calls.empty());
    ASSERT_EQ(1, boxes.Count());
    EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), boxes.Last().Icon());
    EXPECT_EQ(GetSystemTitle(), boxes.Last().caption);
}

TEST(CodeView, ANotSavedResultStaysOpenSilentlyAndASecondOkSavesAgain)
{
    FakeHost host;
    host.results = {0, 1};
    MessageBoxHook boxes;
    ModalDriver driver;
    bool openAfterFirst = false;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.Click(IDOK);
        openAfterFirst = !d.Dialog().HasEnded();
        d.Click(IDOK);
    });
    EXPECT_EQ(1, ShowCode(host, 5, "<x/>"));
    EXPECT_TRUE(openAfterFirst);
    EXPECT_EQ(2u, host.calls.size());
    EXPECT_EQ(0, boxes.Count());
}

TEST(CodeView, AFailedSaveShowsTheHostsTextAndStaysOpen)
{
    FakeHost host;
    host.results = {-1};
    host.error = L"磁盘已满";
    MessageBoxHook boxes;
    boxes.Expect(L"磁盘已满", IDOK);
    ModalDriver driver;
    bool stillOpen = false;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.Click(IDOK);
        stillOpen = !d.Dialog().HasEnded();
        d.Close();
    });
    EXPECT_EQ(0, ShowCode(host, 6, "<x/>"));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(1, boxes.Count());
    EXPECT_EQ(static_cast<unsigned>(MB_ICONINFORMATION), boxes.Last().Icon());
    EXPECT_EQ(GetSystemTitle(), boxes.Last().caption);
}

TEST(CodeView, EachKindSavesInItsOwnFormWithTheViewAsWindow)
{
    struct Case {
        int kind;
        CString name; // what the callback receives as the name, or its form
        int workflowKind;
    };
    const Case cases[] = {
        {0, L"<plain>", 0},    {1, L"<workflow>", 1}, {2, L"<workflow>", 2},
        {3, L"<workflow>", 4}, {5, L"", -1},          {6, L"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FakeHost host;
        ModalDriver driver;
        CWnd* view = nullptr;
        driver.Expect(kCodeView, [&](DialogDriver& d) {
            view = &d.Dialog();
            d.Click(IDOK);
        });
        EXPECT_EQ(1, ShowCode(host, c.kind, "<doc/>", L"名称"));
        ASSERT_EQ(1u, host.calls.size());
        EXPECT_EQ(c.name, host.calls[0].name);
        EXPECT_EQ(c.workflowKind, host.calls[0].kind);
        EXPECT_EQ(view, host.calls[0].dialog);
        EXPECT_EQ("<doc/>", host.calls[0].xml);
    }
}

TEST(CodeView, AKindOutsideTheTableIsRefusedWithoutAWindow)
{
    FakeHost host;
    ModalDriver driver; // any dialog would fail the test
    for (int kind : {-1, 7, 42})
        EXPECT_EQ(0, ShowCodeEditDlg(L"x", "<x/>", kind, &host, nullptr, SavePlain));
    EXPECT_TRUE(host.calls.empty());
}

TEST(CodeView, AMissingSaveCallbackIsAFailedSave)
{
    MessageBoxHook boxes;
    boxes.Expect(L"主程序没有提供保存功能，文档未保存。", IDOK);
    ModalDriver driver;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, ShowCodeEditDlg(L"x", "<x/>", 5, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, boxes.Count());
}

TEST(CodeView, CancelSavesNothing)
{
    FakeHost host;
    ModalDriver driver;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.SetText(IDC_EDIT_CODE, L"<changed/>");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, ShowCode(host, 0, "<x/>"));
    EXPECT_TRUE(host.calls.empty());
}

TEST(CodeView, CtrlASelectsTheWholeText)
{
    FakeHost host;
    ModalDriver driver;
    int start = -1;
    int end = -1;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        d.Focus(IDC_EDIT_CODE);
        static_cast<CEdit*>(d.Item(IDC_EDIT_CODE))->SetSel(0, 0);
        d.PressKey('A', true);
        static_cast<CEdit*>(d.Item(IDC_EDIT_CODE))->GetSel(start, end);
        d.Click(IDCANCEL);
    });
    ShowCode(host, 5, "line one\nline two");
    EXPECT_EQ(0, start);
    EXPECT_EQ(17, end); // the line break counts as the text has it
}

TEST(CodeView, IllFormedUtf8IsShownNotRefused)
{
    FakeHost host;
    ModalDriver driver;
    MessageBoxHook boxes;
    boxes.Expect(kUndecodableText, IDOK);
    CString shown;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        shown = d.Text(IDC_EDIT_CODE);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, ShowCode(host, 5, std::string("<a>\xff</a>")));
    EXPECT_EQ(CString(L"<a>\xfffd</a>"), shown);
}

// A large document is shown whole with its lines in a few layout blocks
// (a block a line cost seconds and tens of times its size), and OK without
// an edit sends it back as it came.
TEST(CodeView, ShowsALargeDocumentInFewBlocksAndSavesItAsItCame)
{
    constexpr int kLines = 30000;
    std::string text;
    for (int i = 0; i < kLines; ++i)
        text += "<ov:Field Name=\"f" + std::to_string(i) + "\">值</ov:Field>\n";
    FakeHost host;
    ModalDriver driver;
    int blocks = 0;
    int lines = 0;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        auto* edit = static_cast<CEdit*>(d.Item(IDC_EDIT_CODE));
        blocks = platform::testing::TextBlockCount(*edit);
        lines = edit->GetLineCount();
        d.Click(IDOK);
    });
    EXPECT_EQ(1, ShowCode(host, 0, text));
    EXPECT_LE(blocks, kLines / 16);
    EXPECT_EQ(kLines + 1, lines);
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_TRUE(text == host.calls[0].xml) << "the saved text differs from the text as it came";
}

// A document written on one line is shown over blocks of bounded size, and
// edits near its end and in its middle save the text as read with those
// edits, byte for byte: no break where one block goes on in the next.
TEST(CodeView, SavesALongLineEditedNearItsEndByteForByte)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ov:Orvex xmlns:ov=\"urn:loomerlib:documents\">";
    for (int i = 0; text.size() < 300000; ++i)
        text += "<ov:Field Name=\"f" + std::to_string(i) + "\">销售\xC2\xA0订单</ov:Field>";
    text += "</ov:Orvex>";
    const int units = static_cast<int>(Utf8ToWideText(text).size()); // no character outside the basic plane
    constexpr int kBreakAt = 40 * 4096 + 100;
    FakeHost host;
    ModalDriver driver;
    int longest = 0;
    int blocks = 0;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        auto* edit = static_cast<CEdit*>(d.Item(IDC_EDIT_CODE));
        longest = platform::testing::LongestTextBlock(*edit);
        blocks = platform::testing::TextBlockCount(*edit);
        d.Focus(IDC_EDIT_CODE);
        edit->SetSel(units - 6, units - 6);
        d.PressKey('Q');
        // Return inside a block that goes on from the one before.
        edit->SetSel(kBreakAt, kBreakAt);
        d.PressKey(VK_RETURN);
        d.Click(IDOK);
    });
    EXPECT_EQ(1, ShowCode(host, 0, text));
    EXPECT_LE(longest, 4096);
    EXPECT_GE(blocks, units / 4096);
    std::string expected = text;
    expected.insert(expected.size() - 6, "q");
    expected.insert(WideToUtf8Text(Utf8ToWideText(text).substr(0, kBreakAt)).size(), "\r\n");
    ASSERT_EQ(1u, host.calls.size());
    EXPECT_TRUE(host.calls[0].xml == expected) << "the saved text differs from the text as read with the edit";
}

// While a large document is shown, the view holds no copy of it beside the
// box's own: neither the host's text again nor a wide form of it.
TEST(CodeView, ShowsALargeDocumentHoldingNoCopyBesideTheBox)
{
    std::string text;
    while (text.size() < 6000000)
        text += "  <ov:Unknown Name=\"f\">sales order</ov:Unknown>\n";
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    FakeHost host;
    ModalDriver driver;
    const double before = heapInUse();
    double shown = 0;
    driver.Expect(kCodeView, [&](DialogDriver& d) {
        shown = heapInUse();
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(0, ShowCode(host, 0, text));
    // The box holds the text in UTF-16, in a buffer that grows by doubling,
    // and its blocks: some three times the text. Another copy of the text
    // beside them would add one time more.
    EXPECT_LT((shown - before) / static_cast<double>(text.size()), 4.2);
}

TEST(CodeView, LineBreaksAreNormalisedInEveryCombination)
{
    EXPECT_EQ(CString(L"a\r\nb\r\nc\r\n\r\nd"), NormaliseLineBreaks(L"a\nb\rc\n\rd"));
    EXPECT_EQ(CString(L"\r\n\r\n"), NormaliseLineBreaks(L"\r\r\n"));
    EXPECT_EQ(CString(L"x"), NormaliseLineBreaks(L"x"));
}

} // namespace

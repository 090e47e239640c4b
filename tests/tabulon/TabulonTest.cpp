// Tabulon's main dialog as a user meets it: the save prompt over modified
// reports, the title bar's window requests, and a second start handing its
// file to the running instance.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileNames.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/FileDialogHook.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"
#include "platform/ui/InstanceLink.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TopWindow.h"
#include "tabulon/LedgerlyApp.h"
#include "tabulon/LedgerlyDlg.h"

using platform::testing::DialogDriver;
using platform::testing::FileDialogHook;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// Each test its own instance, so that tests running at once never meet.
CString InstanceName()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return CString(("tabulon-test-" + std::to_string(getpid()) + "-" + test->name()).c_str());
}

std::string TempFile(const std::string& name, const std::string& content)
{
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

CLedgerlyDesigner& Designer(DialogDriver& d)
{
    return static_cast<CLedgerlyDlg&>(d.Dialog()).GetDesigner();
}

// Runs the main dialog of `app` with `script`; the dialog's end code.
intptr_t RunMain(CLedgerlyApp& app, const ModalDriver::Script& script)
{
    ModalDriver driver;
    driver.Expect(DialogId(CLedgerlyDlg::IDD), script);
    CLedgerlyDlg dialog(app);
    return dialog.DoModal();
}

// Runs `body` on another thread, as another process would, while the
// dialog goes on handling its messages.
void AsAnotherProcess(DialogDriver& d, const std::function<void()>& body)
{
    std::atomic<bool> done{false};
    std::thread other([&] {
        body();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        d.ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    other.join();
    d.ProcessEvents();
}

TEST(Tabulon, FailedSaveStopsClosingAndEveryModifiedReportIsAskedFor)
{
    CLedgerlyApp app(L"/opt/tabulon/tabulon", InstanceName());
    MessageBoxHook boxes;
    FileDialogHook files;
    const std::string saved = testing::TempDir() + "tabulon-saved.tbr";
    std::remove(saved.c_str());
    const intptr_t result = RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.LoadFromText(L"一月", L"甲", true);
        designer.EditCurrentText(L"一月 39455");
        designer.LoadFromText(L"二月", L"乙", true);
        designer.EditCurrentText(L"二月 41200");
        EXPECT_EQ(L"Tabulon 报表设计器 - 乙 *", d.Caption());

        // Yes, but no path is chosen: the save fails and closing stops.
        boxes.Expect(L"是否保存对【乙】的更改？", IDYES);
        files.Cancel();
        d.Close();
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(2, designer.GetDocumentCount());

        // Yes with a path saves and closes 乙; No closes 甲 unsaved.
        boxes.Expect(L"是否保存对【乙】的更改？", IDYES);
        files.Choose(CString(saved.c_str()));
        boxes.Expect(L"是否保存对【甲】的更改？", IDNO);
        d.Close();
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("二月 41200", FileText(saved));
    ASSERT_EQ(3, boxes.Count());
    EXPECT_EQ(L"Tabulon 报表设计器", boxes.Last().caption);
    EXPECT_EQ(MB_ICONINFORMATION, boxes.Last().Icon());
    EXPECT_EQ(MB_YESNOCANCEL, boxes.Last().Buttons());
    EXPECT_EQ(MB_DEFBUTTON2, boxes.Last().type & 0x0F00);
}

TEST(Tabulon, ClosePromptNamesTheModifiedReportThoughAnotherIsCurrent)
{
    CLedgerlyApp app(L"tabulon", InstanceName());
    MessageBoxHook boxes;
    FileDialogHook files;
    const std::string saved = testing::TempDir() + "tabulon-first.tbr";
    std::remove(saved.c_str());
    const intptr_t result = RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.LoadFromText(L"一月", L"甲", true);
        designer.EditCurrentText(L"一月 39455");
        // 乙 comes after, unchanged, and is the current report.
        designer.LoadFromText(L"二月", L"乙", true);
        boxes.Expect(L"是否保存对【甲】的更改？", IDYES);
        files.Choose(CString(saved.c_str()));
        d.Close();
        EXPECT_TRUE(d.Dialog().HasEnded());
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(1, boxes.Count());
    EXPECT_EQ("一月 39455", FileText(saved));
}

TEST(Tabulon, CancelOnTheSecondReportStopsWithTheFirstHandled)
{
    CLedgerlyApp app(L"tabulon", InstanceName());
    MessageBoxHook boxes;
    RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.LoadFromText(L"a", L"甲", true);
        designer.EditCurrentText(L"a1");
        designer.LoadFromText(L"b", L"乙", true);
        designer.EditCurrentText(L"b1");
        boxes.Expect(L"是否保存对【乙】的更改？", IDNO);
        boxes.Expect(L"是否保存对【甲】的更改？", IDCANCEL);
        d.Close();
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(1, designer.GetDocumentCount());
        EXPECT_EQ(L"Tabulon 报表设计器 - 甲 *", d.Caption());
        // The title bar's close asks again; No ends the program.
        boxes.Expect(L"是否保存对【甲】的更改？", IDNO);
        designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_CLOSE);
        EXPECT_TRUE(d.Dialog().HasEnded());
    });
}

TEST(Tabulon, TitleBarAsksForWindowStates)
{
    CLedgerlyApp app(L"tabulon", InstanceName());
    RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_MINIMIZE);
        EXPECT_TRUE(platform::ui::IsMinimized(d.Dialog()));
        designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_MAXIMIZE_RESTORE);
        EXPECT_FALSE(platform::ui::IsMinimized(d.Dialog()));
        designer.ClickTitleBarButton(CReportDesignerCtrl::TITLE_MAXIMIZE_RESTORE);
        d.ProcessEvents();
        CRect window;
        d.Dialog().GetWindowRect(&window);
        EXPECT_EQ(platform::ui::GetWorkArea().Width(), window.Width());
        d.Close();
    });
}

TEST(Tabulon, ProgramIconMarksTheWindowAndShowsWhileMinimised)
{
    CLedgerlyApp app(L"tabulon", InstanceName());
    RunMain(app, [&](DialogDriver& d) {
        CWnd& dialog = d.Dialog();
        const HICON icon = AfxLoadIcon(IDR_MAINFRAME);
        ASSERT_NE(nullptr, icon);
        EXPECT_EQ(CSize(32, 32), GetIconSize(icon));
        EXPECT_EQ(icon, dialog.GetIcon(TRUE));
        EXPECT_EQ(icon, dialog.GetIcon(FALSE));
        EXPECT_EQ(reinterpret_cast<LRESULT>(icon), dialog.SendMessage(WM_QUERYDRAGICON, 0, 0));

        // Minimised, the icon sits in the middle of the client area: its
        // top-left part is the blue band of the sheet.
        Designer(d).ShowWindow(SW_HIDE);
        CRect client;
        dialog.GetClientRect(&client);
        const CPoint band((client.Width() - 32 + 1) / 2 + 5, (client.Height() - 32 + 1) / 2 + 5);
        EXPECT_NE(RGB(31, 78, 121), platform::testing::PixelAt(dialog, band));
        platform::ui::MinimizeWindow(dialog);
        d.ProcessEvents();
        dialog.GetClientRect(&client);
        const CPoint minimisedBand((client.Width() - 32 + 1) / 2 + 5, (client.Height() - 32 + 1) / 2 + 5);
        EXPECT_EQ(RGB(31, 78, 121), platform::testing::PixelAt(dialog, minimisedBand));
        d.Close();
    });
}

TEST(Tabulon, PressesOnTheFrameThatOpenTheSystemMenuAreSwallowed)
{
    CLedgerlyApp app(L"tabulon", InstanceName());
    RunMain(app, [&](DialogDriver& d) {
        CRect window;
        CRect client;
        d.Dialog().GetWindowRect(&window);
        d.Dialog().GetClientRect(&client);
        // The corner: 30 pixels wide from the window's top-left, as high as
        // the frame takes beyond the client area.
        const int frame = window.Height() - client.Height();
        ASSERT_GT(frame, 0);
        using platform::testing::PressNonClientArea;
        EXPECT_TRUE(PressNonClientArea(d.Dialog(), window.TopLeft(), false));
        EXPECT_TRUE(PressNonClientArea(d.Dialog(), CPoint(window.left + 29, window.top + frame - 1), false));
        EXPECT_FALSE(PressNonClientArea(d.Dialog(), CPoint(window.left + 30, window.top), false));
        EXPECT_FALSE(PressNonClientArea(d.Dialog(), CPoint(window.left, window.top + frame), false));
        // Right presses anywhere on the frame.
        EXPECT_TRUE(PressNonClientArea(d.Dialog(), CPoint(window.right - 1, window.bottom - 1), true));
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Close();
    });
}

TEST(Tabulon, SecondStartWithAFileMakesTheFirstOpenIt)
{
    const CString name = InstanceName();
    const std::string report = TempFile("tabulon-handed.tbr", "\xEF\xBB\xBF地区\t销售额");
    CLedgerlyApp app(L"tabulon", name);
    const platform::ui::CInstanceLock first(name);
    ASSERT_TRUE(first.IsFirst());
    RunMain(app, [&](DialogDriver& d) {
        const CString caption = d.Caption();
        AsAnotherProcess(d, [&] {
            CLedgerlyApp second(L"tabulon", name);
            EXPECT_EQ(0, second.InitInstance(CString(report.c_str())));
        });
        CLedgerlyDesigner& designer = Designer(d);
        ASSERT_EQ(1, designer.GetDocumentCount());
        EXPECT_EQ(L"地区\t销售额", designer.GetCurrentText());
        EXPECT_EQ(L"Tabulon 报表设计器 - tabulon-handed.tbr", d.Caption());
        EXPECT_NE(caption, d.Caption());
        d.Close();
    });
}

TEST(Tabulon, FileHandedOverDuringTheSavePromptOpensAfterIt)
{
    const CString name = InstanceName();
    const std::string report = TempFile("tabulon-during-prompt.tbr", "handed");
    CLedgerlyApp app(L"tabulon", name);
    MessageBoxHook boxes;
    RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.LoadFromText(L"a", L"甲", true);
        designer.EditCurrentText(L"a1");
        boxes.Answer([&](const platform::testing::MessageBoxRecord&) {
            AsAnotherProcess(d, [&] { HandOverToRunningInstance(name, CString(report.c_str())); });
            // Not opened under the prompt, which still speaks of 甲.
            EXPECT_EQ(1, designer.GetDocumentCount());
            return IDCANCEL;
        });
        d.Close();
        ASSERT_EQ(2, designer.GetDocumentCount());
        EXPECT_EQ(L"handed", designer.GetCurrentText());
        designer.SelectDocument(0);
        EXPECT_EQ(L"a1", designer.GetCurrentText());
        boxes.Answer(IDNO);
        d.Close();
    });
}

TEST(Tabulon, FileHandedOverWhileClosingGoesOnIsOpenedAndClosingStops)
{
    const CString name = InstanceName();
    const std::string report = TempFile("tabulon-while-closing.tbr", "handed while closing");
    CLedgerlyApp app(L"tabulon", name);
    MessageBoxHook boxes;
    RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.LoadFromText(L"a", L"甲", true);
        designer.EditCurrentText(L"a1");
        boxes.Answer([&](const platform::testing::MessageBoxRecord&) {
            AsAnotherProcess(d, [&] { EXPECT_TRUE(HandOverToRunningInstance(name, CString(report.c_str()))); });
            return IDNO;
        });
        d.Close();
        // 甲 was closed as answered; the handed-over report is open and the
        // dialog stays.
        EXPECT_FALSE(d.Dialog().HasEnded());
        ASSERT_EQ(1, designer.GetDocumentCount());
        EXPECT_EQ(L"handed while closing", designer.GetCurrentText());
        d.Close();
    });
    EXPECT_EQ(1, boxes.Count());
}

// Starts that overlap each hand over their own file: every report opens,
// each once. A bounded number of starts, all at once.
TEST(Tabulon, OverlappingSecondStartsEachOpenTheirOwnReport)
{
    constexpr int kStarts = 12;
    const CString name = InstanceName();
    std::vector<std::string> reports;
    std::set<std::wstring> expected;
    for (int i = 0; i < kStarts; ++i) {
        const std::string text = "report " + std::to_string(i);
        reports.push_back(TempFile("tabulon-overlap-" + std::to_string(i) + ".tbr", text));
        expected.insert(CString(text.c_str()).str());
    }
    CLedgerlyApp app(L"tabulon", name);
    RunMain(app, [&](DialogDriver& d) {
        AsAnotherProcess(d, [&] {
            std::atomic<int> ready{0};
            std::vector<std::thread> starts;
            for (const std::string& report : reports) {
                starts.emplace_back([&, report] {
                    ++ready;
                    while (ready < kStarts)
                        std::this_thread::yield();
                    EXPECT_TRUE(HandOverToRunningInstance(name, CString(report.c_str())));
                });
            }
            for (std::thread& start : starts)
                start.join();
        });
        CLedgerlyDesigner& designer = Designer(d);
        ASSERT_EQ(kStarts, designer.GetDocumentCount());
        std::set<std::wstring> opened;
        for (int i = 0; i < kStarts; ++i) {
            designer.SelectDocument(i);
            opened.insert(designer.GetCurrentText().str());
        }
        EXPECT_EQ(expected, opened);
        d.Close();
    });
}

// A file name that is not valid UTF-8 (here GB18030 bytes) names its file,
// given on the command line of the first start or handed over by a second.
TEST(Tabulon, ReportWhoseNameIsNotUtf8Opens)
{
    const std::string report = TempFile("tabulon-\xB1\xA8\xB1\xED.tbr", "gb18030 name");
    const CString path = FileNameToText(report);
    EXPECT_EQ(report, TextToFileName(AbsoluteReportPath(path)));

    const CString name = InstanceName();
    CLedgerlyApp app(L"tabulon", name);
    ModalDriver driver;
    driver.Expect(DialogId(CLedgerlyDlg::IDD), [&](DialogDriver& d) {
        EXPECT_EQ(L"gb18030 name", Designer(d).GetCurrentText());
        AsAnotherProcess(d, [&] {
            CLedgerlyApp second(L"tabulon", name);
            EXPECT_EQ(0, second.InitInstance(path));
        });
        ASSERT_EQ(2, Designer(d).GetDocumentCount());
        EXPECT_EQ(L"gb18030 name", Designer(d).GetCurrentText());
        d.Close();
    });
    EXPECT_EQ(0, app.InitInstance(path));
}

TEST(Tabulon, SecondStartWithoutAFileOnlyActivatesTheFirst)
{
    const CString name = InstanceName();
    CLedgerlyApp app(L"tabulon", name);
    const platform::ui::CInstanceLock first(name);
    RunMain(app, [&](DialogDriver& d) {
        platform::ui::MinimizeWindow(d.Dialog());
        const CString caption = d.Caption();
        AsAnotherProcess(d, [&] {
            CLedgerlyApp second(L"tabulon", name);
            EXPECT_EQ(0, second.InitInstance(CString()));
        });
        EXPECT_FALSE(platform::ui::IsMinimized(d.Dialog()));
        EXPECT_EQ(0, Designer(d).GetDocumentCount());
        EXPECT_EQ(caption, d.Caption());
        d.Close();
    });
}

TEST(Tabulon, HandOverWaitsBrieflyForTheFirstWindow)
{
    const CString name = InstanceName();
    const std::string report = TempFile("tabulon-early.tbr", "early");
    // No window yet: a short wait gives up.
    EXPECT_FALSE(HandOverToRunningInstance(name, CString(report.c_str()), 100));

    // A second start a moment before the first window is up still lands.
    std::atomic<bool> handed{false};
    std::thread early([&] { handed = HandOverToRunningInstance(name, CString(report.c_str())); });
    CLedgerlyApp app(L"tabulon", name);
    RunMain(app, [&](DialogDriver& d) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Designer(d).GetDocumentCount() == 0 && std::chrono::steady_clock::now() < deadline) {
            d.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        early.join();
        EXPECT_TRUE(handed);
        EXPECT_EQ(L"early", Designer(d).GetCurrentText());
        d.Close();
    });
}

TEST(Tabulon, FolderGivenAsTheReportIsSkippedWithoutAMessage)
{
    const CString name = InstanceName();
    const CString folder(testing::TempDir().c_str());
    CLedgerlyApp app(L"tabulon", name);
    // Any box would fail the test.
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(DialogId(CLedgerlyDlg::IDD), [&](DialogDriver& d) {
        // Past the load of the command line's "report".
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            d.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(0, Designer(d).GetDocumentCount());
        // A second start hands a folder over: skipped alike.
        AsAnotherProcess(d, [&] { EXPECT_TRUE(HandOverToRunningInstance(name, folder)); });
        EXPECT_EQ(0, Designer(d).GetDocumentCount());
        d.Close();
    });
    EXPECT_EQ(0, app.InitInstance(folder));
    EXPECT_EQ(0, boxes.Count());
}

TEST(Tabulon, OneInstanceHoldsTheLockUntilItEnds)
{
    const CString name = InstanceName();
    auto first = std::make_unique<platform::ui::CInstanceLock>(name);
    EXPECT_TRUE(first->IsFirst());
    EXPECT_FALSE(platform::ui::CInstanceLock(name).IsFirst());
    first.reset();
    EXPECT_TRUE(platform::ui::CInstanceLock(name).IsFirst());
}

// The variable unset while it lives, as in a session that names no
// runtime folder (a console login, a service).
class UnsetEnvironment {
public:
    explicit UnsetEnvironment(const char* name) : m_name(name)
    {
        const char* value = std::getenv(name);
        m_had = value != nullptr;
        m_value = value ? value : "";
        unsetenv(name);
    }
    ~UnsetEnvironment()
    {
        if (m_had)
            setenv(m_name.c_str(), m_value.c_str(), 1);
    }

private:
    std::string m_name;
    bool m_had = false;
    std::string m_value;
};

// Without XDG_RUNTIME_DIR the program takes its lock before its application
// exists and publishes its window once it does, both in one folder: a
// second start finds the lock taken and hands its file over.
TEST(Tabulon, SecondStartReachesTheProgramWithoutARuntimeFolderNamed)
{
    const std::string name = "tabulon-test-" + std::to_string(getpid()) + "-unnamed-runtime";
    const std::string report = TempFile("tabulon-unnamed-runtime.tbr", "华东\t39455");
    const UnsetEnvironment unnamed("XDG_RUNTIME_DIR");
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("TABULON_INSTANCE=", 0) != 0 && variable.rfind("QT_QPA_PLATFORM=", 0) != 0)
            environment.push_back(variable);
    }
    environment.push_back("TABULON_INSTANCE=" + name);
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char program[] = TABULON_PROGRAM;
    char* argv[] = {program, nullptr};
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        execve(program, argv, envp.data());
        _exit(127);
    }
    const bool handedOver = HandOverToRunningInstance(CString(name.c_str()), CString(report.c_str()), 20000);
    const bool lockTaken = !platform::ui::CInstanceLock(CString(name.c_str())).IsFirst();
    kill(first, SIGTERM);
    waitpid(first, nullptr, 0);
    const std::string folder = platform::ui::RuntimeFolder().ToUtf8();
    unlink((folder + "/" + name + ".socket").c_str());
    unlink((folder + "/" + name + ".lock").c_str());
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(lockTaken);
}

TEST(Tabulon, ReportOfTheCommandLineLoadsAfterStart)
{
    const std::string report = TempFile("tabulon-start.tbr", "华东\t39455");
    CLedgerlyApp app(L"tabulon", InstanceName());
    // As the first instance with a file: the dialog loads it from its timer.
    ModalDriver driver;
    driver.Expect(DialogId(CLedgerlyDlg::IDD), [](DialogDriver& d) {
        EXPECT_EQ(L"华东\t39455", Designer(d).GetCurrentText());
        d.Close();
    });
    EXPECT_EQ(0, app.InitInstance(CString(report.c_str())));
}

// A report read from a file is saved as it was read but for what the user
// typed: its line breaks and no-break spaces stay, and a line break typed
// is the report's own (LF in a report without one). The close question and
// the save dialog name the report's file.
TEST(Tabulon, AnEditChangesOnlyWhatIsTyped)
{
    const struct {
        const char* stored;
        std::vector<UINT> keys; // typed at the end
        const char* saved;
    } cases[] = {
        {"地区\t1\r\n华东\u00a0区\t2", {'X'}, "地区\t1\r\n华东\u00a0区\t2x"},
        {"\xEF\xBB\xBF地区\t1\r\n华东\t2\r\n", {'A', VK_RETURN, 'B'}, "地区\t1\r\n华东\t2\r\na\r\nb"},
        {"a\nb\r\nc", {VK_RETURN, 'D'}, "a\nb\r\nc\nd"},
        {"a\tb", {VK_RETURN, 'C'}, "a\tb\nc"},
    };
    int round = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        const std::string report = TempFile("tabulon-fidelity-" + std::to_string(++round) + ".tbr", each.stored);
        const std::string saved = testing::TempDir() + "tabulon-fidelity-saved.tbr";
        std::remove(saved.c_str());
        CLedgerlyApp app(L"tabulon", InstanceName());
        MessageBoxHook boxes;
        FileDialogHook files;
        ModalDriver driver;
        driver.Expect(DialogId(CLedgerlyDlg::IDD), [&](DialogDriver& d) {
            d.Focus(CLedgerlyDlg::IDC_DESIGNER);
            d.PressKey(VK_END, true);
            for (const UINT key : each.keys)
                d.PressKey(key);
            const CString name = FileNameToText("tabulon-fidelity-" + std::to_string(round) + ".tbr");
            boxes.Expect(L"是否保存对【" + name + L"】的更改？", IDYES);
            files.Choose(CString(saved.c_str()));
            d.Close();
        });
        EXPECT_EQ(0, app.InitInstance(CString(report.c_str())));
        EXPECT_EQ(each.saved, FileText(saved));
        ASSERT_EQ(1u, files.Dialogs().size());
        EXPECT_EQ(CString(report.c_str()), files.Dialogs()[0].fileName);
    }
}

// Yes to the close question on a report whose write fails: the box says
// why, and closing stops with the report open and still modified.
TEST(Tabulon, AFailedWriteSaysWhyAndClosesNothing)
{
    CLedgerlyApp app(L"tabulon", InstanceName());
    MessageBoxHook boxes;
    FileDialogHook files;
    const std::string unwritable = testing::TempDir() + "tabulon-no-such-folder/report.tbr";
    const intptr_t result = RunMain(app, [&](DialogDriver& d) {
        CLedgerlyDesigner& designer = Designer(d);
        designer.LoadFromText(L"一月", L"甲", true);
        designer.EditCurrentText(L"一月 39455");
        boxes.Expect(L"是否保存对【甲】的更改？", IDYES);
        files.Choose(CString(unwritable.c_str()));
        boxes.Expect(L"保存报表“" + CString(unwritable.c_str()) + L"”失败：文件或文件夹不存在", IDOK);
        d.Close();
        EXPECT_EQ(MB_ICONERROR, boxes.Last().Icon());
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(1, designer.GetDocumentCount());
        EXPECT_TRUE(designer.GetModified());
        EXPECT_EQ(L"一月 39455", designer.GetCurrentText());
        boxes.Expect(L"是否保存对【甲】的更改？", IDNO);
        d.Close();
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(3, boxes.Count());
}

} // namespace

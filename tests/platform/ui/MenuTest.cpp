// Context menus from menu resources, and images by resource id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Afx.h"
#include "platform/testing/MenuHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"
#include "tests/platform/TestData.h"

using platform::testing::DialogDriver;
using platform::testing::MenuHook;
using platform::testing::ModalDriver;

namespace {

// Shows a context menu loaded from a registered template and checks how the chosen command reaches
// its owner, then checks menu states and images found by resource id. CDlgMenu::Popup loads the
// menu anew, sets the state of one entry and tracks it, while a MenuHook set up beforehand makes
// the choice a person would make. A command comes back either as the return value or through the
// dialog's message map into log. The image tests need no dialog: they register files or PNG bytes
// under ids and load them from there.
enum : UINT { ID_INSERT = 32801, ID_REMOVE = 32802, ID_MOVE_UP = 32803, ID_MOVE_DOWN = 32804 };
const DialogId kMenuDialog(9207);
const MenuId kEditMenu(9207);

const DialogTemplate kMenuTemplate{
    kMenuDialog, L"菜单", 120, 60, DialogKind::Popup, {{ControlClass::Button, IDCANCEL, L"取消", {63, 39, 50, 14}}}};
const DialogTemplateRegistration kMenuRegistration(kMenuTemplate);

// The popup has four entries of its own: two commands, a separator and a nested popup with two
// more commands. Both ways of counting appear below, four by GetMenuItemCount and six texts in the
// hook's record.
const MenuTemplate kEditMenuTemplate{
    kEditMenu,
    {{L"编辑",
      {{L"插入", ID_INSERT}, {L"删除", ID_REMOVE}, {}, {L"移动", {{L"上移", ID_MOVE_UP}, {L"下移", ID_MOVE_DOWN}}}}}}};
const MenuTemplateRegistration kEditMenuRegistration(kEditMenuTemplate);

class CDlgMenu : public CDialogEx {
public:
    CDlgMenu() : CDialogEx(kMenuDialog) {}
    std::vector<std::string> log;

    // Shows the edit menu the way the designers do; the command it returned.
    UINT Popup(UINT flags, bool removeAllowed)
    {
        CMenu menu;
        // The largest UINT marks a failed load, so it cannot be taken for 0, the answer to a
        // dismissed menu.
        if (!menu.LoadMenu(kEditMenu))
            return static_cast<UINT>(-1);
        // The popup belongs to menu and is used while menu is still in scope.
        CMenu* popup = menu.GetSubMenu(0);
        // Both cases set the state outright. As the menu is loaded for each call, a greyed entry
        // does not carry over to the next.
        popup->EnableMenuItem(ID_REMOVE, MF_BYCOMMAND | (removeAllowed ? MF_ENABLED : MF_GRAYED));
        CPoint at;
        GetCursorPos(&at);
        // With TPM_RETURNCMD in flags this is the chosen id and nothing is sent; without it the
        // command goes to this dialog and the result is 1.
        return static_cast<UINT>(popup->TrackPopupMenu(flags, at.x, at.y, this));
    }

protected:
    afx_msg void OnInsert() { log.push_back("insert"); }
    afx_msg void OnMove(UINT id) { log.push_back(id == ID_MOVE_UP ? "up" : "down"); }

    DECLARE_MESSAGE_MAP()
};

// The range covers 32803 and 32804, so the two move commands must stay neighbours. OnMove tells
// them apart by the id it receives.
BEGIN_MESSAGE_MAP(CDlgMenu, CDialogEx)
ON_COMMAND(ID_INSERT, &CDlgMenu::OnInsert)
ON_COMMAND_RANGE(ID_MOVE_UP, ID_MOVE_DOWN, &CDlgMenu::OnMove)
END_MESSAGE_MAP()

TEST(MenuTest, PopupReturnsOrSendsTheChosenCommand)
{
    // result is what Popup returns and heard what the command map received; a case expects the id
    // in one or a line in the other, or neither when dismissed.
    struct Case {
        const char* what;
        const wchar_t* choice; // null dismisses
        UINT flags;
        UINT result;
        std::vector<std::string> heard;
    } cases[] = {
        {"returned, not sent", L"插入", TPM_RETURNCMD, ID_INSERT, {}},
        {"sent to the owner's command map", L"插入", TPM_LEFTALIGN, 1, {"insert"}},
        {"an entry of a nested popup", L"下移", TPM_LEFTALIGN, 1, {"down"}},
        {"dismissed", nullptr, TPM_RETURNCMD, 0, {}},
    };
    CDlgMenu dialog;
    ModalDriver driver;
    driver.Expect(kMenuDialog, [&](DialogDriver& d) {
        for (const Case& c : cases) {
            // A new hook for each case starts with an empty record, which is why a size of 1 is
            // expected every time.
            MenuHook hook;
            if (c.choice)
                hook.Choose(c.choice);
            else
                hook.Dismiss();
            dialog.log.clear();
            EXPECT_EQ(dialog.Popup(c.flags, true), c.result) << c.what;
            EXPECT_EQ(dialog.log, c.heard) << c.what;
            ASSERT_EQ(hook.Menus().size(), 1u);
            // The record is flat: the texts of the nested popup follow the entry that opens it.
            EXPECT_EQ(hook.Menus()[0].texts, (std::vector<CString>{L"插入", L"删除", L"", L"移动", L"上移", L"下移"}));
        }
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(MenuTest, KeepsStatesAndRefusesGreyedChoices)
{
    CMenu menu;
    // No menu has been registered here under id 1, so loading fails, and the same object can still
    // load the real one next.
    EXPECT_FALSE(menu.LoadMenu(MenuId(1)));
    ASSERT_TRUE(menu.LoadMenu(kEditMenu));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // Counts the separator and the nested popup as one entry each and leaves out the commands
    // inside the latter.
    EXPECT_EQ(popup->GetMenuItemCount(), 4);
    EXPECT_EQ(popup->GetMenuItemID(1), static_cast<UINT>(ID_REMOVE));
    // A separator has no command, so its id is 0.
    EXPECT_EQ(popup->GetMenuItemID(2), 0u);
    EXPECT_EQ(popup->GetSubMenu(3)->GetMenuItemID(0), static_cast<UINT>(ID_MOVE_UP));
    // The entry sits in the nested popup, yet the outer one finds it: by command the search goes
    // down into popups, by position it does not.
    popup->CheckMenuItem(ID_MOVE_UP, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_TRUE(popup->GetMenuState(ID_MOVE_UP, MF_BYCOMMAND) & MF_CHECKED);
    // Removes the insert entry, so the remove entry moves from position 1 to 0.
    popup->DeleteMenu(0, MF_BYPOSITION);
    CString text;
    popup->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, L"删除");

    // A greyed command cannot be picked: the hook reports it and nothing
    // is chosen.
    CDlgMenu dialog;
    ModalDriver driver;
    driver.Expect(kMenuDialog, [&](DialogDriver& d) {
        std::vector<std::string> failures;
        // Collects failures instead of failing the test, because the refused choice is expected to
        // report one.
        platform::testing::SetFailureReporter([&](const std::string& message) { failures.push_back(message); });
        {
            // The inner block ends the hook while the collecting reporter is still in place.
            MenuHook hook;
            hook.Choose(L"删除");
            EXPECT_EQ(dialog.Popup(TPM_RETURNCMD, false), 0u);
        }
        // The collecting reporter refers to failures, which ends with this script, so one that
        // fails the test takes over before that.
        platform::testing::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
        EXPECT_EQ(failures.size(), 1u);
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(MenuTest, ImagesByResourceId)
{
    const ImageFileEntry bitmaps[] = {{9301, L"tree-images.png"}};
    RegisterBitmapFiles(PlatformTestFile(L""), bitmaps, 1);
    const ImageFileEntry icons[] = {{9302, L"help.png"}};
    // The last argument is the number of entries in the array.
    RegisterIconFiles(PlatformTestFile(L""), icons, 1);

    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(BitmapId(9301)));
    // Four images of 16 by 16 side by side, which explains the indexes below.
    EXPECT_EQ(strip.GetSize(), CSize(64, 16));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(BitmapId(9399)));

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 2));
    // Add returns the index of the first image added. The strip fills 0 to 3, so the icon that
    // follows gets 4, and the unknown icon gives -1 and leaves the count at 5.
    EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.Add(IconId(9302)), 4);
    EXPECT_EQ(images.Add(IconId(9399)), -1);
    EXPECT_EQ(images.GetImageCount(), 5);
    CImageList fromId;
    // Without a bitmap the creation fails and the list stays empty.
    EXPECT_FALSE(fromId.Create(BitmapId(9399), 16, 0, RGB(255, 0, 255)));
    EXPECT_EQ(fromId.GetImageCount(), 0);
}

TEST(MenuTest, ImagesCompiledIntoTheLibrary)
{
    // As a library registers the PNG bytes it carries.
    const std::vector<unsigned char>& strip = kTreeImagesPng;
    const std::vector<unsigned char>& icon = kHelpPng;
    const std::vector<unsigned char>& cursor = kDragCursorPng;
    // An entry gives the kind, the id, and the address and length of the PNG bytes.
    const ImageResourceEntry images[] = {
        {ResourceKind::Bitmap, 9311, strip.data(), strip.size()},
        {ResourceKind::Icon, 9312, icon.data(), icon.size()},
        {ResourceKind::Cursor, 9313, cursor.data(), cursor.size()},
    };
    RegisterImageResources(images);
    EXPECT_TRUE(HasImageResource(ResourceKind::Icon, 9312));
    // 9313 is registered as a cursor; kind and id are looked up together, so there is no icon of
    // that number.
    EXPECT_FALSE(HasImageResource(ResourceKind::Icon, 9313));

    CImageList list;
    // Creating from a bitmap cuts it into images 16 wide and adds them at once, so the icon added
    // next gets index 4.
    ASSERT_TRUE(list.Create(BitmapId(9311), 16, 0, RGB(255, 0, 255)));
    EXPECT_EQ(list.GetImageCount(), 4);
    EXPECT_EQ(list.Add(IconId(9312)), 4);
    // The point of the image that marks the position is set before the cursor is loaded.
    SetCursorHotSpot(CursorId(9313), CPoint(1, 1));
    EXPECT_NE(AfxLoadCursor(CursorId(9313)), nullptr);
}

} // namespace

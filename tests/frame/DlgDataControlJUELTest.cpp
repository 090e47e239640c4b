/*
 * Runs the expression editor as a modal dialog and checks what clicks, keys, drags and searches do
 * to its trees, its text and its result. A test prepares the editor, queues a script with
 * driver.Expect and then calls DoModal, which runs the script against the open dialog and returns
 * once the script has clicked a closing button. The script therefore has to be queued before
 * DoModal blocks. Checks inside the script see the live controls, while those after DoModal see
 * what the editor handed back in m_strExpression. The fixture supplies the catalogue file and the
 * two name lists.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/DlgDataControlJUEL.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/core/Paths.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/Snapshot.h"
#include "platform/testing/TreeDropDriver.h"

using platform::testing::DialogDriver;
using platform::testing::ModalDriver;

namespace {

// today carries its own Value and addDays has none, so inserting them gives ${date.today()} and
// ${addDays()}. moduleOnly has a Show list that hides it for document kind 0, and the second class
// holds the names that the exclusion modes remove. A change here changes the node lists expected
// by several tests.
const char kCatalogue[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<FuncConfig>
  <Class Name="日期">
    <Func Name="today" Value="${date.today()}" Description="today.rtf"/>
    <Func Name="addDays"/>
    <Func Name="moduleOnly" Show="Module,WfCreator"/>
  </Class>
  <Class Name="流程">
    <Func Name="instanceId"/>
    <Func Name="taskId"/>
    <Func Name="stepName"/>
    <Func Name="stepDisplayName"/>
  </Class>
</FuncConfig>
)";

// A program folder of our own with a conf/ folder inside.
class ConfigFolder {
public:
    ConfigFolder()
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/juel-dialog-XXXXXX";
        m_path = mkdtemp(pattern);
        // Creates conf as well as JUELFunc. Write relies on both, since an ofstream does not
        // create missing directories.
        std::filesystem::create_directories(m_path + "/conf/JUELFunc");
    }
    ~ConfigFolder() { std::filesystem::remove_all(m_path); }

    void Write(const std::string& relative, const std::string& content) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before an editor opens it.
        std::ofstream(m_path + "/" + relative, std::ios::binary) << content;
    }
    CString Path() const { return CString(m_path.c_str()); }

private:
    std::string m_path;
};

CTreeCtrl& Tree(DialogDriver& d, int id)
{
    // The cast is unchecked, so the id has to belong to a tree control.
    return *static_cast<CTreeCtrl*>(d.Item(id));
}

// Takes siblings in the loop and children by recursion, which puts a parent directly before its
// children. A null item, as from an empty tree or a leaf, adds nothing.
void Collect(CTreeCtrl& tree, HTREEITEM item, const std::wstring& indent, std::vector<std::wstring>& out)
{
    for (; item; item = tree.GetNextSiblingItem(item)) {
        out.push_back(indent + tree.GetItemText(item).str());
        Collect(tree, tree.GetChildItem(item), indent + L" ", out);
    }
}

// The tree's nodes, a child indented by one space per level.
std::vector<std::wstring> Nodes(DialogDriver& d, int id)
{
    CTreeCtrl& tree = Tree(d, id);
    std::vector<std::wstring> out;
    Collect(tree, tree.GetRootItem(), L"", out);
    return out;
}

// Searches depth first and compares the full label, so a field is found as "customer(客户)" and not
// as "customer". Of several nodes with the same label the first in tree order wins; null means no
// match.
HTREEITEM Find(CTreeCtrl& tree, HTREEITEM item, const CString& text)
{
    for (; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == text)
            return item;
        if (HTREEITEM found = Find(tree, tree.GetChildItem(item), text))
            return found;
    }
    return nullptr;
}

// A person's click or double click on the node with this text.
void ClickNode(DialogDriver& d, int id, const wchar_t* text, UINT code)
{
    CTreeCtrl& tree = Tree(d, id);
    HTREEITEM item = Find(tree, tree.GetRootItem(), text);
    // A fatal assertion returns from this helper only. The calling script carries on and still
    // reaches the click that closes the dialog.
    ASSERT_NE(item, nullptr) << "no node " << CString(text).GetString();
    if (code == NM_DBLCLK)
        platform::testing::DoubleClickTreeItem(d, id, item);
    else
        platform::testing::ClickTreeItem(d, id, item);
}

void ChooseTab(DialogDriver& d, int tab)
{
    platform::testing::ClickTab(d, IDC_JUEL_TAB, tab);
}

// Drags a node with this text and drops it on a control of the dialog, or
// back on the node itself when `targetId` is the tree.
void DragNode(DialogDriver& d, int treeId, const wchar_t* text, int targetId)
{
    CTreeCtrl& tree = Tree(d, treeId);
    HTREEITEM item = Find(tree, tree.GetRootItem(), text);
    ASSERT_NE(item, nullptr) << "no node " << CString(text).GetString();
    platform::testing::StartTreeDrag(d, treeId, item);
    // Without this check a drag that never began would look the same as a drop that is ignored,
    // and the expectations of unchanged text would pass for the wrong reason.
    ASSERT_TRUE(static_cast<CXTreeCtrl&>(tree).IsDragging());
    if (targetId == treeId)
        platform::testing::DropTreeDrag(d, treeId, item);
    else
        platform::testing::DropTreeDragOnControl(d, treeId, targetId);
}

class DlgDataControlJUELTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        config.Write("conf/JUELFunc.config", kCatalogue);
        // The two lists are parallel: entry 0 of both gives the node "orderNo(订单号)", entry 1
        // "customer(客户)". An entry added to one needs its partner in the other.
        displayNames.Add(L"订单号");
        displayNames.Add(L"客户");
        names.Add(L"orderNo");
        names.Add(L"customer");
    }

    // An editor on the name lists, reading the test's catalogue.
    std::unique_ptr<CDlgDataControlJUEL> Editor(int kind = 0)
    {
        // The editor is handed pointers to the fixture's lists. They stay valid because a test's
        // local editor is destroyed before the fixture is.
        auto editor = std::make_unique<CDlgDataControlJUEL>(nullptr, &displayNames, &names);
        editor->SetConfigFolder(config.Path());
        editor->SetDocumentKind(kind);
        return editor;
    }

    // GoogleTest builds a new fixture for each test, so no test sees files another one wrote.
    // Members are destroyed in reverse order, which removes the folder last.
    ConfigFolder config;
    CStringArray displayNames;
    CStringArray names;
    ModalDriver driver;
};

TEST_F(DlgDataControlJUELTest, MixedCaseSearchFindsTheFunctionAndOkReturnsTheExpression)
{
    auto editor = Editor();
    editor->m_strExpression = L"a + ";
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), L"表达式编辑");
        EXPECT_EQ(Nodes(d, IDC_JUEL_FUNCTION_TREE),
                  (std::vector<std::wstring>{L"函数", L" 日期", L"  today", L"  addDays", L" 流程", L"  instanceId",
                                             L"  taskId", L"  stepName", L"  stepDisplayName"}));
        // "AddD" matches addDays although the case of the first letter differs. The second class
        // has no match and drops out together with its heading.
        d.SetText(IDC_JUEL_SEARCH, L"AddD");
        d.Click(IDC_JUEL_FIND);
        EXPECT_EQ(Nodes(d, IDC_JUEL_FUNCTION_TREE), (std::vector<std::wstring>{L"函数", L" 日期", L"  addDays"}));
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"addDays", NM_DBLCLK);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"a + ${addDays()}");
        d.Click(IDC_JUEL_OK);
    });
    EXPECT_EQ(editor->DoModal(), IDOK);
    EXPECT_EQ(editor->m_strExpression, L"a + ${addDays()}");
}

TEST_F(DlgDataControlJUELTest, FunctionGoesToTheEndAndFieldToTheCaret)
{
    auto editor = Editor();
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        d.SetText(IDC_JUEL_EXPRESSION, L"ab");
        // The insert position is where the caret is after the key.
        d.PressKey(VK_LEFT);
        d.ProcessEvents();
        ChooseTab(d, 1);
        EXPECT_TRUE(d.IsVisible(IDC_JUEL_CONTEXT_TREE));
        EXPECT_FALSE(d.IsVisible(IDC_JUEL_FUNCTION_TREE));
        EXPECT_EQ(Nodes(d, IDC_JUEL_CONTEXT_TREE),
                  (std::vector<std::wstring>{L"字段", L" orderNo(订单号)", L" customer(客户)"}));
        // The caret stood at 1, between a and b. The inserted text is 27 characters long, so the
        // insert position becomes 28, still in front of b.
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"customer(客户)", NM_DBLCLK);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"a${row.getValue(\"customer\")}b");
        // The next field follows the one just inserted.
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"orderNo(订单号)", NM_DBLCLK);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"a${row.getValue(\"customer\")}${row.getValue(\"orderNo\")}b");
        // A function is appended, and the next field follows it at the end.
        ChooseTab(d, 0);
        // The insert position is now 54, just before b, yet the function lands after b and takes
        // the position to the end with it.
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"today", NM_DBLCLK);
        ChooseTab(d, 1);
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"orderNo(订单号)", NM_DBLCLK);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"a${row.getValue(\"customer\")}${row.getValue(\"orderNo\")}b"
                                               L"${date.today()}${row.getValue(\"orderNo\")}");
        // Heading nodes insert nothing.
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"字段", NM_DBLCLK);
        d.Click(IDC_JUEL_OK);
    });
    EXPECT_EQ(editor->DoModal(), IDOK);
    EXPECT_EQ(
        editor->m_strExpression,
        L"a${row.getValue(\"customer\")}${row.getValue(\"orderNo\")}b${date.today()}${row.getValue(\"orderNo\")}");
}

TEST_F(DlgDataControlJUELTest, FieldFollowsTextTypedInTheMiddle)
{
    auto editor = Editor();
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        d.SetText(IDC_JUEL_EXPRESSION, L"()");
        d.PressKey(VK_LEFT);
        d.ProcessEvents();
        // On this box SetText enters text at the caret and keeps what is there: the caret sits
        // between the parentheses, so the box then holds "(x,)" and the field goes in at 3.
        d.SetText(IDC_JUEL_EXPRESSION, L"x,");
        ChooseTab(d, 1);
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"orderNo(订单号)", NM_DBLCLK);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"(x,${row.getValue(\"orderNo\")})");
        d.Click(IDC_JUEL_OK);
    });
    EXPECT_EQ(editor->DoModal(), IDOK);
    EXPECT_EQ(editor->m_strExpression, L"(x,${row.getValue(\"orderNo\")})");
}

// The expression comes back as it was given unless the user changes it:
// its line breaks, no-break spaces and characters outside the basic plane.
TEST_F(DlgDataControlJUELTest, OkWithoutAChangeReturnsTheExpressionAsGiven)
{
    // The second value mixes CRLF, LF and a lone CR, so turning line ends into one form anywhere
    // on the way in or out would fail here.
    for (const wchar_t* given : {L"${a}\u00a0b\nc", L"a\r\nb\nc\rd", L"\U00020BB7\u2028x\u2029y\n"}) {
        auto editor = Editor();
        editor->m_strExpression = given;
        driver.Expect(IDD_DATA_CONTROL_JUEL, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), CString(given));
            d.Click(IDC_JUEL_OK);
        });
        EXPECT_EQ(editor->DoModal(), IDOK);
        EXPECT_EQ(editor->m_strExpression, CString(given));
    }
}

// The caret counts characters as the expression holds them: past a
// character outside the basic plane a field goes where the caret shows,
// and the rest of the text is kept as it was.
TEST_F(DlgDataControlJUELTest, FieldGoesToTheCaretPastACharacterOutsideTheBasicPlane)
{
    auto editor = Editor();
    editor->m_strExpression = L"\U00020BB7A\u00a0B\nC";
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        d.Focus(IDC_JUEL_EXPRESSION);
        // Starts from a known caret position, so that the two Right keys pass exactly the first
        // character and the A.
        static_cast<CRichEditCtrl*>(d.Item(IDC_JUEL_EXPRESSION))->SetSel(0, 0);
        d.PressKey(VK_RIGHT);
        d.PressKey(VK_RIGHT);
        d.ProcessEvents();
        ChooseTab(d, 1);
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"customer(客户)", NM_DBLCLK);
        // Counted in characters the caret is at 2, right after A. Counting the first character as
        // a surrogate pair would give 3 and put the field behind the no-break space.
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"\U00020BB7A${row.getValue(\"customer\")}\u00a0B\nC");
        d.Click(IDC_JUEL_OK);
    });
    EXPECT_EQ(editor->DoModal(), IDOK);
    EXPECT_EQ(editor->m_strExpression, L"\U00020BB7A${row.getValue(\"customer\")}\u00a0B\nC");
}

TEST_F(DlgDataControlJUELTest, NodesDroppedOnTheExpressionAreAppended)
{
    auto editor = Editor();
    editor->m_strExpression = L"x";
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        DragNode(d, IDC_JUEL_FUNCTION_TREE, L"today", IDC_JUEL_EXPRESSION);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"x${date.today()}");
        // A class node, or a drop elsewhere, adds nothing.
        DragNode(d, IDC_JUEL_FUNCTION_TREE, L"日期", IDC_JUEL_EXPRESSION);
        DragNode(d, IDC_JUEL_FUNCTION_TREE, L"addDays", IDC_JUEL_DESCRIPTION);
        DragNode(d, IDC_JUEL_FUNCTION_TREE, L"addDays", IDC_JUEL_FUNCTION_TREE);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"x${date.today()}");
        // A field goes to the end too, and so does the next one inserted.
        ChooseTab(d, 1);
        // A dropped field is appended, unlike a double-clicked one, which goes to the insert
        // position.
        DragNode(d, IDC_JUEL_CONTEXT_TREE, L"orderNo(订单号)", IDC_JUEL_EXPRESSION);
        ClickNode(d, IDC_JUEL_CONTEXT_TREE, L"customer(客户)", NM_DBLCLK);
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION),
                  L"x${date.today()}${row.getValue(\"orderNo\")}${row.getValue(\"customer\")}");
        d.Click(IDC_JUEL_OK);
    });
    EXPECT_EQ(editor->DoModal(), IDOK);
    EXPECT_EQ(editor->m_strExpression, L"x${date.today()}${row.getValue(\"orderNo\")}${row.getValue(\"customer\")}");
}

TEST_F(DlgDataControlJUELTest, CancelReturnsNothing)
{
    auto editor = Editor();
    editor->m_strExpression = L"keep";
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"today", NM_DBLCLK);
        // The box already shows the longer text here, so the unchanged "keep" after DoModal proves
        // that edits reach m_strExpression only through OK.
        EXPECT_EQ(d.Text(IDC_JUEL_EXPRESSION), L"keep${date.today()}");
        // Enter neither ends nor changes the editor.
        d.Focus(IDC_JUEL_SEARCH);
        d.PressKey(VK_RETURN);
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(editor->DoModal(), IDCANCEL);
    EXPECT_EQ(editor->m_strExpression, L"keep");
}

TEST_F(DlgDataControlJUELTest, MissingOrMalformedCatalogueOpensEmpty)
{
    // Null stands for no file at all, the other entry for XML whose elements are never closed. The
    // cast gives both entries one type, without which the list's type could not be deduced.
    for (const char* content : {static_cast<const char*>(nullptr), "<FuncConfig><Class Name=\"x\">"}) {
        ConfigFolder other;
        if (content)
            other.Write("conf/JUELFunc.config", content);
        auto editor = Editor();
        // Replaces the fixture's folder that Editor() has just set, and has to come before DoModal
        // for the dialog to open on this one.
        editor->SetConfigFolder(other.Path());
        driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
            // The tree opens without even its root. Searching rebuilds it, and then the root
            // heading appears alone.
            EXPECT_EQ(Tree(d, IDC_JUEL_FUNCTION_TREE).GetCount(), 0u);
            d.Click(IDC_JUEL_FIND);
            EXPECT_EQ(Nodes(d, IDC_JUEL_FUNCTION_TREE), (std::vector<std::wstring>{L"函数"}));
            d.Click(IDC_JUEL_OK);
        });
        EXPECT_EQ(editor->DoModal(), IDOK);
    }
}

TEST_F(DlgDataControlJUELTest, ShowListAndExclusionModeThreeFilterTheCatalogue)
{
    struct Case {
        int kind;
        int exclusionMode;
        std::vector<std::wstring> nodes;
    };
    // Kinds 1 and 4 show moduleOnly and kind 0 does not. Mode 3 removes the whole second class
    // with its heading, while mode 1 removes only instanceId and taskId from it.
    const Case cases[] = {
        {1, 3, {L"函数", L" 日期", L"  today", L"  addDays", L"  moduleOnly"}},
        {4, 3, {L"函数", L" 日期", L"  today", L"  addDays", L"  moduleOnly"}},
        {0, 3, {L"函数", L" 日期", L"  today", L"  addDays"}},
        {0, 1, {L"函数", L" 日期", L"  today", L"  addDays", L" 流程", L"  stepName", L"  stepDisplayName"}},
    };
    for (const Case& c : cases) {
        auto editor = Editor(c.kind);
        editor->m_nExcludeMode = c.exclusionMode;
        // Turning the context off leaves the function tab as the only one, hence the tab count of
        // 1 below.
        editor->m_bShowContext = false;
        driver.Expect(IDD_DATA_CONTROL_JUEL, [&c](DialogDriver& d) {
            EXPECT_EQ(Nodes(d, IDC_JUEL_FUNCTION_TREE), c.nodes) << "kind " << c.kind;
            EXPECT_EQ(static_cast<CTabCtrl*>(d.Item(IDC_JUEL_TAB))->GetItemCount(), 1);
            d.Click(IDCANCEL);
        });
        editor->DoModal();
    }
}

TEST_F(DlgDataControlJUELTest, ClickShowsTheDescriptionFormattedOrPlain)
{
    config.Write("conf/JUELFunc/today.rtf",
                 "{\\rtf1\\ansi{\\fonttbl{\\f0 SimSun;}}\\b today()\\b0\\par \\u20170?\\u22825?\\u30340?\\u26085?"
                 "\\u26399?\\par}");
    // addDays has no Description attribute, so its text is found under the function's name plus
    // .rtf. The content is not RTF and is shown as plain text.
    config.Write("conf/JUELFunc/addDays.rtf", "plain\nnotes");
    auto editor = Editor();
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"today", NM_CLICK);
        // The RTF paragraph mark between the two lines reads back as CRLF, and the closing one
        // leaves no trace in the text.
        EXPECT_EQ(d.Text(IDC_JUEL_DESCRIPTION), L"today()\r\n今天的日期");
        // A picture of the editor, to check its look by eye.
        EXPECT_TRUE(platform::testing::SaveSnapshot(
            d.Dialog(), JoinPath(GetProgramFolder(), L"screenshots/expression-editor.png")));
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"addDays", NM_CLICK);
        EXPECT_EQ(d.Text(IDC_JUEL_DESCRIPTION), L"plain\r\nnotes");
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"日期", NM_CLICK); // a class has no description
        EXPECT_EQ(d.Text(IDC_JUEL_DESCRIPTION), L"");
        // Fills the description again first. Otherwise it would still be blank from the class
        // node, and the next check could not tell whether a missing file clears it.
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"addDays", NM_CLICK);
        ClickNode(d, IDC_JUEL_FUNCTION_TREE, L"taskId", NM_CLICK); // its file is missing
        EXPECT_EQ(d.Text(IDC_JUEL_DESCRIPTION), L"");
        d.Click(IDCANCEL);
    });
    editor->DoModal();
}

TEST_F(DlgDataControlJUELTest, ContextTreeOffersTheFormsTables)
{
    DevicesForm::CDevicesForm form;
    DevicesForm::CFieldItem field(L"status", L"status", L"状态");
    field.SourceKind = 1;
    form.m_MainTable.m_Meta.m_vecFields.push_back(field);
    // Both name lists are null, so the nodes can come only from the form's table. The form is
    // declared first and so outlives the editor that points to it.
    CDlgDataControlJUEL editor(&form, nullptr, nullptr);
    editor.SetConfigFolder(config.Path());
    editor.SetDocumentKind(4);
    editor.m_nDocumentKind = 4;
    // Adds the second group, which lists the same field again under its own heading.
    editor.m_bShowDecoded = true;
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        ChooseTab(d, 1);
        EXPECT_EQ(Nodes(d, IDC_JUEL_CONTEXT_TREE), (std::vector<std::wstring>{L"字段", L" 字段值", L"  status(状态)",
                                                                              L" 字段解码值", L"  status(状态)"}));
        // The search works on the tab in view. Here the group headings stay without a match,
        // whereas the function tree drops a class that has none.
        d.SetText(IDC_JUEL_SEARCH, L"nothing");
        d.Click(IDC_JUEL_FIND);
        EXPECT_EQ(Nodes(d, IDC_JUEL_CONTEXT_TREE), (std::vector<std::wstring>{L"字段", L" 字段值", L" 字段解码值"}));
        d.Click(IDC_JUEL_OK);
    });
    EXPECT_EQ(editor.DoModal(), IDOK);
}

} // namespace

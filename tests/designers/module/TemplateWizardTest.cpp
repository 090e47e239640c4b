// The template wizard: reading the template configuration, the field rows a
// template asks for, the row HTML, and the dialog as a person uses it on a
// configuration of its own (a template with a picture, three fields and a
// time; a preview picture that is missing).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "designers/module/DlgModuleTemplateSel.h"
#include "designers/module/ModuleTemplates.h"
#include "frame/LoomerLibApp.h"
#include "frame/WindowFunctions.h"
#include "frame/res/Resource.h"
#include "model/DevicesForm.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"
#include "platform/testing/ModalDriver.h"
#include "platform/ui/MessageBox.h"
#include "tests/designers/DialogLayout.h"

using platform::testing::ClickTreeItem;
using platform::testing::DialogDriver;
using platform::testing::FindTreeItem;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

// One folder: a picture template with three fields and a time, a plain
// one-field template without an arrow picture, a template whose field
// leaves IsPic out, and one whose picture is missing.
const char* const kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<ModuleTemplate><Other/><Mobile><ListItem><Folders>
  <Folder Title="列表">
    <Templates>
      <Template Title="图文" PicPath="p.png" HasArrawPicPath="pa.png">
        <Data><![CDATA[ <a OV_QV_ARROW_RIGHT><img src="OV_QV_Field_NickName_1">OV_QV_Field_NickName_2|OV_QV_Field_NickName_3|<i class="model_date">OV_QV_Field_NickName_4</i></a> ]]></Data>
        <Fields><Field IsPic="1"/><Field IsPic="0"/><Field IsPic="0"/></Fields>
      </Template>
      <Template Title="标题" PicPath="p.png">
        <Data><![CDATA[<a OV_QV_ARROW_RIGHT>OV_QV_Field_NickName_1</a>]]></Data>
        <Fields><Field IsPic="0"/></Fields>
      </Template>
      <Template Title="无标记"><Data>x</Data><Fields><Field/><Field IsPic=""/></Fields></Template>
      <Template Title="缺图" PicPath="missing.png"><Data>m</Data><Fields><Field IsPic="0"/></Fields></Template>
    </Templates>
  </Folder>
</Folders></ListItem></Mobile></ModuleTemplate>
)";

// A 2 x 2 PNG.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                              0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
                              0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8,
                              0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f, 0xee, 0x03, 0xfd, 0x63, 0x5e, 0xbb,
                              0x5b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A library folder holding the configuration and two pictures.
class TemplateFolder {
public:
    // Writes real files, so the wizard and ReadPreviewFile read from disk as they do in use. The
    // configuration also names missing.png, which is not written here; the tests for a missing
    // picture depend on that.
    TemplateFolder()
    {
        // The object's own address in the name keeps two folders that exist at the same time in
        // one process apart.
        m_root = std::filesystem::temp_directory_path() /
                 ("loomer-templates-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Makes the root and both levels below it. This has to come before the streams: an
        // ofstream does not create directories, and it fails without an exception.
        std::filesystem::create_directories(m_root / "conf/ModuleTemplate");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test opens it.
        std::ofstream(m_root / "conf/ModuleTemplate/ModuleTemplate.config") << kConfig;
        // The pictures lie directly in the root because the configuration gives their paths
        // relative to the library folder. Binary mode keeps the 0x0a bytes of the PNG from being
        // changed on platforms that translate line ends.
        for (const char* name : {"p.png", "pa.png"})
            std::ofstream(m_root / name, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
    }
    // Takes the whole folder away, so a TemplateFolder must outlive the wizard that reads from it.
    // The tests declare it first, and it is therefore destroyed last.
    ~TemplateFolder() { std::filesystem::remove_all(m_root); }
    // Ends in a slash because callers append a relative name directly, as in Path() + L"p.png".
    CString Path() const { return CString((m_root.u8string() + "/").c_str()); }

private:
    std::filesystem::path m_root;
};

// The order of the fields matters: the wizard tests choose by index, so 0 is photo, 1 title, 2 sub
// and 3 made. The NickName is what ends up in the HTML.
DevicesForm::CDevicesForm FormWithFields()
{
    DevicesForm::CDevicesForm form;
    const char* const fields[][2] = {{"photo", "照片"}, {"title", "标题"}, {"sub", "副标题"}, {"made", "时间"}};
    for (const auto& field : fields) {
        DevicesForm::CFieldItem item;
        item.NickName = CString(field[0]);
        item.DisplayName = CString(field[1]);
        form.m_MainTable.m_Meta.m_vecFields.push_back(item);
    }
    return form;
}

// The path is made of tree titles joined by slashes, the folder first. A failed ASSERT leaves only
// this helper, so the calling handler goes on without the click.
void Choose(DialogDriver& d, const wchar_t* path)
{
    HTREEITEM item = FindTreeItem(d, IDC_TEMPLATE_TREE, path);
    ASSERT_NE(item, nullptr) << CString(path).ToUtf8();
    ClickTreeItem(d, IDC_TEMPLATE_TREE, item);
}

CDlgModuleTemplateSel& Wizard(DialogDriver& d)
{
    // A cast to a reference throws std::bad_cast if the open dialog is not the wizard, so no null
    // check is needed by the callers.
    return dynamic_cast<CDlgModuleTemplateSel&>(d.Dialog());
}

} // namespace

TEST(ModuleTemplates, TheConfigurationGivesFoldersTemplatesAndFields)
{
    // The parser gets the text itself, without a file. The Other element before Mobile checks that
    // siblings off the path are passed over.
    const ModuleTemplateFolders folders = ParseModuleTemplates(kConfig);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].m_strTitle, L"列表");
    ASSERT_EQ(folders[0].m_vecTemplates.size(), 4u);
    const ModuleTemplate& picture = folders[0].m_vecTemplates[0];
    EXPECT_EQ(picture.m_strTitle, L"图文");
    EXPECT_EQ(picture.m_strPicPath, L"p.png");
    EXPECT_EQ(picture.m_strArrowPicPath, L"pa.png");
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ(picture.m_vecFieldIsPic, (std::vector<bool>{true, false, false}));
    // The time is not one of the three Field elements. It comes from the model_date mark in the
    // template's data, which makes a fourth row.
    EXPECT_TRUE(picture.HasTimeField());
    // An absent attribute reads as an empty string; the wizard disables the arrow box for such a
    // template.
    EXPECT_TRUE(folders[0].m_vecTemplates[1].m_strArrowPicPath.IsEmpty());
    // A field without IsPic, or with an empty one, is a picture field.
    EXPECT_EQ(folders[0].m_vecTemplates[2].m_vecFieldIsPic, (std::vector<bool>{true, true}));
}

TEST(ModuleTemplates, AConfigurationWithoutItsPathGivesNothing)
{
    // In turn: no text, a root without children, a path that stops at ListItem, the right path
    // under the wrong root, and XML that breaks off before its end tags. Each must give an empty
    // list rather than a partial one.
    const char* const texts[] = {
        "",
        "<ModuleTemplate/>",
        "<ModuleTemplate><Mobile><ListItem/></Mobile></ModuleTemplate>",
        "<Other><Mobile><ListItem><Folders><Folder Title=\"a\"/></Folders></ListItem></Mobile></Other>",
        "<ModuleTemplate><Mobile><ListItem><Folders>",
    };
    for (const char* text : texts)
        EXPECT_TRUE(ParseModuleTemplates(text).empty()) << text;
    // A file that does not exist gives the same empty result as an unusable text, so callers have
    // one case to handle.
    EXPECT_TRUE(ReadModuleTemplates(L"/nonexistent/ModuleTemplate.config").empty());
}

TEST(ModuleTemplates, RowsOfATemplate)
{
    // The expected rows follow from the fields: a true entry shows the picture row, a second false
    // entry shows the subtitle, and model_date in the data shows the time. The title is shown in
    // each case, even with no fields at all.
    struct Case {
        std::vector<bool> fields;
        const wchar_t* data;
        bool picture, title, subtitle, time;
    } cases[] = {
        {{true, false, false}, L"model_date", true, true, true, true},
        {{true, false}, L"", true, true, false, false},
        {{false}, L"", false, true, false, false},
        {{false, false}, L"model_date", false, true, true, true},
        {{}, L"", false, true, false, false},
    };
    for (const Case& c : cases) {
        ModuleTemplate entry;
        entry.m_vecFieldIsPic = c.fields;
        entry.m_strData = c.data;
        const TemplateRows rows = RowsOfTemplate(&entry);
        EXPECT_EQ(rows.shown[RowPicture], c.picture);
        EXPECT_EQ(rows.shown[RowTitle], c.title);
        EXPECT_EQ(rows.shown[RowSubtitle], c.subtitle);
        EXPECT_EQ(rows.shown[RowTime], c.time);
    }
    // No template at all differs from a template without fields: the latter still shows the title
    // row, a null pointer shows none. The wizard is in this state while a folder is selected.
    const TemplateRows none = RowsOfTemplate(nullptr);
    for (bool shown : none.shown)
        EXPECT_FALSE(shown);
}

TEST(ModuleTemplates, PlaceholdersTakeTheChosenFields)
{
    // The data holds all four placeholders whatever the fields are, so the results show which
    // numbers are filled and which stay. The model_date at the end is there to switch the time row
    // on.
    ModuleTemplate entry;
    entry.m_strData = L"1=OV_QV_Field_NickName_1 2=OV_QV_Field_NickName_2 3=OV_QV_Field_NickName_3 "
                      L"4=OV_QV_Field_NickName_4 model_date";
    // Indexed by row, not by placeholder number: picture, title, subtitle, time. The number a
    // choice fills depends on which rows are shown.
    const CString choices[TemplateRowCount] = {L"pic", L"title", L"sub", L"time"};
    entry.m_vecFieldIsPic = {true, false, false};
    EXPECT_EQ(FillTemplateFields(entry, RowsOfTemplate(&entry), choices), L"1=pic 2=title 3=sub 4=time model_date");
    // Without a picture field the numbers start with the main title.
    entry.m_vecFieldIsPic = {false, false};
    // With the picture row hidden, title, subtitle and time move up to 1, 2 and 3. The choice
    // "pic" is ignored, and number 4 has no row left to fill it.
    EXPECT_EQ(FillTemplateFields(entry, RowsOfTemplate(&entry), choices),
              L"1=title 2=sub 3=time 4=OV_QV_Field_NickName_4 model_date");
    // A row without a choice leaves its placeholder.
    const CString some[TemplateRowCount] = {L"", L"title", L"", L""};
    EXPECT_EQ(FillTemplateFields(entry, RowsOfTemplate(&entry), some),
              L"1=title 2=OV_QV_Field_NickName_2 3=OV_QV_Field_NickName_3 4=OV_QV_Field_NickName_4 model_date");
}

TEST(ModuleTemplates, TheArrowAndTheEnds)
{
    // Blanks and line breaks around the text go, and so does the arrow mark wherever it stands,
    // here also in the end tag. The space before the mark stays, which gives "<a >".
    EXPECT_EQ(FinishTemplateHtml(L"  <a OV_QV_ARROW_RIGHT>x</a OV_QV_ARROW_RIGHT>\n", false), L"<a >x</a >");
    // With the arrow wanted, the mark is replaced by the class attribute, so it has to stand where
    // an attribute may stand in the tag.
    EXPECT_EQ(FinishTemplateHtml(L"<a OV_QV_ARROW_RIGHT>x</a>", true), L"<a class=\"mui-navigate-right\">x</a>");
}

TEST(ModuleTemplates, APreviewFileThatCannotBeRead)
{
    TemplateFolder folder;
    std::string bytes;
    CString message;
    // The size is compared with the array's, so a read that stops early at a zero byte or a line
    // end would show up here.
    EXPECT_TRUE(ReadPreviewFile(folder.Path() + L"p.png", bytes, message));
    EXPECT_EQ(bytes.size(), sizeof kPng);
    EXPECT_FALSE(ReadPreviewFile(folder.Path() + L"missing.png", bytes, message));
    EXPECT_EQ(message, L"无效效果图路径！");
    // The path exists but is a folder, so it passes for a path and fails on opening. That is a
    // different message from the one for a missing file.
    EXPECT_FALSE(ReadPreviewFile(folder.Path() + L"conf", bytes, message));
    EXPECT_EQ(message, L"创建文件失败！");
}

TEST(TemplateWizard, APictureTemplateWithATimeShowsFourRowsAndFillsFourPlaceholders)
{
    TemplateFolder folder;
    DevicesForm::CDevicesForm form = FormWithFields();
    CDlgModuleTemplateSel wizard(nullptr, &form);
    // The folder is set before DoModal because the tree must already be filled when the handler
    // below makes its first choice.
    wizard.SetLibraryFolder(folder.Path());
    ModalDriver driver;
    MessageBoxHook boxes;
    // Only registers the handler; it runs inside DoModal further down. Capturing by reference
    // works because the test's locals are still alive then.
    driver.Expect(IDD_MODULE_TEMPLATE_SEL, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), L"模板向导");
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_PREVIEW));
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_ARROW));
        Choose(d, L"列表/图文");
        // Both arrays follow the row order picture, title, subtitle, time, so the loop can use one
        // index for the field and its label.
        const int rows[] = {IDC_TEMPLATE_PICTURE_FIELD, IDC_TEMPLATE_TITLE_FIELD, IDC_TEMPLATE_SUBTITLE_FIELD,
                            IDC_TEMPLATE_TIME_FIELD};
        const int labels[] = {IDC_TEMPLATE_PICTURE_LABEL, IDC_TEMPLATE_TITLE_LABEL, IDC_TEMPLATE_SUBTITLE_LABEL,
                              IDC_TEMPLATE_TIME_LABEL};
        // The tops are screen coordinates and only their order counts. Starting at -1 lets the
        // first row pass at zero or any greater top.
        int previousTop = -1;
        for (int row = 0; row < TemplateRowCount; ++row) {
            EXPECT_TRUE(d.IsVisible(rows[row]));
            EXPECT_TRUE(d.IsVisible(labels[row]));
            CRect rect;
            d.Item(rows[row])->GetWindowRect(&rect);
            EXPECT_GT(rect.top, previousTop) << "row " << row << " stacked below the one before";
            previousTop = rect.top;
        }
        EXPECT_TRUE(d.IsVisible(IDC_TEMPLATE_PREVIEW));
        EXPECT_TRUE(d.IsEnabled(IDC_TEMPLATE_ARROW));
        EXPECT_TRUE(Wizard(d).IsPreviewLoaded());
        // The 320 x 320 picture stays inside its group.
        dialog_layout::ExpectWhole(d.Dialog(), "a template with its preview");
        // With the arrow box unticked the plain picture is in use; ticking it below switches to
        // the arrow picture's path.
        EXPECT_EQ(Wizard(d).GetPicturePath(), L"p.png");

        // OK needs every shown row.
        d.Select(IDC_TEMPLATE_PICTURE_FIELD, 0);
        d.Select(IDC_TEMPLATE_TITLE_FIELD, 1);
        // Subtitle and time are both still empty, but only one message is expected, for the first
        // empty row. It must be announced before the click, since the box opens while Click is
        // running.
        boxes.Expect(L"字段设置中副标题字段不能为空！", IDOK);
        d.Click(IDOK);
        EXPECT_EQ(boxes.Last().Icon(), static_cast<unsigned>(MB_ICONERROR));
        d.Select(IDC_TEMPLATE_SUBTITLE_FIELD, 2);
        d.Select(IDC_TEMPLATE_TIME_FIELD, 0);
        // A second choice replaces the first.
        d.Select(IDC_TEMPLATE_TIME_FIELD, 3);
        d.Click(IDC_TEMPLATE_ARROW);
        EXPECT_EQ(Wizard(d).GetPicturePath(), L"pa.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(wizard.DoModal(), IDOK);
    // Photo, title, sub and made fill the numbers 1 to 4, the ticked arrow turns the mark into the
    // class, and the blanks at both ends of the CDATA text are gone.
    const CString html =
        L"<a class=\"mui-navigate-right\"><img src=\"photo\">title|sub|<i class=\"model_date\">made</i></a>";
    // Asked after the dialog has closed, so the choices must be held apart from the combo boxes.
    EXPECT_EQ(wizard.GetHtml(), html);
    // The second call must give the same text: building the HTML may not change the template or
    // the stored choices.
    EXPECT_EQ(wizard.GetHtml(), html);
}

TEST(TemplateWizard, AFolderOrATemplateWithoutArrowOrPicture)
{
    TemplateFolder folder;
    DevicesForm::CDevicesForm form = FormWithFields();
    CDlgModuleTemplateSel wizard(nullptr, &form);
    wizard.SetLibraryFolder(folder.Path());
    ModalDriver driver;
    MessageBoxHook boxes;
    driver.Expect(IDD_MODULE_TEMPLATE_SEL, [&](DialogDriver& d) {
        // No arrow picture: the box is unticked and disabled, one row.
        Choose(d, L"列表/图文");
        // Ticks the box on a template that has an arrow picture, so that the next choice has a
        // tick to clear.
        d.Click(IDC_TEMPLATE_ARROW);
        Choose(d, L"列表/标题");
        EXPECT_FALSE(d.IsChecked(IDC_TEMPLATE_ARROW));
        EXPECT_FALSE(d.IsEnabled(IDC_TEMPLATE_ARROW));
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_PICTURE_FIELD));
        EXPECT_TRUE(d.IsVisible(IDC_TEMPLATE_TITLE_FIELD));
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_SUBTITLE_FIELD));
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_TIME_FIELD));

        // A missing picture is reported once, outside painting.
        boxes.Expect(L"无效效果图路径！", IDOK);
        Choose(d, L"列表/缺图");
        EXPECT_FALSE(Wizard(d).IsPreviewLoaded());
        // Forces a paint at once. A message raised from painting would be counted here and break
        // the count of one below.
        d.Dialog().RedrawWindow();
        // Leaves the template and comes back to it, since a second visit must not report the same
        // picture again.
        Choose(d, L"列表/标题");
        Choose(d, L"列表/缺图");
        d.Dialog().RedrawWindow();
        EXPECT_EQ(boxes.Count(), 1);

        // A folder: no template, nothing shown.
        Choose(d, L"列表");
        EXPECT_EQ(Wizard(d).GetCurrentTemplate(), nullptr);
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_TITLE_FIELD));
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_PREVIEW));
        EXPECT_FALSE(d.IsVisible(IDC_TEMPLATE_ARROW));
        // With no row shown there is nothing to fill in, so OK closes the dialog without a
        // message.
        d.Click(IDOK);
    });
    ASSERT_EQ(wizard.DoModal(), IDOK);
    // IDOK alone does not mean that a template was chosen; without one the HTML is empty.
    EXPECT_TRUE(wizard.GetHtml().IsEmpty());
}

TEST(TemplateWizard, WithoutAConfigurationTheTreeIsEmpty)
{
    DevicesForm::CDevicesForm form = FormWithFields();
    CDlgModuleTemplateSel wizard(nullptr, &form);
    wizard.SetLibraryFolder(L"/nonexistent/");
    ModalDriver driver;
    driver.Expect(IDD_MODULE_TEMPLATE_SEL, [&](DialogDriver& d) {
        // A folder that cannot be read leaves the tree without items, and the dialog still opens
        // and closes normally.
        EXPECT_EQ(static_cast<CTreeCtrl*>(d.Item(IDC_TEMPLATE_TREE))->GetCount(), 0u);
        d.Click(IDOK);
    });
    ASSERT_EQ(wizard.DoModal(), IDOK);
    EXPECT_TRUE(wizard.GetHtml().IsEmpty());
}

TEST(TemplateWizard, TheShippedConfigurationBesideTheLibrary)
{
    // The directory and the relative name are joined by plain concatenation, as with the picture
    // paths below, so the separator has to be part of one of them.
    const ModuleTemplateFolders folders =
        ReadModuleTemplates(GetModuleDirectory(CLoomerLibApp::ModuleAddress()) + kModuleTemplateConfig);
    // Stops here on an empty list, because the loops below would then check nothing and pass.
    ASSERT_FALSE(folders.empty());
    for (const ModuleTemplateFolder& folder : folders) {
        for (const ModuleTemplate& entry : folder.m_vecTemplates) {
            // A template without fields would still show a title row, so the wizard itself would
            // not reveal a missing Fields list.
            EXPECT_FALSE(entry.m_vecFieldIsPic.empty()) << entry.m_strTitle.ToUtf8();
            for (const CString& path : {entry.m_strPicPath, entry.m_strArrowPicPath}) {
                // An empty path means that the template has no such picture, which is allowed; a
                // path that is given must lead to a readable file.
                if (path.IsEmpty())
                    continue;
                std::string bytes;
                CString message;
                EXPECT_TRUE(ReadPreviewFile(GetModuleDirectory(CLoomerLibApp::ModuleAddress()) + path, bytes, message))
                    << path.ToUtf8();
            }
        }
    }
}

// The other-settings, soft-delete and tree dialogs, opened from the main
// dialog: what OK stores reaches the saved document, Cancel leaves it.

#include <gtest/gtest.h>

#include <functional>

#include "DesignerFixture.h"
#include "designers/metadata/DlgDataXmlOthSet.h"
#include "designers/metadata/DlgDataXmlTreeSet.h"
#include "designers/metadata/DlgFakeDelField.h"
#include "platform/testing/MessageBoxHook.h"

using namespace metadata_pages_testing;
using platform::testing::DialogDriver;
using platform::testing::MessageBoxHook;
using platform::testing::ModalDriver;

namespace {

enum : int { IDC_DESCRIPTION = 2043, IDC_SOFT_DELETE = 2053, IDC_TREE = 2212 };
enum : int { IDC_SOFT_DELETE_FIELD = 2003, IDC_SOFT_DELETE_VALUE = 2051, IDC_ALLOW_NULL = 2052 };
enum : int {
    IDC_CODE_FIELD = 2000,
    IDC_PARENT_FIELD = 2001,
    IDC_NAME_FIELD = 2002,
    IDC_ROOT_ID = 2006,
    IDC_RESET = 2007
};

const DialogId kOtherSettings(CDlgDataXmlOthSet::IDD);
const DialogId kSoftDelete(CDlgFakeDelField::IDD);
const DialogId kTreeSettings(CDlgDataXmlTreeSet::IDD);

std::string Orders(const std::string& tableChildren = "")
{
    return Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("parent") + Field("name"), tableChildren);
}

bool Holds(const std::string& xml, const std::string& part)
{
    return xml.find(part) != std::string::npos;
}

// Opens the other settings from the main dialog, runs `script` in them and
// ends the designer with OK (saving) or Cancel (not saving).
void InOtherSettings(ModalDriver& driver, const std::string& text, bool saveDesigner, const ModalDriver::Script& script)
{
    MessageBoxHook boxes;
    driver.Expect(kOtherSettings, script);
    RunDesigner(
        text,
        [&](DialogDriver& d) {
            d.Click(IDC_DATAXML_OTHER_SETTINGS);
            if (saveDesigner) {
                d.Click(IDC_DATAXML_OK);
                return;
            }
            if (d.Caption().Right(1) == L"*")
                boxes.Answer(IDNO);
            d.Click(IDC_DATAXML_CANCEL);
        },
        driver);
}

// The document saved with OK and nothing else.
std::string UntouchedSave(const std::string& text)
{
    ModalDriver none;
    RunDesigner(
        text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
    return g_savedXml;
}

} // namespace

TEST(OtherSettings, DescriptionSoftDeleteAndTreeReachTheSavedDocument)
{
    ModalDriver driver;
    driver.Expect(kSoftDelete, [](DialogDriver& d) {
        d.SelectText(IDC_SOFT_DELETE_FIELD, L"name caption");
        d.SetText(IDC_SOFT_DELETE_VALUE, L"1");
        d.Click(IDOK);
    });
    driver.Expect(kTreeSettings, [](DialogDriver& d) {
        d.SelectText(IDC_CODE_FIELD, L"id caption");
        d.SelectText(IDC_PARENT_FIELD, L"parent caption");
        d.Click(IDOK);
    });
    InOtherSettings(driver, Orders(), true, [](DialogDriver& d) {
        d.SetText(IDC_DESCRIPTION, L"销售订单");
        d.Click(IDC_SOFT_DELETE);
        d.Click(IDC_TREE);
        d.Click(IDOK);
    });
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "<ov:Content>销售订单</ov:Content>")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "FieldName=\"name\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "Value=\"1\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "IdField=\"id\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, "ParentIdField=\"parent\"")) << g_savedXml;
}

TEST(OtherSettings, CancelLeavesTheDocumentWhateverTheSettingsDialogsReturned)
{
    ModalDriver driver;
    driver.Expect(kTreeSettings, [](DialogDriver& d) {
        d.SelectText(IDC_CODE_FIELD, L"id caption");
        d.Click(IDOK);
    });
    InOtherSettings(driver, Orders(), false, [](DialogDriver& d) {
        d.SetText(IDC_DESCRIPTION, L"销售订单");
        d.Click(IDC_TREE);
        d.Click(IDCANCEL);
    });
    const OVDataXml::_ov__Table& table = *GetDataXmlContext()->GetTable();
    EXPECT_EQ(table.Tree, nullptr);
    EXPECT_FALSE(Holds(GetDataXml()->Save(), "销售订单"));
}

TEST(OtherSettings, DescriptionOfAnEmptyElementIsStored)
{
    std::string text = Orders();
    const std::string full = "<ov:TableDesc><ov:Content>订单</ov:Content></ov:TableDesc>";
    text.replace(text.find(full), full.size(), "<ov:TableDesc/>");
    ModalDriver driver;
    InOtherSettings(driver, text, true, [](DialogDriver& d) {
        d.SetText(IDC_DESCRIPTION, L"客户");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Holds(g_savedXml, "客户")) << g_savedXml;
}

TEST(SoftDelete, SettingOfAFieldNotOfferedIsKeptUnlessChanged)
{
    // The soft-delete field has no caption to show, so it is not offered in
    // the list.
    const std::string perLanguage = metadata_xml::FieldXml("deleted").EmptyCaption().Control("Text", "All", "40");
    const std::string text = Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + perLanguage,
                                      "<ov:FakeDeleteInfo FieldName=\"deleted\" Value=\"1\" AllowNull=\"false\"/>");
    ModalDriver driver;
    driver.Expect(kSoftDelete, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_SOFT_DELETE_VALUE));
        EXPECT_EQ(d.Text(IDC_SOFT_DELETE_VALUE), CString(L"1"));
        d.Click(IDOK);
    });
    // A field without a caption does not pass the checks before saving: the
    // document is read as it would be written.
    InOtherSettings(driver, text, false, [](DialogDriver& d) {
        d.Click(IDC_SOFT_DELETE);
        d.Click(IDOK);
    });
    std::string written = GetDataXml()->Save();
    EXPECT_TRUE(Holds(written, "FieldName=\"deleted\"")) << written;
    EXPECT_TRUE(Holds(written, "AllowNull=\"false\"")) << written;

    // Another field chosen and the empty entry chosen again is no change.
    driver.Expect(kSoftDelete, [](DialogDriver& d) {
        d.Select(IDC_SOFT_DELETE_FIELD, 1);
        d.Select(IDC_SOFT_DELETE_FIELD, 0);
        d.Click(IDOK);
    });
    InOtherSettings(driver, text, false, [](DialogDriver& d) {
        d.Click(IDC_SOFT_DELETE);
        d.Click(IDOK);
    });
    written = GetDataXml()->Save();
    EXPECT_TRUE(Holds(written, "FieldName=\"deleted\"")) << written;
    EXPECT_TRUE(Holds(written, "AllowNull=\"false\"")) << written;
}

// The entry the dialog opened on, chosen again after another, shows the
// held value and flag again and OK hands back the held setting.
TEST(SoftDelete, EntryChosenAgainShowsAndKeepsTheHeldSetting)
{
    const struct {
        const char* name;
        SoftDeleteSetting held;
        int opened;
        int other;
    } cases[] = {
        {"field not offered", {L"gone", L"0", true}, 0, 1},
        {"listed field", {L"name", L"1", false}, 3, 0},
    };
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    for (const auto& c : cases) {
        CDlgFakeDelField dialog;
        dialog.SetTable(&doc.Table());
        dialog.SetSetting(c.held);
        ModalDriver driver;
        driver.Expect(kSoftDelete, [&](DialogDriver& d) {
            d.Select(IDC_SOFT_DELETE_FIELD, c.other);
            d.Select(IDC_SOFT_DELETE_FIELD, c.opened);
            EXPECT_EQ(d.Text(IDC_SOFT_DELETE_VALUE), c.held.value) << c.name;
            EXPECT_EQ(d.IsChecked(IDC_ALLOW_NULL), c.held.allowNull) << c.name;
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dialog.GetSetting().field, c.held.field) << c.name;
        EXPECT_EQ(dialog.GetSetting().value, c.held.value) << c.name;
        EXPECT_EQ(dialog.GetSetting().allowNull, c.held.allowNull) << c.name;
    }
}

// The empty entry clears the delete value and flag; a field chosen after it,
// the one left or another, gives back what they held when it was left,
// typed edits included.
TEST(SoftDelete, FieldChosenAfterTheEmptyEntryGivesBackTheValueItHeld)
{
    const struct {
        const char* name;
        const wchar_t* typed;
        int chosen;
        const wchar_t* field;
        const wchar_t* value;
    } cases[] = {
        {"another field", nullptr, 1, L"id", L"1"},
        {"the field left, after a typed value", L"7", 3, L"name", L"7"},
    };
    MessageBoxHook boxes;
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    for (const auto& c : cases) {
        CDlgFakeDelField dialog;
        dialog.SetTable(&doc.Table());
        dialog.SetSetting({L"name", L"1", false});
        ModalDriver driver;
        driver.Expect(kSoftDelete, [&](DialogDriver& d) {
            if (c.typed)
                d.SetText(IDC_SOFT_DELETE_VALUE, c.typed);
            d.Select(IDC_SOFT_DELETE_FIELD, 0);
            EXPECT_EQ(d.Text(IDC_SOFT_DELETE_VALUE), CString()) << c.name;
            d.Select(IDC_SOFT_DELETE_FIELD, c.chosen);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dialog.GetSetting().field, CString(c.field)) << c.name;
        EXPECT_EQ(dialog.GetSetting().value, CString(c.value)) << c.name;
        EXPECT_FALSE(dialog.GetSetting().allowNull) << c.name;
    }
}

TEST(SoftDelete, ChosenFieldNeedsADeleteValue)
{
    MessageBoxHook boxes;
    CDlgFakeDelField dialog;
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    dialog.SetTable(&doc.Table());
    ModalDriver driver;
    driver.Expect(kSoftDelete, [&](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_SOFT_DELETE_VALUE));
        d.SelectText(IDC_SOFT_DELETE_FIELD, L"id caption");
        boxes.Expect(L"设置了删除字段时，删除值不允许为空！", IDOK);
        d.Click(IDOK);
        d.SetText(IDC_SOFT_DELETE_VALUE, L"Y");
        d.Click(IDC_ALLOW_NULL);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSetting().field, CString(L"id"));
    EXPECT_EQ(dialog.GetSetting().value, CString(L"Y"));
    EXPECT_FALSE(dialog.GetSetting().allowNull);
}

TEST(TreeSettings, SameFieldTwiceIsRefusedAndResetClearsEverything)
{
    MessageBoxHook boxes;
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    CDlgDataXmlTreeSet dialog;
    dialog.SetFields(FieldsWithPlainCaption(&doc.Table()));
    TreeSetting held;
    held.fields[0] = L"id";
    held.searchType = 1;
    dialog.SetSetting(held);
    ModalDriver driver;
    driver.Expect(kTreeSettings, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CODE_FIELD), CString(L"id caption"));
        d.SelectText(IDC_NAME_FIELD, L"id caption");
        boxes.Expect(L"编码字段、父编码字段、显示字段、叶节点字段和层级字段不能选择相同的字段！", IDOK);
        d.Click(IDOK);
        d.Click(IDC_RESET);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    for (const CString& field : dialog.GetSetting().fields)
        EXPECT_TRUE(field.IsEmpty());
    EXPECT_EQ(dialog.GetSetting().searchType, 0);
}

// A held field the lists cannot show (not a field of the table) shows as
// the empty entry and stays as held until the user picks an entry of its
// list; an entry picked and set back is no change.
TEST(TreeSettings, HeldFieldsTheListsCannotShowStayUntilAnotherIsPicked)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    TreeSetting held;
    held.fields[0] = L"gone";
    held.fields[2] = L"name";
    held.fields[3] = L"leaf";
    held.rootId = L"0";
    const struct {
        const char* name;
        std::function<void(DialogDriver&)> script;
        TreeSetting expected;
    } cases[] = {
        {"confirmed as shown", [](DialogDriver&) {}, held},
        {"set back",
         [](DialogDriver& d) {
             d.SelectText(IDC_CODE_FIELD, L"id caption");
             d.Select(IDC_CODE_FIELD, 0);
         },
         held},
        {"another picked", [](DialogDriver& d) { d.SelectText(IDC_CODE_FIELD, L"parent caption"); },
         [&] {
             TreeSetting expected = held;
             expected.fields[0] = L"parent";
             return expected;
         }()},
    };
    for (const auto& c : cases) {
        CDlgDataXmlTreeSet dialog;
        dialog.SetFields(FieldsWithPlainCaption(&doc.Table()));
        dialog.SetSetting(held);
        ModalDriver driver;
        driver.Expect(kTreeSettings, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_CODE_FIELD), CString()) << c.name;
            EXPECT_EQ(d.Text(IDC_NAME_FIELD), CString(L"name caption")) << c.name;
            c.script(d);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        for (int i = 0; i < kTreeFieldCount; ++i)
            EXPECT_EQ(dialog.GetSetting().fields[i], c.expected.fields[i]) << c.name << " list " << i;
        EXPECT_EQ(dialog.GetSetting().rootId, c.expected.rootId) << c.name;
    }
}

// The root parent code is written only with a tree: without a field its box
// is greyed and empty, so that what the dialog shows is what is saved, and
// what was typed comes back with a field.
TEST(TreeSettings, RootCodeTakesATreeField)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    CDlgDataXmlTreeSet dialog;
    dialog.SetFields(FieldsWithPlainCaption(&doc.Table()));
    ModalDriver driver;
    driver.Expect(kTreeSettings, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_ROOT_ID));
        d.SelectText(IDC_CODE_FIELD, L"id caption");
        EXPECT_TRUE(d.IsEnabled(IDC_ROOT_ID));
        d.SetText(IDC_ROOT_ID, L"1");
        d.Select(IDC_CODE_FIELD, 0);
        EXPECT_FALSE(d.IsEnabled(IDC_ROOT_ID));
        EXPECT_EQ(d.Text(IDC_ROOT_ID), CString());
        d.SelectText(IDC_PARENT_FIELD, L"parent caption");
        EXPECT_EQ(d.Text(IDC_ROOT_ID), CString(L"1"));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSetting().fields[1], CString(L"parent"));
    EXPECT_EQ(dialog.GetSetting().rootId, CString(L"1"));

    // A stored tree holding only its root code (no field) is kept as read.
    TreeSetting rootOnly;
    rootOnly.rootId = L"-1";
    dialog.SetSetting(rootOnly);
    driver.Expect(kTreeSettings, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_ROOT_ID));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSetting().rootId, CString(L"-1"));
}

// The tree dialog confirmed as it shows, through the other settings, saves
// what an untouched save does.
TEST(OtherSettings, TreeConfirmedAsShownSavesWhatAnUntouchedSaveDoes)
{
    const std::string text =
        Orders("<ov:Tree IdField=\"gone\" NameField=\"name\" LeafField=\"richLeafField\" RootId=\"0\"/>");
    const std::string untouched = UntouchedSave(text);
    ModalDriver driver;
    driver.Expect(kTreeSettings, [](DialogDriver& d) { d.Click(IDOK); });
    InOtherSettings(driver, text, true, [](DialogDriver& d) {
        d.Click(IDC_TREE);
        d.Click(IDOK);
    });
    EXPECT_EQ(g_savedXml, untouched);
    EXPECT_TRUE(Holds(g_savedXml, "LeafField=\"richLeafField\"")) << g_savedXml;
}

// A soft delete removed, saved with 应用, then set again to the same field
// and value is the setting as stored: no flag the document did not hold.
TEST(SoftDelete, RemovedAndSetAgainAfterASaveIsTheStoredSetting)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders("<ov:FakeDeleteInfo FieldName=\"name\" Value=\"1\"/>")));
    const OtherTableSettings read = ReadOtherTableSettings(doc.Table());
    OtherTableSettings removed = read;
    removed.softDelete = SoftDeleteSetting{L"", L"", true};
    const OVDataXml::_ov__Table* stored = GetDataXml()->StoredTable();
    WriteOtherTableSettings(doc.Context().GetSoap(), doc.Table(), read, removed, stored);
    EXPECT_FALSE(Holds(doc.Saved(), "FakeDeleteInfo"));

    WriteOtherTableSettings(doc.Context().GetSoap(), doc.Table(), ReadOtherTableSettings(doc.Table()), read,
                            GetDataXml()->StoredTable());
    const std::string saved = doc.Saved();
    EXPECT_TRUE(Holds(saved, "<ov:FakeDeleteInfo FieldName=\"name\" Value=\"1\">")) << saved;
}

namespace {

// The later places of a run where a choice made in a settings dialog of the
// other settings is set back: that dialog opened again, the other settings
// opened again, and the other settings opened again after 应用.
enum LaterInTheRun { SettingsOpenedAgain, OtherSettingsOpenedAgain, AfterApply };
const char* const kLaterInTheRun[] = {"settings dialog opened again", "other settings opened again", "after 应用"};

// Runs the designer on `text`: `change` in the settings dialog `settings`
// (opened by `button` of the other settings), then `setBack` there at
// `later`, then OK; the saved text.
std::string SetBackLaterInTheRun(const std::string& text, DialogId settings, int button, LaterInTheRun later,
                                 const ModalDriver::Script& change, const ModalDriver::Script& setBack)
{
    ModalDriver driver;
    driver.Expect(settings, change);
    driver.Expect(settings, setBack);
    const auto open = [button](DialogDriver& d) {
        d.Click(button);
        d.Click(IDOK);
    };
    if (later == SettingsOpenedAgain) {
        driver.Expect(kOtherSettings, [button](DialogDriver& d) {
            d.Click(button);
            d.Click(button);
            d.Click(IDOK);
        });
    } else {
        driver.Expect(kOtherSettings, open);
        driver.Expect(kOtherSettings, open);
    }
    RunDesigner(
        text,
        [later](DialogDriver& d) {
            d.Click(IDC_DATAXML_OTHER_SETTINGS);
            if (later == AfterApply)
                d.Click(IDC_DATAXML_APPLY);
            if (later != SettingsOpenedAgain)
                d.Click(IDC_DATAXML_OTHER_SETTINGS);
            d.Click(IDC_DATAXML_OK);
        },
        driver);
    return g_savedXml;
}

} // namespace

// A tree field the lists cannot show, chosen as another field and set back
// to the entry that showed it later in the run, is the field as read.
TEST(TreeSettings, FieldAsReadComesBackWhenItsEntryIsChosenAgainLaterInTheRun)
{
    const std::string text = Orders("<ov:Tree IdField=\"id\" ParentIdField=\"parent\" LeafField=\"richLeafField\" "
                                    "LayerField=\"richLayerField\"/>");
    const std::string untouched = UntouchedSave(text);
    ASSERT_TRUE(Holds(untouched, "LeafField=\"richLeafField\" LayerField=\"richLayerField\"")) << untouched;
    for (const int list : {2003, 2004}) {
        for (const LaterInTheRun later : {SettingsOpenedAgain, OtherSettingsOpenedAgain, AfterApply}) {
            SCOPED_TRACE(testing::Message() << "list " << list << ", " << kLaterInTheRun[later]);
            const std::string saved = SetBackLaterInTheRun(
                text, kTreeSettings, IDC_TREE, later,
                [list](DialogDriver& d) {
                    EXPECT_EQ(d.Text(list), CString());
                    d.SelectText(list, L"name caption");
                    d.Click(IDOK);
                },
                [list](DialogDriver& d) {
                    EXPECT_EQ(d.Text(list), CString(L"name caption"));
                    d.Select(list, 0);
                    d.Click(IDOK);
                });
            EXPECT_EQ(saved, untouched);
        }
    }
}

// A tree left without a field and given one again later in the run (the
// tree saved away in between) gives back the root code it held.
TEST(TreeSettings, RootCodeComesBackWhenAFieldIsChosenAgainLaterInTheRun)
{
    const std::string text = Orders("<ov:Tree IdField=\"id\" RootId=\"1\" SearchType=\"ParentId\"/>");
    const std::string untouched = UntouchedSave(text);
    ASSERT_TRUE(Holds(untouched, "RootId=\"1\"")) << untouched;
    for (const LaterInTheRun later : {SettingsOpenedAgain, OtherSettingsOpenedAgain, AfterApply}) {
        SCOPED_TRACE(kLaterInTheRun[later]);
        const std::string saved = SetBackLaterInTheRun(
            text, kTreeSettings, IDC_TREE, later,
            [](DialogDriver& d) {
                d.Select(IDC_CODE_FIELD, 0);
                d.Click(IDOK);
            },
            [](DialogDriver& d) {
                d.SelectText(IDC_CODE_FIELD, L"id caption");
                EXPECT_EQ(d.Text(IDC_ROOT_ID), CString(L"1"));
                d.Click(IDOK);
            });
        EXPECT_EQ(saved, untouched);
    }
}

// So is a soft-delete field the list cannot show, with its value and flag,
// which show again, greyed, with the empty entry.
TEST(SoftDelete, SettingAsReadComesBackWhenItsEntryIsChosenAgainLaterInTheRun)
{
    const std::string text = Orders("<ov:FakeDeleteInfo FieldName=\"gone\" Value=\"1\" AllowNull=\"false\"/>");
    const std::string untouched = UntouchedSave(text);
    ASSERT_TRUE(Holds(untouched, "FieldName=\"gone\"")) << untouched;
    for (const LaterInTheRun later : {SettingsOpenedAgain, OtherSettingsOpenedAgain, AfterApply}) {
        SCOPED_TRACE(kLaterInTheRun[later]);
        const std::string saved = SetBackLaterInTheRun(
            text, kSoftDelete, IDC_SOFT_DELETE, later,
            [](DialogDriver& d) {
                d.SelectText(IDC_SOFT_DELETE_FIELD, L"name caption");
                d.SetText(IDC_SOFT_DELETE_VALUE, L"9");
                d.Click(IDC_ALLOW_NULL);
                d.Click(IDOK);
            },
            [](DialogDriver& d) {
                d.Select(IDC_SOFT_DELETE_FIELD, 0);
                EXPECT_FALSE(d.IsEnabled(IDC_SOFT_DELETE_VALUE));
                EXPECT_EQ(d.Text(IDC_SOFT_DELETE_VALUE), CString(L"1"));
                EXPECT_FALSE(d.IsChecked(IDC_ALLOW_NULL));
                d.Click(IDOK);
            });
        EXPECT_EQ(saved, untouched);
    }
}

// A delete value typed, then the empty entry chosen and confirmed: the field
// chosen again later in the run gives back the value typed.
TEST(SoftDelete, ValueTypedComesBackWhenAFieldIsChosenAgainLaterInTheRun)
{
    const std::string text = Orders("<ov:FakeDeleteInfo FieldName=\"name\" Value=\"1\" AllowNull=\"false\"/>");
    for (const LaterInTheRun later : {SettingsOpenedAgain, OtherSettingsOpenedAgain, AfterApply}) {
        SCOPED_TRACE(kLaterInTheRun[later]);
        const std::string saved = SetBackLaterInTheRun(
            text, kSoftDelete, IDC_SOFT_DELETE, later,
            [](DialogDriver& d) {
                d.SetText(IDC_SOFT_DELETE_VALUE, L"7");
                d.Select(IDC_SOFT_DELETE_FIELD, 0);
                d.Click(IDOK);
            },
            [](DialogDriver& d) {
                d.SelectText(IDC_SOFT_DELETE_FIELD, L"id caption");
                EXPECT_EQ(d.Text(IDC_SOFT_DELETE_VALUE), CString(L"7"));
                d.Click(IDOK);
            });
        EXPECT_TRUE(Holds(saved, "<ov:FakeDeleteInfo FieldName=\"id\" Value=\"7\" AllowNull=\"false\"")) << saved;
    }
}

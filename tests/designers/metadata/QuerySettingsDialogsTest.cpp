// The query settings and the query field dialog, opened from the main
// dialog: rows added and edited through the grid reach the saved document
// after OK, and nothing changes after Cancel.

#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "designers/metadata/DlgDataXmlSearch.h"
#include "designers/metadata/DlgDataXmlSearchConfig.h"
#include "platform/testing/ControlDriver.h"
#include "platform/testing/MessageBoxHook.h"

using namespace metadata_pages_testing;
using namespace platform::testing;

namespace {

enum : int { IDC_ADD = 2007, IDC_REMOVE = 2173 };
enum : int {
    IDC_FIELD = 2000,
    IDC_NOT_IN_LIST = 2009,
    IDC_RANGE = 2010,
    IDC_DEFAULT = 2004,
    IDC_END = 2005,
    IDC_DEFAULT_PARSE = 2011,
    IDC_DEFAULT_FORMULA = 4008,
};
const DialogId kSearch(CDlgDataXmlSearch::IDD);
const DialogId kSearchConfig(CDlgDataXmlSearchConfig::IDD);

std::string Orders()
{
    return Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + Field("amount", "DataType=\"double\"") +
                    Field("remark", "DataType=\"string\""));
}

CString Cell(DialogDriver& d, long row, long column)
{
    return static_cast<CGridControl*>(d.Item(CDlgDataXmlSearch::IDC_GRID))->GetCellText(row, column);
}

long Rows(DialogDriver& d)
{
    return static_cast<CGridControl*>(d.Item(CDlgDataXmlSearch::IDC_GRID))->GetRowCount();
}

bool Holds(const std::string& xml, const std::string& part)
{
    return xml.find(part) != std::string::npos;
}

// The query settings' first row opened through its button, then OK.
void OpenTheFirstRow(ModalDriver& driver)
{
    driver.Expect(kSearch, [](DialogDriver& d) {
        PressGridButton(d, CDlgDataXmlSearch::IDC_GRID, 1, 3);
        d.Click(IDOK);
    });
}

// The query settings opened on the first row, given the field `chosen`.
void ChooseForTheFirstRow(ModalDriver& driver, const wchar_t* chosen)
{
    driver.Expect(kSearchConfig, [chosen](DialogDriver& d) {
        d.SelectText(IDC_FIELD, chosen);
        d.Click(IDOK);
    });
    OpenTheFirstRow(driver);
}

// The designer opened on `text`, its query settings opened once (played by
// `driver`), then OK.
void RunQuerySettings(const std::string& text, ModalDriver& driver)
{
    RunDesigner(
        text,
        [](DialogDriver& d) {
            d.Click(IDC_DATAXML_QUERY_SETTINGS);
            d.Click(IDC_DATAXML_OK);
        },
        driver);
}

} // namespace

TEST(QuerySettings, RowAddedAndEditedThroughItsButtonReachesTheSavedDocument)
{
    ModalDriver driver;
    driver.Expect(kSearchConfig, [](DialogDriver& d) {
        d.SelectText(IDC_FIELD, L"amount caption");
        d.Click(IDC_RANGE);
        d.SetText(IDC_DEFAULT, L"1");
        d.SetText(IDC_END, L"9");
        d.Click(IDOK);
    });
    driver.Expect(kSearchConfig, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FIELD), CString(L"amount caption"));
        EXPECT_TRUE(d.IsChecked(IDC_RANGE));
        EXPECT_EQ(d.Text(IDC_DEFAULT), CString(L"1"));
        d.SetText(IDC_DEFAULT, L"5");
        d.Click(IDC_NOT_IN_LIST);
        d.Click(IDOK);
    });
    CString added;
    CString edited;
    driver.Expect(kSearch, [&](DialogDriver& d) {
        EXPECT_EQ(Rows(d), 1);
        d.Click(IDC_ADD);
        added = Cell(d, 1, 2);
        PressGridButton(d, CDlgDataXmlSearch::IDC_GRID, 1, 3);
        edited = Cell(d, 1, 2);
        d.Click(IDOK);
    });
    RunDesigner(
        Orders(),
        [](DialogDriver& d) {
            d.Click(IDC_DATAXML_QUERY_SETTINGS);
            EXPECT_EQ(d.Caption(), CString(L"修改 订单*"));
            d.Click(IDC_DATAXML_OK);
        },
        driver);
    EXPECT_EQ(added, CString(L"[1,9]"));
    EXPECT_EQ(edited, CString(L"[5,9]"));
    ASSERT_EQ(g_saves, 1);
    EXPECT_TRUE(Holds(g_savedXml, "Search=\"only\"")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, ">5</ov:QueryDefaultValue>")) << g_savedXml;
    EXPECT_TRUE(Holds(g_savedXml, ">9</ov:QueryEndDefaultValue>")) << g_savedXml;
}

TEST(QuerySettings, CancelLeavesTheModel)
{
    MessageBoxHook boxes;
    ModalDriver driver;
    driver.Expect(kSearchConfig, [](DialogDriver& d) {
        d.SelectText(IDC_FIELD, L"remark caption");
        EXPECT_FALSE(d.IsEnabled(IDC_RANGE));
        d.SetText(IDC_DEFAULT, L"x");
        d.Click(IDOK);
    });
    driver.Expect(kSearch, [](DialogDriver& d) {
        d.Click(IDC_ADD);
        EXPECT_EQ(Cell(d, 1, 1), CString(L"remark caption"));
        d.Click(IDCANCEL);
    });
    RunDesigner(
        Orders(),
        [](DialogDriver& d) {
            d.Click(IDC_DATAXML_QUERY_SETTINGS);
            EXPECT_EQ(d.Caption(), CString(L"修改 订单"));
            d.Click(IDC_DATAXML_CANCEL);
        },
        driver);
    for (const auto& field : GetDevicesForm()->m_MainTable.m_Meta.m_vecFields) {
        EXPECT_EQ(field.QueryMode, 1) << field.Name.str().size();
        EXPECT_TRUE(field.QueryDefaultValue.Text.IsEmpty());
    }
}

TEST(QuerySettings, NoFieldLeftToAddEndsTheFieldDialogWithItsMessage)
{
    MessageBoxHook boxes;
    DevicesForm::CDevicesForm form;
    DevicesForm::CFieldItem label;
    label.Name = L"a";
    label.ControlType = 1;
    form.m_MainTable.m_Meta.m_vecFields.push_back(label);
    CDlgDataXmlSearchConfig dialog(nullptr, &form);
    boxes.Expect(L"目前没有可设置查询条件的字段，请先更新字段类型或控件类型。", IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(QuerySettings, FormulaButtonEditsTheDefaultInTheExpressionEditor)
{
    DesignerDocument doc;
    ASSERT_TRUE(doc.Open(Orders()));
    CDlgDataXmlSearchConfig dialog(nullptr, &doc.form);
    ModalDriver driver;
    driver.Expect(IDD_DATA_CONTROL_JUEL, [](DialogDriver& d) {
        TypeRichText(d, IDC_JUEL_EXPRESSION, L"${today}");
        d.Click(IDC_JUEL_OK);
    });
    driver.Expect(kSearchConfig, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_DEFAULT_FORMULA));
        d.Click(IDC_DEFAULT_PARSE);
        EXPECT_TRUE(d.IsChecked(IDC_DEFAULT_PARSE));
        EXPECT_TRUE(d.IsEnabled(IDC_DEFAULT_FORMULA));
        d.Click(IDC_DEFAULT_FORMULA);
        EXPECT_EQ(d.Text(IDC_DEFAULT), CString(L"${today}"));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strDefault, CString(L"${today}"));
    EXPECT_EQ(dialog.m_bDefaultParse, 1);
}

// A row's dialog confirmed as it shows saves what an untouched save does,
// though it shows a field's settings adjusted to what the dialog can take:
// a range on a type without ranges (unticked, its end default hidden), a
// hidden field shown in the list (ticked "不在列表中显示").
TEST(QuerySettings, RowConfirmedAsShownSavesWhatAnUntouchedSaveDoes)
{
    const struct {
        const char* name;
        std::string field;
    } cases[] = {
        {"range on a string",
         Field("remark", "DataType=\"string\"",
               "<ov:ListDetail Span=\"true\" Search=\"true\"><ov:QueryDefaultValue NeedParse=\"true\">a"
               "</ov:QueryDefaultValue><ov:QueryEndDefaultValue NeedParse=\"true\" SQLInject=\"false\">b"
               "</ov:QueryEndDefaultValue></ov:ListDetail>")},
        {"hidden field in the list",
         metadata_xml::FieldXml("secret").Control("Hidden").AfterControl("<ov:ListDetail Search=\"true\"/>")},
    };
    for (const auto& c : cases) {
        const std::string text = Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + c.field);
        {
            ModalDriver none;
            RunDesigner(
                text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
        }
        const std::string untouched = g_savedXml;

        ModalDriver driver;
        driver.Expect(kSearchConfig, [](DialogDriver& d) { d.Click(IDOK); });
        OpenTheFirstRow(driver);
        RunQuerySettings(text, driver);
        EXPECT_EQ(g_savedXml, untouched) << c.name;
    }
}

// A row given another field in one opening of the query settings and its
// field chosen back in a later opening (with 应用 between or not) saves what
// an untouched save does: the field comes back shown as read, in or out of
// the list and with its range.
TEST(QuerySettings, FieldChosenBackInALaterOpeningSavesAsRead)
{
    const struct {
        const char* name;
        std::string queried;
        const wchar_t* caption;
        const wchar_t* other;
    } cases[] = {
        {"not in the list",
         Field("remark", "DataType=\"string\"",
               "<ov:ListDetail Search=\"only\"><ov:QueryDefaultValue>a</ov:QueryDefaultValue></ov:ListDetail>"),
         L"remark caption", L"amount caption"},
        {"range",
         Field("remark", "DataType=\"double\"",
               "<ov:ListDetail Span=\"true\" Search=\"true\"><ov:QueryDefaultValue>1</ov:QueryDefaultValue>"
               "</ov:ListDetail>"),
         L"remark caption", L"note caption"},
    };
    for (const auto& c : cases) {
        const std::string text =
            Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + c.queried +
                     Field("amount", "DataType=\"double\"") + Field("note", "DataType=\"string\""));
        {
            ModalDriver none;
            RunDesigner(
                text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
        }
        const std::string untouched = g_savedXml;
        for (bool apply : {false, true}) {
            ModalDriver driver;
            ChooseForTheFirstRow(driver, c.other);
            ChooseForTheFirstRow(driver, c.caption);
            RunDesigner(
                text,
                [apply](DialogDriver& d) {
                    d.Click(IDC_DATAXML_QUERY_SETTINGS);
                    if (apply)
                        d.Click(IDC_DATAXML_APPLY);
                    d.Click(IDC_DATAXML_QUERY_SETTINGS);
                    d.Click(IDC_DATAXML_OK);
                },
                driver);
            EXPECT_EQ(g_savedXml, untouched) << c.name << (apply ? ", applied" : "");
        }
    }
}

// A check box ticked for a row's field, another field chosen for the row in
// a later opening and the field chosen back in a third (with 应用 between or
// not): the tick comes back, and the save is the save of the tick alone.
TEST(QuerySettings, AChecksEditComesBackWithItsFieldChosenBackInALaterOpening)
{
    const std::string text =
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                 Field("remark", "DataType=\"double\"", "<ov:ListDetail Search=\"true\"></ov:ListDetail>") +
                 Field("amount", "DataType=\"double\""));
    for (const int check : {IDC_NOT_IN_LIST, IDC_RANGE}) {
        const auto tick = [check](ModalDriver& driver) {
            driver.Expect(kSearchConfig, [check](DialogDriver& d) {
                d.Click(check);
                d.Click(IDOK);
            });
            OpenTheFirstRow(driver);
        };
        {
            ModalDriver driver;
            tick(driver);
            RunQuerySettings(text, driver);
        }
        const std::string edited = g_savedXml;
        for (bool apply : {false, true}) {
            SCOPED_TRACE(testing::Message() << "check " << check << (apply ? ", applied" : ""));
            ModalDriver driver;
            tick(driver);
            ChooseForTheFirstRow(driver, L"amount caption");
            driver.Expect(kSearchConfig, [check](DialogDriver& d) {
                d.SelectText(IDC_FIELD, L"remark caption");
                EXPECT_TRUE(d.IsChecked(check));
                d.Click(IDOK);
            });
            OpenTheFirstRow(driver);
            RunDesigner(
                text,
                [apply](DialogDriver& d) {
                    d.Click(IDC_DATAXML_QUERY_SETTINGS);
                    d.Click(IDC_DATAXML_QUERY_SETTINGS);
                    if (apply)
                        d.Click(IDC_DATAXML_APPLY);
                    d.Click(IDC_DATAXML_QUERY_SETTINGS);
                    d.Click(IDC_DATAXML_OK);
                },
                driver);
            EXPECT_EQ(g_savedXml, edited);
        }
    }
}

// Another field chosen for the row takes what the dialog shows for it.
TEST(QuerySettings, AnotherFieldChosenForARowTakesWhatTheDialogShows)
{
    const std::string text =
        Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                 Field("remark", "DataType=\"string\"",
                       "<ov:ListDetail Span=\"true\" Search=\"true\"><ov:QueryDefaultValue>a</ov:QueryDefaultValue>"
                       "</ov:ListDetail>") +
                 Field("amount", "DataType=\"double\""));
    ModalDriver driver;
    ChooseForTheFirstRow(driver, L"amount caption");
    RunQuerySettings(text, driver);
    const DevicesForm::CFieldItem* amount = GetDevicesForm()->m_MainTable.m_Meta.FindField(L"amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->QueryMode, 0);
    EXPECT_FALSE(amount->Span);
    EXPECT_EQ(amount->QueryDefaultValue.Text, CString(L"a"));
}

// The grid lists the queried fields in the table's order after a row is
// added or given another field, as the dialog lists them when reopened.
TEST(QuerySettings, RowsFollowTheFieldOrderAfterAnAddOrAnotherFieldChosen)
{
    const std::string queried = "<ov:ListDetail Search=\"true\"/>";
    const struct {
        const char* name;
        std::string fields;
        bool add;
        const wchar_t* chosen;
        const wchar_t* rows;
    } cases[] = {
        {"added before a queried field",
         Field("a", "DataType=\"int\"") + Field("b", "DataType=\"int\"", queried) + Field("c", "DataType=\"int\""),
         true, L"a caption", L"a caption|b caption|"},
        {"first row given a field after the second",
         Field("a", "DataType=\"int\"", queried) + Field("b", "DataType=\"int\"", queried) +
             Field("c", "DataType=\"int\""),
         false, L"c caption", L"b caption|c caption|"},
    };
    for (const auto& c : cases) {
        ModalDriver driver;
        driver.Expect(kSearchConfig, [&](DialogDriver& d) {
            d.SelectText(IDC_FIELD, c.chosen);
            d.Click(IDOK);
        });
        CString rows;
        driver.Expect(kSearch, [&](DialogDriver& d) {
            if (c.add)
                d.Click(IDC_ADD);
            else
                PressGridButton(d, CDlgDataXmlSearch::IDC_GRID, 1, 3);
            for (long row = 1; row < Rows(d); ++row)
                rows += Cell(d, row, 1) + L"|";
            d.Click(IDOK);
        });
        RunQuerySettings(Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + c.fields), driver);
        EXPECT_EQ(rows, CString(c.rows)) << c.name;
    }
}

// A hidden field's query moved to another field and back in a later
// opening of the query settings (after 应用, or in the same run) saves the
// document as read: the dialog shows the hidden field not in the list
// whatever its stored mode, so moved back it is the mode read.
TEST(QuerySettings, AHiddenFieldsQueryMovedAwayAndBackInALaterOpeningSavesItAsRead)
{
    const std::string text = Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                                      std::string(metadata_xml::FieldXml("secret").Control("Hidden").AfterControl(
                                          "<ov:ListDetail Search=\"true\"/>")) +
                                      Field("amount", "DataType=\"int\""));
    {
        ModalDriver none;
        RunDesigner(
            text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
    }
    const std::string untouched = g_savedXml;
    for (const bool apply : {true, false}) {
        ModalDriver driver;
        for (const wchar_t* chosen : {L"amount caption", L"secret caption"})
            ChooseForTheFirstRow(driver, chosen);
        RunDesigner(
            text,
            [apply](DialogDriver& d) {
                d.Click(IDC_DATAXML_QUERY_SETTINGS);
                if (apply)
                    d.Click(IDC_DATAXML_APPLY);
                d.Click(IDC_DATAXML_QUERY_SETTINGS);
                d.Click(IDC_DATAXML_OK);
            },
            driver);
        EXPECT_EQ(g_savedXml, untouched) << (apply ? "after 应用" : "in a later opening");
    }
}

// A row's field chosen away and back in one opening of its dialog shows
// and saves what it held: the check boxes another field reset come back.
TEST(QuerySettings, FieldChosenAwayAndBackInOneOpeningSavesTheRowAsRead)
{
    const struct {
        const char* name;
        std::string queried;
        const wchar_t* away;
        const wchar_t* back;
        int notInList;
        int range;
    } cases[] = {
        {"queried only", Field("city", "DataType=\"string\"", "<ov:ListDetail Search=\"only\"/>"), L"remark caption",
         L"city caption", 1, 0},
        {"range on a number, away to a text",
         Field("total", "DataType=\"int\"", "<ov:ListDetail Span=\"true\" Search=\"true\"/>"), L"remark caption",
         L"total caption", 0, 1},
    };
    for (const auto& c : cases) {
        const std::string text = Document(Field("id", "DataType=\"int\" IsKey=\"true\"") + c.queried +
                                          Field("remark", "DataType=\"string\""));
        {
            ModalDriver none;
            RunDesigner(
                text, [](DialogDriver& d) { d.Click(IDC_DATAXML_OK); }, none);
        }
        const std::string untouched = g_savedXml;
        ModalDriver driver;
        int shownNotInList = -1;
        int shownRange = -1;
        driver.Expect(kSearchConfig, [&](DialogDriver& d) {
            d.SelectText(IDC_FIELD, c.away);
            d.SelectText(IDC_FIELD, c.back);
            shownNotInList = d.IsChecked(IDC_NOT_IN_LIST) ? 1 : 0;
            shownRange = d.IsChecked(IDC_RANGE) ? 1 : 0;
            d.Click(IDOK);
        });
        OpenTheFirstRow(driver);
        RunQuerySettings(text, driver);
        EXPECT_EQ(shownNotInList, c.notInList) << c.name;
        EXPECT_EQ(shownRange, c.range) << c.name;
        EXPECT_EQ(g_savedXml, untouched) << c.name;
    }
}

// A hidden field stored as queried in the list, its query moved to another
// field with a default typed (or parsed), 应用, and moved back in a later
// opening: the save is the one of that default alone, the place in the list
// as stored.
TEST(QuerySettings, AHiddenFieldsQueryMovedBackBesideAnEditKeepsTheModeRead)
{
    const std::string text = Document(Field("id", "DataType=\"int\" IsKey=\"true\"") +
                                      std::string(metadata_xml::FieldXml("secret").Control("Hidden").AfterControl(
                                          "<ov:ListDetail Search=\"true\"/>")) +
                                      Field("amount", "DataType=\"int\""));
    const struct {
        const char* what;
        std::function<void(DialogDriver&)> edit;
    } cases[] = {
        {"a default typed", [](DialogDriver& d) { d.SetText(IDC_DEFAULT, L"5"); }},
        {"the default parsed", [](DialogDriver& d) { d.Click(IDC_DEFAULT_PARSE); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ModalDriver driver;
            driver.Expect(kSearchConfig, [&](DialogDriver& d) {
                c.edit(d);
                d.Click(IDOK);
            });
            OpenTheFirstRow(driver);
            RunQuerySettings(text, driver);
        }
        const std::string alone = g_savedXml;
        EXPECT_TRUE(Holds(alone, "Search=\"true\"")) << alone;
        ModalDriver driver;
        driver.Expect(kSearchConfig, [&](DialogDriver& d) {
            d.SelectText(IDC_FIELD, L"amount caption");
            c.edit(d);
            d.Click(IDOK);
        });
        OpenTheFirstRow(driver);
        ChooseForTheFirstRow(driver, L"secret caption");
        RunDesigner(
            text,
            [](DialogDriver& d) {
                d.Click(IDC_DATAXML_QUERY_SETTINGS);
                d.Click(IDC_DATAXML_APPLY);
                d.Click(IDC_DATAXML_QUERY_SETTINGS);
                d.Click(IDC_DATAXML_OK);
            },
            driver);
        EXPECT_EQ(g_savedXml, alone);
    }
}

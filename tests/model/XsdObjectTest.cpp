/*
 * Exercises the shared load, save and validate behaviour of document objects through a small test
 * kind that accepts a single text. Load runs a reader first and a converter only after it
 * succeeds, while Save turns a write result into text or an empty string. The fixture collects the
 * unreadable-document messages in a vector, so tests can tell a silent success from a reported
 * failure.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/DevicesForm.h"
#include "model/XsdObject.h"
#include "platform/core/Exceptions.h"

using namespace DevicesForm;

namespace {

using SaveProc = int (*)(void*, void*, void*, const std::string&, CString&);

int SaveForTest(void*, void*, void*, const std::string&, CString&)
{
    return 7;
}

// A document kind over a pretend reader: "<ok/>" reads, anything else fails.
class CTestObject : public CXsdObject {
public:
    explicit CTestObject(CDevicesForm& form) : m_form(form) {}

    std::string Save() override
    {
        const bool written = !m_bFailWrite;
        return FinishSave(written, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ok/>", "write fault");
    }
    bool Load() override
    {
        // The first lambda reads and the second converts. Only the second touches the form, so an
        // unchanged title shows that conversion never ran.
        return RunLoad([this] { return m_strXml == "<ok/>"; }, [this] { m_form.m_strTitle = L"loaded"; });
    }
    bool Validate(CString&) override { ThrowNotImplemented(); }
    void StartNewDocument() { ForgetTextAsRead(); }

    bool m_bFailWrite = false;

private:
    CDevicesForm& m_form;
};

class XsdObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The reporter is shared beyond this fixture and captures `this`, so TearDown has to put
        // the previous one back before the fixture is destroyed.
        m_previous = SetUnreadableDocumentReporter([this](const CString& message) { m_reported.push_back(message); });
    }
    void TearDown() override { SetUnreadableDocumentReporter(m_previous); }

    CDevicesForm m_form;
    // Declared after m_form, because the object is constructed with a reference to it and must be
    // destroyed before it.
    CTestObject m_object{m_form};
    std::vector<CString> m_reported;
    UnreadableDocumentReporter m_previous;
};

} // namespace

TEST_F(XsdObjectTest, NewObjectHoldsNothing)
{
    EXPECT_EQ(m_object.m_pHostContext, nullptr);
    EXPECT_EQ(m_object.m_pHostValue, nullptr);
    for (HostProc proc : {m_object.m_pfnListTablesAndViews, m_object.m_pfnGetTableFields, m_object.m_pfnSave,
                          m_object.m_pfnPickObject, m_object.m_pfnListDataConnections, m_object.m_pfnGetObjectName,
                          m_object.m_pfnFetchMetadata, m_object.m_pfnGetReportParameters})
        EXPECT_EQ(proc, nullptr);
    EXPECT_TRUE(m_object.m_strXml.empty());
    EXPECT_FALSE(m_object.m_bUnsupportedNodes);
}

TEST_F(XsdObjectTest, StoredCallbackIsCalledThroughItsOwnType)
{
    // The procedure is stored under a general type and must be cast back to its exact signature
    // before the call; the 7 shows that the right function was reached.
    m_object.m_pfnSave = ToHostProc(&SaveForTest);
    CString error;
    EXPECT_EQ(HostProcAs<SaveProc>(m_object.m_pfnSave)(nullptr, nullptr, nullptr, "", error), 7);
    EXPECT_EQ(HostProcAs<SaveProc>(nullptr), nullptr);
}

TEST_F(XsdObjectTest, EmptyTextLoadsNothingAndSucceeds)
{
    EXPECT_TRUE(m_object.Load());
    EXPECT_TRUE(m_form.m_strTitle.IsEmpty());
    EXPECT_TRUE(m_reported.empty());
}

TEST_F(XsdObjectTest, UnreadableTextIsReportedAndFailsWithModelUnchanged)
{
    m_object.m_strXml = "not xml";
    EXPECT_FALSE(m_object.Load());
    EXPECT_TRUE(m_form.m_strTitle.IsEmpty());
    ASSERT_EQ(m_reported.size(), 1u);
    EXPECT_EQ(m_reported[0], L"读取错误，文件格式不对！");
}

TEST_F(XsdObjectTest, ReadableTextConverts)
{
    m_object.m_strXml = "<ok/>";
    EXPECT_TRUE(m_object.Load());
    EXPECT_EQ(m_form.m_strTitle, L"loaded");
    EXPECT_TRUE(m_reported.empty());
}

TEST_F(XsdObjectTest, ANewDocumentStartedAfterALoadHasNoTextAsRead)
{
    m_object.m_strXml = "<ok/>";
    ASSERT_TRUE(m_object.Load());
    EXPECT_EQ(m_object.TextAsRead(), "<ok/>");
    m_object.StartNewDocument();
    EXPECT_TRUE(m_object.TextAsRead().empty());
    // Starting a new document forgets only the text as read; m_strXml keeps its content.
    EXPECT_EQ(m_object.m_strXml, "<ok/>");
}

TEST_F(XsdObjectTest, FailedWriteGivesEmptyText)
{
    // A result of 0 from rfind with start position 0 means that the text begins with the
    // declaration.
    EXPECT_EQ(m_object.Save().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    m_object.m_bFailWrite = true;
    // Capturing starts after the successful save, so the text examined below comes from the failed
    // one alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_object.Save(), "");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Error writing address.xml file"), std::string::npos);
    EXPECT_NE(written.find("write fault"), std::string::npos);
}

TEST_F(XsdObjectTest, ValidationNotOfferedRaisesNotImplemented)
{
    CString message;
    try {
        m_object.Validate(message);
        // Reached only when Validate returns normally, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The method or operation is not implemented.");
    }
}

/*
 * Checks an XML reader that works as a cursor: it holds a current element and a current child
 * below it. FindChildElem moves the child forward, IntoElem makes that child the current element,
 * and OutOfElem goes back up with the element just left as current child. The tests walk a
 * template document this way, then check failed loads and declared encodings.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "frame/MarkupEx.h"

namespace {

// Folders and templates come in pairs, so a second search at the same level has something to find.
// The first of each pair has content to descend into, and the second is empty or nearly so.
const char kTemplates[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ModuleTemplate>
  <Desktop/>
  <Mobile>
    <ListItem>
      <Folders>
        <Folder Title="图文">
          <Templates>
            <Template Title="一" PicPath="a.png"><Data>&lt;b&gt;OV_QV_Field_NickName_1&lt;/b&gt;</Data>
              <Fields><Field IsPic="1"/><Field IsPic="0"/></Fields></Template>
            <Template Title="二"><Fields/></Template>
          </Templates>
        </Folder>
        <Folder Title="文字"/>
      </Folders>
    </ListItem>
  </Mobile>
</ModuleTemplate>
)";

TEST(MarkupExTest, WalksLevelsAndContinuesEachSearchAfterTheLastFound)
{
    CMarkupEx markup;
    ASSERT_TRUE(markup.SetDoc(kTemplates));
    // After loading, the cursor stands before the root, so this search has to come before any
    // child search.
    ASSERT_TRUE(markup.FindElem(L"ModuleTemplate"));
    EXPECT_FALSE(markup.FindElem(L"ModuleTemplate")); // one root
    ASSERT_TRUE(markup.FindChildElem(L"Mobile"));
    ASSERT_TRUE(markup.IntoElem());
    ASSERT_TRUE(markup.FindChildElem(L"ListItem"));
    ASSERT_TRUE(markup.IntoElem());
    ASSERT_TRUE(markup.FindChildElem(L"Folders"));
    ASSERT_TRUE(markup.IntoElem());

    ASSERT_TRUE(markup.FindChildElem(L"Folder"));
    // The child's attributes can be read before entering it; after IntoElem the same attribute is
    // read with GetAttrib.
    EXPECT_EQ(markup.GetChildAttrib(L"Title"), CString(L"图文"));
    ASSERT_TRUE(markup.IntoElem());
    EXPECT_EQ(markup.GetAttrib(L"Title"), CString(L"图文"));
    // A missing attribute reads as an empty string, the same as an empty one.
    EXPECT_EQ(markup.GetAttrib(L"Missing"), CString());
    ASSERT_TRUE(markup.FindChildElem(L"Templates"));
    ASSERT_TRUE(markup.IntoElem());
    ASSERT_TRUE(markup.FindChildElem(L"Template"));
    EXPECT_EQ(markup.GetChildAttrib(L"PicPath"), CString(L"a.png"));
    ASSERT_TRUE(markup.IntoElem());
    // Entities are resolved, so the stored &lt;b&gt; comes back as a real tag in the text.
    EXPECT_EQ(markup.GetChildText(L"Data"), CString(L"<b>OV_QV_Field_NickName_1</b>"));
    // The second argument is returned when no such child exists.
    EXPECT_EQ(markup.GetChildText(L"Nothing", L"默认"), CString(L"默认"));
    ASSERT_TRUE(markup.FindChildElem(L"Fields"));
    ASSERT_TRUE(markup.IntoElem());
    int fields = 0;
    // Each call continues after the last Field found, so the loop ends after the second one.
    while (markup.FindChildElem(L"Field"))
        ++fields;
    EXPECT_EQ(fields, 2);
    ASSERT_TRUE(markup.OutOfElem()); // back at the template
    ASSERT_TRUE(markup.OutOfElem()); // back at Templates, the template current child
    EXPECT_EQ(markup.GetChildAttrib(L"Title"), CString(L"一"));
    // The search goes on from the template just left, so it finds the second and not the first
    // again.
    ASSERT_TRUE(markup.FindChildElem(L"Template"));
    EXPECT_EQ(markup.GetChildAttrib(L"Title"), CString(L"二"));
    EXPECT_FALSE(markup.FindChildElem(L"Template"));
    // Two steps up, from Templates through Folder to Folders. Each IntoElem needs its own
    // OutOfElem, or the next search would run on the wrong level.
    ASSERT_TRUE(markup.OutOfElem());
    ASSERT_TRUE(markup.OutOfElem()); // the first folder is current child again
    ASSERT_TRUE(markup.FindChildElem(L"Folder"));
    EXPECT_EQ(markup.GetChildAttrib(L"Title"), CString(L"文字"));
    EXPECT_FALSE(markup.FindChildElem(L"Folder"));
    // This holds whether the cursor refuses to enter after the failed search or enters the empty
    // second folder.
    EXPECT_FALSE(markup.IntoElem() && markup.FindChildElem(L"Templates"));
}

TEST(MarkupExTest, MissingOrMalformedFilesLeaveNothingToFind)
{
    CMarkupEx markup;
    // After a failed load every move returns false, so callers can go on without a separate check
    // for an open document.
    EXPECT_FALSE(markup.Load(L"/nonexistent/ModuleTemplate.config"));
    EXPECT_FALSE(markup.FindElem(L"ModuleTemplate"));
    EXPECT_FALSE(markup.OutOfElem());
    EXPECT_FALSE(markup.IntoElem());

    const std::string path = ::testing::TempDir() + "markup-ex.config";
    // The Mobile element is never closed, so the file exists but does not parse.
    std::ofstream(path) << "<ModuleTemplate><Mobile></ModuleTemplate>";
    // The path is widened byte by byte, which keeps it intact as long as it is ASCII.
    EXPECT_FALSE(markup.Load(CString(std::wstring(path.begin(), path.end()))));
    EXPECT_FALSE(markup.FindElem());

    std::ofstream(path) << kTemplates;
    // The same object loads a good file after two failures, so a failure leaves no lasting state.
    ASSERT_TRUE(markup.Load(CString(std::wstring(path.begin(), path.end()))));
    // Without a name the search accepts any element.
    ASSERT_TRUE(markup.FindElem());
    EXPECT_EQ(markup.GetTagName(), CString(L"ModuleTemplate"));
    ASSERT_TRUE(markup.FindChildElem()); // any name: the first child
    EXPECT_EQ(markup.GetChildTagName(), CString(L"Desktop"));
    std::remove(path.c_str());
}

// A configuration is read in the encoding its declaration names, as the
// module template wizard reads its own: GB2312 (read as GB18030, which
// holds it) and GB18030.
TEST(MarkupExTest, ReadsTheEncodingItsDeclarationNames)
{
    // 图文 and 文字 in GB2312; 𠮷 in GB18030.
    const std::pair<const char*, const char*> cases[] = {{"GB2312", ""}, {"GB18030", "\x95\x34\xB2\x35"}};
    for (const auto& [encoding, beyond] : cases) {
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
                                 "\"?>\n<ModuleTemplate><Folder Title=\"\xCD\xBC\xCE\xC4" + beyond +
                                 "\"/><Folder Title=\"\xCE\xC4\xD7\xD6\"/></ModuleTemplate>";
        const std::string path = ::testing::TempDir() + "markup-ex-encoded.config";
        // Binary mode is needed because the text already holds encoded bytes that must reach the
        // file unchanged.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        CMarkupEx markup;
        ASSERT_TRUE(markup.Load(CString(path.c_str()))) << encoding;
        std::remove(path.c_str());
        ASSERT_TRUE(markup.FindElem(L"ModuleTemplate"));
        ASSERT_TRUE(markup.FindChildElem(L"Folder"));
        // In the first case beyond is empty and the title is two characters; in the second a
        // four-byte character follows them. It shows that GB18030 is read in full and not just its
        // two-byte part.
        EXPECT_EQ(CString((std::wstring(L"图文") + (*beyond ? L"𠮷" : L"")).c_str()), markup.GetChildAttrib(L"Title"))
            << encoding;
        ASSERT_TRUE(markup.FindChildElem(L"Folder"));
        EXPECT_EQ(CString(L"文字"), markup.GetChildAttrib(L"Title")) << encoding;
    }
}

} // namespace

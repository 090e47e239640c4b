// Comments and processing instructions are kept by every designer and by
// `format`: an example of each kind with a comment before the root, one
// before the first element inside it and an instruction inside that element,
// confirmed untouched (or written back by `format`), has each where it stood.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/DocumentCheck.h"
#include "savediff/SavedDifferences.h"
#include "tests/host/DesignerRuns.h"

using namespace designer_runs;

namespace {

// The end of the start tag that begins at or after `from`.
size_t StartTagEnd(const std::string& text, size_t from)
{
    size_t at = text.find('<', from);
    while (at != std::string::npos && (text[at + 1] == '?' || text[at + 1] == '!' || text[at + 1] == '/'))
        at = text.find('<', at + 1);
    return at == std::string::npos ? at : text.find('>', at);
}

// `text` with a comment before its root, one before the first element inside
// the root and an instruction right inside that element.
std::string Commented(const std::string& text)
{
    std::string commented = text;
    const size_t declaration = commented.find("?>");
    commented.insert(declaration + 2, "\n<!-- before the root -->");
    const size_t root = StartTagEnd(commented, declaration + 2);
    commented.insert(root + 1, "\n<!-- before the first element -->");
    const size_t first = StartTagEnd(commented, root + 1);
    if (commented[first - 1] == '/') {
        const size_t name = commented.rfind('<', first) + 1;
        const std::string tag = commented.substr(name, commented.find_first_of(" \t\r\n/", name) - name);
        commented.replace(first - 1, 2, "><?loomer inside?></" + tag + ">");
    } else {
        commented.insert(first + 1, "<?loomer inside?>");
    }
    return commented;
}

// The differences of `saved` from `read` in comments and instructions.
std::vector<std::string> RemarkDifferences(const std::string& read, const std::string& saved)
{
    std::vector<std::string> differences;
    std::string error;
    EXPECT_TRUE(saved_differences::Differences(read, saved, differences, error)) << error;
    std::vector<std::string> remarks;
    for (const std::string& line : differences)
        if (line.find(" comment ") != std::string::npos || line.find(" instruction ") != std::string::npos)
            remarks.push_back(line);
    return remarks;
}

} // namespace

TEST(CommentsKept, EveryDesignerAndFormatKeepThemWhereTheyStood)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-comments"), {}};
    for (const rich_documents::Kind& kind : rich_documents::kKinds) {
        SCOPED_TRACE(kind.label);
        const std::vector<Document> examples = ExamplesOf(kind);
        ASSERT_FALSE(examples.empty());
        const Document& example = examples.front();
        const std::string text = Commented(example.text);
        const std::optional<host::DocumentKind> documentKind = host::KindOfDocument(example.id + ".xml", text);
        ASSERT_TRUE(documentKind.has_value());
        const host::ReformatResult formatted = host::Reformat(*documentKind, text);
        ASSERT_TRUE(formatted.ok) << formatted.error << "\n" << text;
        EXPECT_EQ(RemarkDifferences(text, formatted.text), std::vector<std::string>()) << formatted.text;
        const std::optional<host::DesignerKind> designer = DesignerOf(*documentKind);
        ASSERT_TRUE(designer.has_value());
        const Outcome saved = OpenAndPressOk(*designer, text, host, example.id);
        ASSERT_TRUE(saved.saved) << Joined(saved.boxes, "\n");
        EXPECT_EQ(RemarkDifferences(text, saved.text), std::vector<std::string>()) << saved.text;
    }
}

// What a module page writes of a user script or of its row-operator style,
// and a relation of its many-to-many link, updates the element read: a
// comment before each stays before it through an untouched save (of the
// fixture named, or of the first rich module document that holds it).
TEST(CommentsKept, ModuleElementsUpdatedInPlaceKeepTheirComments)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-comments-module"), {}};
    const struct {
        const char* fixture;
        const char* element;
    } cases[] = {
        {"module/form-single.xml", "<ov:Script "},
        {"module/form-single.xml", "<ov:RowOperatorStyle "},
        {"", "<ov:ManyToMany "},
    };
    const std::vector<Document> fixtures = Fixtures();
    const std::vector<Document> rich = RichDocumentsLabelled("module");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.element);
        const std::vector<Document>& documents = *c.fixture ? fixtures : rich;
        const auto fixture = std::find_if(documents.begin(), documents.end(), [&](const Document& d) {
            return *c.fixture ? d.name == c.fixture : d.text.find(c.element) != std::string::npos;
        });
        ASSERT_NE(fixture, documents.end());
        std::string text = fixture->text;
        ASSERT_TRUE(ReplaceAll(text, c.element, std::string("<!-- kept -->") + c.element));
        const Outcome saved = OpenAndPressOk(host::DesignerKind::Module, text, host, fixture->id);
        ASSERT_TRUE(saved.saved) << Joined(saved.boxes, "\n");
        EXPECT_EQ(RemarkDifferences(text, saved.text), std::vector<std::string>()) << saved.text;
    }
}

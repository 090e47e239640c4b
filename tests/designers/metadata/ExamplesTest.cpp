// Every table-metadata document of the example repository opens and saves:
// after one save has normalised it, saving what was saved changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "MetadataFixture.h"

using namespace metadata_testing;

namespace {

// Reads each matching example as raw bytes, opens and saves it in a fresh MetadataDocument, then
// puts the result through the same step again. The two saved texts and the two field counts have
// to agree.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string OpenAndSave(const std::string& text, size_t& fieldCount)
{
    MetadataDocument run;
    // An empty text stands for a document that did not open; the caller checks for it before going
    // on.
    if (!run.Open(text))
        return std::string();
    fieldCount = run.form.m_MainTable.m_Meta.m_vecFields.size();
    return run.document.Save();
}

TEST(DataXmlExamples, SecondSaveIsIdentical)
{
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LOOMER_EXAMPLES_DIR)) {
        const std::string name = entry.path().filename().string();
        // Takes only XML files whose names start with this prefix; the count below makes a folder
        // without any fail.
        if (name.rfind("qvd_", 0) != 0 || entry.path().extension() != ".xml")
            continue;
        ++documents;
        size_t fields = 0;
        size_t fieldsAgain = 0;
        const std::string first = OpenAndSave(ReadFile(entry.path()), fields);
        ASSERT_FALSE(first.empty()) << name;
        const std::string second = OpenAndSave(first, fieldsAgain);
        EXPECT_EQ(first, second) << name;
        EXPECT_EQ(fields, fieldsAgain) << name;
        EXPECT_GT(fields, 0u) << name;
    }
    EXPECT_GT(documents, 0) << "no example documents in " << LOOMER_EXAMPLES_DIR;
}

} // namespace

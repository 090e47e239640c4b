/*
 * Checks the catalogue files themselves rather than the parser: each listed function must lead to
 * a description file that is RTF and contains an example heading. The same checks run on the
 * folder beside the program and, when LOOMER_SOURCE_DIR is set, on the examples folder of the
 * source tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/JuelCatalogue.h"
#include "platform/core/Paths.h"
#include "platform/core/RtfReader.h"
#include "platform/core/Utf.h"

namespace {

// A file that cannot be opened gives an empty string and no error here.
std::string ReadFile(const CString& path)
{
    std::ifstream file(WideToUtf8Text(path.str()), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The catalogue the reference host ships, in the source tree and as copied
// beside the programs.
TEST(ShippedCatalogue, EveryFunctionHasADescriptionInRtf)
{
    std::vector<CString> folders{GetProgramFolder()};
    // Without the variable just the copied files are checked, so the test also runs away from the
    // source tree.
    if (const char* source = std::getenv("LOOMER_SOURCE_DIR"))
        folders.push_back(JoinPath(CString(source), L"examples"));
    for (const CString& folder : folders) {
        const JuelCatalogue catalogue = ReadJuelCatalogue(JuelCatalogueFile(folder));
        ASSERT_TRUE(catalogue.loaded) << folder.GetString();
        // These are lower bounds, so the catalogue can grow without changing the test.
        ASSERT_GE(catalogue.classes.size(), 4u);
        int functions = 0;
        for (const JuelFunctionClass& functionClass : catalogue.classes) {
            for (const JuelFunction& function : functionClass.functions) {
                ++functions;
                const std::string bytes = ReadFile(JuelDescriptionPath(folder, JuelDescriptionFile(function)));
                ASSERT_TRUE(IsRtfText(bytes)) << function.name.GetString();
                // The heading is searched in the plain text, since RTF may write such characters
                // as escapes.
                const std::wstring text = RtfPlainText(ReadRtf(bytes));
                EXPECT_NE(text.find(L"示例："), std::wstring::npos) << function.name.GetString();
            }
        }
        EXPECT_GE(functions, 20);
        // The four workflow functions are listed for the workflow documents only.
        EXPECT_TRUE(SelectJuelFunctions(catalogue, L"DataXml", 0, L"stepName").empty());
        EXPECT_FALSE(SelectJuelFunctions(catalogue, L"WfProcess", 0, L"stepName").empty());
        // Mode 3 hides stepName even where the kind allows it.
        EXPECT_TRUE(SelectJuelFunctions(catalogue, L"WfProcess", 3, L"stepName").empty());
    }
}

} // namespace

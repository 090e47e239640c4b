#pragma once
// Documents the designers' tests read from the source tree: the example
// repository and the fixtures beside the module tests. Their folder comes from
// the build (LOOMER_EXAMPLES_DIR), not from the environment CTest sets, so a
// test program run by hand finds them as well; a file that cannot be read
// fails the test that asked for it instead of handing it an empty document.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace designer_testing {

inline std::string ReadTestFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A document of examples/repo/.
inline std::string ExampleDocument(const char* name)
{
    return ReadTestFile(std::string(LOOMER_EXAMPLES_DIR) + "/" + name);
}

// A document of tests/designers/module/.
inline std::string ModuleFixture(const char* name)
{
    return ReadTestFile(std::string(LOOMER_EXAMPLES_DIR) + "/../../tests/designers/module/" + name);
}

} // namespace designer_testing

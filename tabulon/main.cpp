#include <cstdio>

// The report designer comes with its own issue; until then the program
// says so instead of pretending to open the file.
int main(int argc, char** argv)
{
    (void)argv;
    std::fprintf(stderr, "tabulon: the report designer is not available yet%s\n",
                 argc > 1 ? "; the file was not opened" : "");
    return 1;
}

// Writes the rich documents of one kind (savediff/RichDocuments.h) into a
// fuzz target's corpus: the examples grown by the binding's schema with
// every member they may hold, one document per alternative of each choice.
//
//   fuzz-rich-seeds EXAMPLES PREFIX CORPUS [COUNT]
//
// EXAMPLES is the example repository, PREFIX the id prefix of the kind
// ("qvm_"). COUNT, when given and not 0, takes that many documents spread
// evenly over the kind's generation, the same ones every run: a fuzz run
// executes every seed before it starts mutating, so a short run takes a
// sample. Prints how many documents it wrote; 1 when the kind has none.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "host/DocumentCheck.h"
#include "host/DocumentKind.h"
#include "savediff/RichDocuments.h"

namespace {

// How many rich documents of a kind seed its corpus.
constexpr size_t kSeedsPerKind = 1000;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: fuzz-rich-seeds EXAMPLES PREFIX CORPUS [COUNT]\n";
        return 2;
    }
    const std::string prefix = argv[2];
    const size_t count = argc == 5 ? std::strtoul(argv[4], nullptr, 10) : 0;
    for (const rich_documents::Kind& kind : rich_documents::kKinds) {
        if (prefix != kind.prefix)
            continue;
        const std::optional<host::DocumentKind> documentKind = host::KindOfDocument(prefix + "seed.xml", "");
        if (!documentKind)
            return 1;
        const auto check = [&](const std::string& text) {
            const host::ReformatResult result = host::Reformat(*documentKind, text);
            return rich_documents::CheckResult{result.ok, result.line, result.error};
        };
        const rich_documents::Generation generation =
            rich_documents::GenerateKind(kind, argv[1], LOOMER_DOCUMENT_SCHEMAS, check);
        if (!generation.error.empty())
            std::cerr << "fuzz-rich-seeds: " << generation.error << "\n";
        // The first documents hold every member and the shallow alternatives;
        // the deep ones add little to a corpus a short fuzz run must first
        // read through.
        const size_t pool = std::min(generation.documents.size(), kSeedsPerKind);
        const size_t seeds = count == 0 ? pool : std::min(pool, count);
        for (size_t i = 0; i < seeds; ++i) {
            // Evenly spread, so that a sample holds deep alternatives as
            // well as the full documents at the front.
            const rich_documents::RichDocument& document = generation.documents[i * pool / seeds];
            std::ofstream(std::filesystem::path(argv[3]) / document.name, std::ios::binary) << document.text;
        }
        std::cout << "fuzz-rich-seeds: " << seeds << " " << kind.label << " documents\n";
        return generation.documents.empty() ? 1 : 0;
    }
    std::cerr << "fuzz-rich-seeds: no kind has the prefix " << prefix << "\n";
    return 2;
}

#include "tests/host/ExplorerShared.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "savediff/SavedDifferences.h"

using namespace designer_runs;

namespace explorer_shared {

std::vector<std::string> ReachAgain(const platform::testing::ExploredPlace& place)
{
    std::vector<std::string> lines;
    for (const std::string& line : place.lines) {
        if (line.rfind("select ", 0) != 0 && line.rfind("check ", 0) != 0)
            lines.push_back(line);
    }
    return lines;
}

bool ExploreAll()
{
    const char* all = std::getenv("LOOMER_EXPLORE_ALL");
    return all && *all && std::string(all) != "0";
}

std::vector<std::string> ExploreOnly()
{
    std::vector<std::string> only;
    const char* text = std::getenv("LOOMER_EXPLORE_ONLY");
    std::stringstream pieces(text ? text : "");
    for (std::string piece; std::getline(pieces, piece, ';');) {
        if (!piece.empty())
            only.push_back(piece);
    }
    return only;
}

bool ExploredOnly(const std::vector<std::string>& only, const std::string& control, const std::string& document)
{
    // A piece with ".xml" names documents; any other piece names controls.
    bool controls = false, controlNamed = false;
    bool documents = false, documentNamed = false;
    for (const std::string& piece : only) {
        const bool isDocument = piece.find(".xml") != std::string::npos;
        (isDocument ? documents : controls) = true;
        if (isDocument && document.find(piece) != std::string::npos)
            documentNamed = true;
        if (!isDocument && control.find(piece) != std::string::npos)
            controlNamed = true;
    }
    return (!controls || controlNamed) && (!documents || documentNamed);
}

std::vector<std::vector<std::string>> MetadataStarts()
{
    // The control kinds a string field offers, each with its settings;
    // the last of them, the hidden field, has none (its button is greyed).
    std::vector<std::vector<std::string>> starts;
    for (int kind = 0; kind < 12; ++kind)
        starts.push_back(
            {"row 2299 1", "select 2001:2002:2020 " + std::to_string(kind), "tab 2006 2", "click 2151:5008"});
    starts.push_back({"row 2299 1", "select 2001:2002:2020 11", "click 2001:2002:2012:2108"});
    return starts;
}

void WalkStarts(host::DesignerKind designer, const std::vector<std::vector<std::string>>& starts,
                const std::vector<Document>& documents, const std::vector<size_t>& order, const HostRun& host,
                const platform::testing::ExploreOptions& options, std::vector<platform::testing::Exploration>& walks)
{
    for (const std::vector<std::string>& start : starts) {
        bool opened = false;
        for (size_t i : order) {
            platform::testing::ExploreOptions started = options;
            started.start = start;
            platform::testing::Exploration found =
                ExploreDesigner(designer, documents[i].text, host, documents[i].id, started);
            if (found.places.empty())
                continue;
            for (platform::testing::ExploredPlace& place : found.places)
                walks[i].places.push_back(std::move(place));
            opened = true;
            break;
        }
        // Said, so that a start no document of the sample opens is seen.
        if (!opened)
            std::cout << "  start opened on no document: " << designer_runs::Joined(start, " / ") << "\n";
    }
}

std::vector<Document> Sample(const char* label, size_t richDocuments, bool edges, bool real)
{
    const rich_documents::Kind* kind = KindLabelled(label);
    if (!kind)
        return {};
    std::vector<Document> documents = ExamplesOf(*kind);
    const rich_documents::Generation generation = RichDocumentsOf(*kind);
    EXPECT_EQ(generation.error, "") << label;
    std::vector<const rich_documents::RichDocument*> others;
    std::map<std::string, const rich_documents::RichDocument*> chosenEdges;
    std::vector<Document> realValues;
    for (const rich_documents::RichDocument& document : generation.documents) {
        // Every document with real values (RealValueDocuments), last.
        if (document.what.rfind("real:", 0) == 0) {
            if (real)
                realValues.push_back({document.name,
                                      document.name.substr(0, document.name.rfind("_rich")),
                                      document.text,
                                      kind->label,
                                      {}});
            continue;
        }
        // One sparse or boundary document of each sort (one for the three
        // edges of numbers), of a fixed example; each of them with
        // LOOMER_EXPLORE_ALL.
        if (document.what.rfind("sparse:", 0) == 0 || document.what.rfind("boundary:", 0) == 0) {
            if (!edges)
                continue;
            const bool number = document.what.rfind("boundary: every number", 0) == 0;
            const rich_documents::RichDocument*& chosen = chosenEdges[ExploreAll() ? document.name
                                                                      : number     ? std::string("number")
                                                                                   : document.what];
            if (!chosen || Hash(document.name) < Hash(chosen->name))
                chosen = &document;
        } else if (document.what == "every member")
            documents.push_back(
                {document.name, document.name.substr(0, document.name.rfind("_rich")), document.text, kind->label, {}});
        else
            others.push_back(&document);
    }
    std::sort(others.begin(), others.end(), [](const auto* a, const auto* b) { return Hash(a->name) < Hash(b->name); });
    const size_t wanted = ExploreAll() ? richDocuments * 4 : richDocuments;
    for (size_t i = 0; i < others.size() && i < wanted; ++i) {
        documents.push_back({others[i]->name,
                             others[i]->name.substr(0, others[i]->name.rfind("_rich")),
                             others[i]->text,
                             kind->label,
                             {}});
    }
    for (const auto& [what, document] : chosenEdges)
        documents.push_back(
            {document->name, document->name.substr(0, document->name.rfind("_rich")), document->text, kind->label, {}});
    documents.insert(documents.end(), realValues.begin(), realValues.end());
    return documents;
}

// The entries of the findings list: an entry is a line of its own, what
// changes on the indented lines below it.
std::set<std::string> ReadFindings(std::set<std::string>* onlyAll, std::map<std::string, std::set<std::string>>* named)
{
    std::ifstream in(std::string(LOOMER_SOURCE_TREE) + "/tests/host/ExplorerFindings.txt");
    std::set<std::string> keys;
    std::string line;
    std::string entry;
    while (std::getline(in, line)) {
        if (onlyAll && !entry.empty() && line.rfind(kOnlyAll, 0) == 0)
            onlyAll->insert(entry);
        if (named && !entry.empty() && line.rfind("    ", 0) == 0 && line.rfind(kOnlyAll, 0) != 0 &&
            line.rfind(kDecided, 0) != 0)
            (*named)[entry].insert(line.substr(4));
        if (line.rfind("## ", 0) == 0)
            entry.clear();
        if (line.empty() || line[0] == '#' || line[0] == ' ')
            continue;
        keys.insert(line);
        entry = line;
    }
    return keys;
}

// Whether the test rewrites the findings list from what it finds
// (LOOMER_EXPLORE_UPDATE=1), after a merge that mended listed faults.
bool UpdateFindings()
{
    const char* update = std::getenv("LOOMER_EXPLORE_UPDATE");
    return update && *update && std::string(update) != "0";
}

// Writes the designer's section of the findings list anew: its entries in
// order, one line each, what changes on the line below; the header and the
// other designers' sections stay as they are. The designers' tests run in
// parallel: each rewrites the file under a lock, and replaces it whole so
// that a test reading it meanwhile never reads half a file.
std::string FindingLine(const std::string& what)
{
    // A run of digits (and "_") holding ten digits or more is a time stamp
    // (the id of a button added now): written "#", so that the line names
    // the same difference in every run.
    std::string line;
    for (size_t at = 0; at < what.size();) {
        size_t end = at;
        size_t digits = 0;
        while (end < what.size() && (std::isdigit(static_cast<unsigned char>(what[end])) || what[end] == '_'))
            digits += std::isdigit(static_cast<unsigned char>(what[end++])) ? 1 : 0;
        if (digits >= 10) {
            line += "#";
            at = end;
        } else if (end > at) {
            line += what.substr(at, end - at);
            at = end;
        } else {
            line += what[at++];
        }
    }
    std::replace(line.begin(), line.end(), '\n', ' ');
    size_t shown = std::min<size_t>(line.size(), 300);
    while (shown < line.size() && (static_cast<unsigned char>(line[shown]) & 0xC0) == 0x80)
        --shown;
    return line.substr(0, shown) + (shown < line.size() ? " ..." : "");
}

void RewriteFindings(const std::string& section, const std::vector<std::string>& order,
                     const std::map<std::string, std::string>& found, const std::set<std::string>* tried,
                     const std::map<std::string, std::set<std::string>>* named, const std::string& family)
{
    const std::string path = std::string(LOOMER_SOURCE_TREE) + "/tests/host/ExplorerFindings.txt";
    const int lock = ::open((std::filesystem::temp_directory_path() / "loomer-explorer-findings.lock").c_str(),
                            O_CREAT | O_RDWR, 0666);
    ASSERT_GE(lock, 0);
    ::flock(lock, LOCK_EX);
    std::string header;
    std::map<std::string, std::string> sections;
    std::vector<std::string> fileOrder;
    {
        std::ifstream in(path);
        std::string line;
        std::string* into = &header;
        while (std::getline(in, line)) {
            if (line.rfind("## ", 0) == 0) {
                fileOrder.push_back(line.substr(3));
                into = &sections[line.substr(3)];
                continue;
            }
            if (into != &header && line.empty())
                continue;
            *into += line + "\n";
        }
    }
    // The entries this run tried that stand in another section of its
    // family (another shard's, before the shards were cut anew) are this
    // run's: one it found moves here with its decision, one it no longer
    // finds goes.
    std::map<std::string, std::string> decidedElsewhere;
    const auto inFamily = [&family](const std::string& name) {
        return !family.empty() &&
               (name == family || (name.rfind(family + "_", 0) == 0 && name.size() > family.size() + 1 &&
                                   std::isdigit(static_cast<unsigned char>(name[family.size() + 1]))));
    };
    for (const std::string& sibling : fileOrder) {
        if (sibling == section || !tried || !inFamily(sibling))
            continue;
        std::istringstream in(sections[sibling]);
        std::string line;
        std::string entry;
        std::vector<std::pair<std::string, std::string>> kept;
        std::map<std::string, bool> onlyAllThere;
        while (std::getline(in, line)) {
            if (line.rfind(' ', 0) != 0) {
                entry = line;
                kept.emplace_back(entry, "");
            }
            if (line.rfind(kOnlyAll, 0) == 0)
                onlyAllThere[entry] = true;
            if (line.rfind(kDecided, 0) == 0)
                decidedElsewhere[entry] += line + "\n";
            if (!kept.empty())
                kept.back().second += line + "\n";
        }
        std::string rewritten;
        for (const auto& [key, lines] : kept) {
            const bool mineNow = tried->count(key) && (found.count(key) || !onlyAllThere[key] || ExploreAll());
            if (!mineNow)
                rewritten += lines;
        }
        sections[sibling] = rewritten;
    }
    std::string& mine = sections[section];
    // A decision ("    decided: why") stays with its entry while the entry
    // is still found.
    // An entry this run did not try (one that only LOOMER_EXPLORE_ALL
    // reaches) stays as it was.
    // So does one marked as found only with LOOMER_EXPLORE_ALL, in a run
    // without it.
    std::map<std::string, std::string> decided;
    std::map<std::string, std::string> entries;
    {
        std::istringstream in(mine);
        std::string line;
        std::string entry;
        std::set<std::string> onlyAll;
        while (std::getline(in, line)) {
            if (line.rfind(' ', 0) != 0)
                entry = line;
            // The mark goes from an entry a run without LOOMER_EXPLORE_ALL
            // finds.
            else if (line.rfind(kDecided, 0) == 0 || (line.rfind(kOnlyAll, 0) == 0 && ExploreAll()))
                decided[entry] += line + "\n";
            if (line.rfind(kOnlyAll, 0) == 0)
                onlyAll.insert(entry);
            if (!entry.empty())
                entries[entry] += line + "\n";
        }
        for (auto each = entries.begin(); each != entries.end();) {
            const bool untried = tried && !tried->count(each->first);
            const bool kept = untried || (onlyAll.count(each->first) && !ExploreAll());
            each = kept && !found.count(each->first) ? std::next(each) : entries.erase(each);
        }
    }
    mine.clear();
    for (const auto& [key, text] : found) {
        if (!decided.count(key) && decidedElsewhere.count(key))
            decided[key] = decidedElsewhere[key];
        const std::string first = FindingLine(text);
        entries[key] = key + "\n" + decided[key] + "    " + first + "\n";
        if (!named || !named->count(key))
            continue;
        for (const std::string& each : named->at(key)) {
            if (each != first)
                entries[key] += "    " + each + "\n";
        }
    }
    for (const auto& [key, lines] : entries)
        mine += lines;
    while (header.size() >= 2 && header.compare(header.size() - 2, 2, "\n\n") == 0)
        header.pop_back();
    std::ostringstream out;
    out << header;
    for (const std::string& each : order) {
        if (!sections[each].empty())
            out << "\n## " << each << "\n\n" << sections[each];
    }
    if (std::find(fileOrder.begin(), fileOrder.end(), section) == fileOrder.end())
        fileOrder.push_back(section);
    for (const std::string& each : fileOrder) {
        if (!sections[each].empty() && std::find(order.begin(), order.end(), each) == order.end())
            out << "\n## " << each << "\n\n" << sections[each];
    }
    const std::string written = path + ".new";
    std::ofstream(written, std::ios::binary) << out.str();
    std::filesystem::rename(written, path);
    ::flock(lock, LOCK_UN);
    ::close(lock);
}

std::string Differences(const std::string& before, const std::string& after)
{
    std::vector<std::string> differences;
    std::string error;
    if (!saved_differences::Differences(before, after, differences, error))
        return error;
    return FirstDifferences(std::move(differences));
}

std::string FirstDifferences(std::vector<std::string> differences)
{
    if (differences.size() > 3) {
        const size_t more = differences.size() - 3;
        differences.resize(3);
        differences.push_back("... " + std::to_string(more) + " more");
    }
    return Joined(differences, "; ");
}

} // namespace explorer_shared

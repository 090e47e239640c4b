#include "tests/host/ExplorerShared.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/core/Utf.h"
#include "platform/testing/ModalDriver.h"
#include "platform/testing/ScriptParser.h"
#include "platform/ui/MessageBox.h"
#include "savediff/SavedDifferences.h"

using namespace designer_runs;

namespace explorer_shared {

// clang-format off
const std::vector<DesignerPlan>& DesignerPlans()
{
    static const std::vector<DesignerPlan> plans = {
        {"metadata", host::DesignerKind::TableMetadata,
         {{2000, "2299"}, {2005, "2029"}, {2159, "2029"}, {2023, "2075"}, {2054, "2119"}, {2054, "2115"}},
         MetadataStarts()},
        {"codetable", host::DesignerKind::CodeTable, {}, {}},
        {"easysearch", host::DesignerKind::EasySearch, {}, {}},
        {"module", host::DesignerKind::Module,
         {{2044, "7170:2136:2236"}, {2112, "2000"}, {2112, "2113:2009"}, {2068, "2001"}}, {}},
        {"wfcreator", host::DesignerKind::WfCreator, {}, {}},
        {"wfcontent", host::DesignerKind::WfContent, {{2144, "2005"}}, {}},
        {"wfprocess", host::DesignerKind::WfProcess, {}, {}},
    };
    return plans;
}
// clang-format on

const DesignerPlan& PlanOf(const std::string& kind)
{
    const std::vector<DesignerPlan>& plans = DesignerPlans();
    const auto found =
        std::find_if(plans.begin(), plans.end(), [&](const DesignerPlan& plan) { return plan.kind == kind; });
    if (found == plans.end())
        throw std::logic_error("no designer plan " + kind);
    return *found;
}

std::string ShardName(const std::string& prefix, const std::string& kind, int index, int shards)
{
    return prefix + kind + (shards == 1 ? std::string() : "_" + std::to_string(index + 1));
}

HostRun HostFor(const std::string& section, const std::vector<Document>& documents)
{
    const HostRun host{HostRepository(std::string(LOOMER_UNTOUCHED_REPO) + "-explorer-" + section), {}};
    for (const Document& document : documents) {
        if (!document.rich.empty())
            std::ofstream(host.repository + "/" + document.name, std::ios::binary) << document.text;
    }
    return host;
}

std::vector<size_t> WalkUntouched(const DesignerPlan& plan, const std::vector<Document>& documents, const HostRun& host,
                                  const platform::testing::ExploreOptions& options,
                                  std::vector<platform::testing::Exploration>& walks)
{
    std::vector<size_t> walked;
    for (size_t i = 0; i < documents.size(); ++i) {
        const Outcome untouched = OpenAndPressOk(plan.designer, documents[i].text, host, documents[i].id);
        if (!untouched.saved || untouched.codeView || !untouched.boxes.empty())
            continue;
        walks[i] = ExploreDesigner(plan.designer, documents[i].text, host, documents[i].id, options);
        walked.push_back(i);
    }
    return walked;
}

std::string DesignerButton(const std::vector<platform::testing::Exploration>& walks, const wchar_t* caption)
{
    for (const platform::testing::Exploration& walk : walks) {
        for (const platform::testing::ExploredPlace& place : walk.places) {
            for (const platform::testing::ExploredControl& control : place.controls) {
                if (place.dialogs.size() == 1 && control.kind == platform::testing::ControlKind::Button &&
                    control.text == caption)
                    return "click " + control.name;
            }
        }
    }
    return {};
}

std::string Script(host::DesignerKind designer, const std::vector<std::string>& lines)
{
    const auto [dialog, ok] = DesignerDialog(designer);
    return "dialog " + std::to_string(dialog) + "\n" + Joined(lines, "\n") + (lines.empty() ? "" : "\n") + "click " +
           std::to_string(ok);
}

std::string ControlOfLine(const std::string& line)
{
    const size_t start = line.find(' ') + 1;
    return line.substr(start, line.find(' ', start) - start);
}

bool Chooses(const std::string& line)
{
    return line.rfind("select ", 0) == 0 || line.rfind("check ", 0) == 0;
}

bool IsList(const platform::testing::ExploredControl& control)
{
    using platform::testing::ControlKind;
    return control.kind == ControlKind::ListView || control.kind == ControlKind::ListBox ||
           control.kind == ControlKind::Grid || control.kind == ControlKind::CheckListBox;
}

size_t RowCount(const platform::testing::ExploredControl& list)
{
    return list.kind == platform::testing::ControlKind::Grid ? static_cast<size_t>(std::max(0L, list.rows - 1))
                                                             : list.entries.size();
}

std::string ListRowLine(const platform::testing::ExploredControl& list, size_t row)
{
    return "row " + list.name + " " + std::to_string(list.kind == platform::testing::ControlKind::Grid ? row + 1 : row);
}

std::set<std::pair<int, std::string>> KindBoxes(const std::vector<platform::testing::ExploreOptions::Choice>& choices,
                                                const std::vector<platform::testing::ExploreOptions::Choice>& kinds,
                                                const std::vector<platform::testing::Exploration>& walks)
{
    std::set<std::pair<int, std::string>> boxes;
    for (const auto* list : {&choices, &kinds})
        for (const platform::testing::ExploreOptions::Choice& choice : *list)
            boxes.insert({choice.dialog, choice.control});
    for (const platform::testing::Exploration& walk : walks) {
        for (const platform::testing::ExploredPlace& place : walk.places) {
            // The dialog each line is played in: the last one opened before it.
            int dialog = place.dialogs.front();
            for (const std::string& line : place.lines) {
                if (line.rfind("dialog ", 0) == 0)
                    dialog = std::stoi(line.substr(7));
                else if (Chooses(line))
                    boxes.insert({dialog, ControlOfLine(line)});
            }
        }
    }
    return boxes;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Confirm(host::DesignerKind designer, const platform::testing::ExploredPlace& place)
{
    const std::string ok =
        place.confirm.empty() ? "click " + std::to_string(DesignerDialog(designer).second) : place.confirm.front();
    std::vector<std::string> lines;
    if (ok.rfind("click ", 0) == 0)
        lines.push_back("focus " + ok.substr(6));
    lines.insert(lines.end(), place.confirm.begin(), place.confirm.end());
    return lines;
}

std::string Stopped(const Outcome& outcome)
{
    if (!outcome.stoppingBox.empty())
        return "\"" + outcome.stoppingBox + "\" at " + outcome.failure.substr(0, outcome.failure.find(": "));
    if (!outcome.failure.empty())
        return outcome.failure;
    return outcome.saved ? std::string() : "nothing saved";
}

std::string NotTakenBack(const Outcome& outcome, const std::vector<std::string>& setBacks)
{
    if (!outcome.stoppingBox.empty() || (outcome.failure.find(" no entry ") == std::string::npos &&
                                         outcome.failure.find(" does not take ") == std::string::npos))
        return {};
    for (const std::string& line : setBacks) {
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && outcome.failure.find(": " + line.substr(first) + ": ") != std::string::npos)
            return "not taken back: " + outcome.failure;
    }
    return {};
}

AnsweredRun RunAnswering(host::DesignerKind designer, const Document& document, const std::string& text,
                         const HostRun& host, std::vector<std::string> lines, size_t& runs, int boxes,
                         const std::set<size_t>& observe, bool controls)
{
    AnsweredRun run;
    // The index of each line to look after as played now (boxes answered
    // before it), and as asked for.
    std::map<size_t, size_t> looked;
    for (size_t index : observe)
        looked[index] = index;
    for (int answered = 0;; ++answered) {
        ++runs;
        run.shown.clear();
        run.controls.clear();
        std::map<int, size_t> byLine; // the script line before which to look, and what it shows after
        for (const auto& [now, asked] : looked) {
            // A box line answers a box of the line before it: the look
            // comes after both.
            size_t next = now + 1;
            while (next < lines.size() && lines[next].rfind("box ", 0) == 0)
                ++next;
            byLine[static_cast<int>(next) + 2] = asked;
        }
        ScriptObserver observer;
        if (!byLine.empty())
            observer = [&](const platform::testing::ScriptAction& next, platform::testing::DialogDriver& dialog) {
                const auto at = byLine.find(next.line);
                if (at == byLine.end())
                    return;
                run.shown[at->second] = platform::testing::WhatTheDialogShows(dialog.Dialog());
                if (controls)
                    run.controls[at->second] = platform::testing::ExploreControls(dialog.Dialog());
            };
        run.outcome = OpenAndRunScript(designer, text, host, document.id, Joined(lines, "\n"), observer);
        run.lines = lines;
        const int after = run.outcome.stoppingBoxAfter;
        if (run.outcome.stoppingBox.empty() || after < 2 || static_cast<size_t>(after - 2) >= lines.size() ||
            answered == boxes)
            return run;
        const unsigned buttons = run.outcome.stoppingBoxButtons;
        const char* answer = buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? "yes" : "ok";
        const size_t at = static_cast<size_t>(after - 1);
        lines.insert(lines.begin() + static_cast<long>(at),
                     "box " + platform::testing::ScriptValue(Utf8ToWideText(run.outcome.stoppingBox)) + " " + answer);
        std::map<size_t, size_t> moved;
        for (const auto& [now, asked] : looked)
            moved[now >= at ? now + 1 : now] = asked;
        looked = moved;
    }
}

// The entries of one section of the findings list: the shards of a
// designer play the same places on other documents, so an entry another
// shard found is no longer failing only where its own shard says so.
static std::set<std::string> SectionEntries(const std::string& section)
{
    std::ifstream in(std::string(LOOMER_SOURCE_TREE) + "/tests/host/ExplorerFindings.txt");
    std::set<std::string> entries;
    bool mine = false;
    for (std::string line; std::getline(in, line);) {
        const FindingsLine read = ReadFindingsLine(line);
        if (read.kind == FindingsLineKind::Section)
            mine = read.text == section;
        else if (mine && read.kind == FindingsLineKind::Entry)
            entries.insert(line);
    }
    return entries;
}

std::vector<std::string> UndecidedEntries(const std::string& section)
{
    std::ifstream in(std::string(LOOMER_SOURCE_TREE) + "/tests/host/ExplorerFindings.txt");
    std::vector<std::string> undecided;
    bool mine = section.empty();
    std::string entry;
    bool decided = false;
    const auto close = [&] {
        if (!entry.empty() && !decided)
            undecided.push_back(entry);
        entry.clear();
    };
    for (std::string line; std::getline(in, line);) {
        const FindingsLine read = ReadFindingsLine(line);
        if (read.kind == FindingsLineKind::Section) {
            close();
            mine = section.empty() || read.text == section;
        } else if (read.kind == FindingsLineKind::Entry) {
            close();
            if (mine) {
                entry = line;
                decided = false;
            }
        } else if (read.kind == FindingsLineKind::Decision && !entry.empty() &&
                   read.text.find_first_not_of(' ') != std::string::npos) {
            // A decision names its reason.
            decided = true;
        }
    }
    close();
    return undecided;
}

void CheckFindings(const std::string& section, const std::vector<std::string>& order, const Findings& findings,
                   const std::string& family)
{
    std::set<std::string> onlyAll;                         // marked as found only with LOOMER_EXPLORE_ALL
    std::map<std::string, std::set<std::string>> accepted; // the differences each entry names
    const std::set<std::string> listed = ReadFindings(&onlyAll, &accepted);
    std::vector<std::string> unlisted;
    for (const auto& [key, what] : findings.found) {
        if (!listed.count(key))
            unlisted.push_back(key + "\n    " + what + "\n" + findings.scripts.at(key));
    }
    // A listed entry accepts the differences it names: another difference
    // at the same place and shape, on the same document or another, is a
    // finding of its own.
    // The whole exploration accepts a difference of the shape of one the
    // entry names.
    std::map<std::string, std::set<std::string>> shapes;
    if (ExploreAll()) {
        for (const auto& [key, whats] : accepted) {
            for (const std::string& what : whats)
                shapes[key].insert(DifferenceShape(what));
        }
    }
    std::vector<std::string> unnamed;
    for (const auto& [key, whats] : findings.named) {
        for (const std::string& what : whats) {
            if (listed.count(key) && !accepted[key].count(what) &&
                !(ExploreAll() && shapes[key].count(DifferenceShape(what))))
                unnamed.push_back(key + "\n    " + what);
        }
    }
    std::vector<std::string> stale;
    std::set<std::string> entries = SectionEntries(section);
    for (const std::string& entry : listed) {
        if (!family.empty() && entry.rfind(family + " | ", 0) == 0)
            entries.insert(entry);
    }
    for (const std::string& entry : entries) {
        if (findings.tried.count(entry) && !findings.found.count(entry) && (ExploreAll() || !onlyAll.count(entry)) &&
            ExploreOnly().empty() && !ExploresAPart())
            stale.push_back(entry);
    }
    if (UpdateFindings()) {
        // A part of the documents tried what it found only: the others may
        // find the rest.
        std::set<std::string> foundKeys;
        for (const auto& [key, what] : findings.found)
            foundKeys.insert(key);
        RewriteFindings(section, order, findings.found, ExploresAPart() ? &foundKeys : &findings.tried, &findings.named,
                        family);
        std::cout << "  ExplorerFindings.txt rewritten: " << findings.found.size() << " " << section << " entries\n";
        unlisted.clear();
        unnamed.clear();
        stale.clear();
    }
    if (const char* path = std::getenv("LOOMER_EXPLORE_REPORT")) {
        std::ofstream out(std::string(path) + "-" + section + ".txt");
        for (const auto& [key, what] : findings.found)
            out << key << "\n    " << what << "\n" << findings.scripts.at(key) << "\n\n";
        for (const std::string& line : findings.unplayed)
            out << "not played: " << line << "\n";
        for (const std::string& key : findings.tried)
            out << "tried: " << key << "\n";
    }
    EXPECT_TRUE(unlisted.empty()) << "faults not in ExplorerFindings.txt:\n" << Joined(unlisted, "\n");
    EXPECT_TRUE(unnamed.empty()) << "differences the entries of ExplorerFindings.txt do not name (each entry names "
                                    "the differences it accepts):\n"
                                 << Joined(unnamed, "\n");
    EXPECT_TRUE(stale.empty()) << "entries of ExplorerFindings.txt that no longer fail (remove them):\n"
                               << Joined(stale, "\n");
    // Every entry of the section says why it stays: what its control does
    // is meant, for a reason about that control.
    const std::vector<std::string> undecided = UndecidedEntries(section);
    EXPECT_TRUE(undecided.empty()) << "entries of ExplorerFindings.txt without a decision (a line \"" << kDecided
                                   << "WHY\" under each, about its own control):\n"
                                   << Joined(undecided, "\n");
}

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

// K and N of LOOMER_EXPLORE_PART=K/N; {1, 1} when it is not set.
static std::pair<uint32_t, uint32_t> ExplorePart()
{
    const char* text = std::getenv("LOOMER_EXPLORE_PART");
    unsigned part = 1, parts = 1;
    if (text && *text && (std::sscanf(text, "%u/%u", &part, &parts) != 2 || part < 1 || part > parts))
        throw std::invalid_argument(std::string("LOOMER_EXPLORE_PART is K/N with 1 <= K <= N: ") + text);
    return {part, parts};
}

bool ExploresAPart()
{
    return ExplorePart().second > 1;
}

bool InExplorePart(const std::string& document)
{
    const auto [part, parts] = ExplorePart();
    return Hash(document) % parts == part - 1;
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

std::vector<Document> TwinDetailSample(const char* label)
{
    const rich_documents::Kind* kind = KindLabelled(label);
    if (!kind)
        return {};
    std::vector<rich_documents::Example> examples;
    for (const Document& document : ExamplesOf(*kind))
        examples.push_back({document.id, document.text});
    std::vector<std::string> dropped;
    std::vector<Document> documents;
    for (const rich_documents::RichDocument& each : rich_documents::TwinDetailDocuments(examples, dropped))
        documents.push_back({each.name, each.name.substr(0, each.name.rfind("_rich")), each.text, kind->label, {}});
    EXPECT_TRUE(dropped.empty()) << Joined(dropped, "\n");
    return documents;
}

std::vector<Document> Sample(const char* label, size_t richDocuments, bool edges, bool real, bool realEdges, bool twins)
{
    const rich_documents::Kind* kind = KindLabelled(label);
    if (!kind)
        return {};
    std::vector<Document> documents = ExamplesOf(*kind);
    const rich_documents::Generation generation = RichDocumentsOf(*kind);
    EXPECT_EQ(generation.error, "") << label;
    std::vector<const rich_documents::RichDocument*> others;
    std::map<std::string, const rich_documents::RichDocument*> chosenEdges;
    std::map<std::string, const rich_documents::RichDocument*> chosenRealEdges;
    std::vector<Document> realValues;
    for (const rich_documents::RichDocument& document : generation.documents) {
        // Every document with real values (RealValueDocuments), last; of
        // their boundaries (RealValueBoundaries) one with numbers at an
        // edge and one with texts emptied, of a fixed document (every one
        // with LOOMER_EXPLORE_ALL), where asked for.
        if (document.what.rfind("real:", 0) == 0) {
            const size_t boundary = document.what.find("; boundary: ");
            if (real && boundary == std::string::npos)
                realValues.push_back({document.name,
                                      document.name.substr(0, document.name.rfind("_rich")),
                                      document.text,
                                      kind->label,
                                      {}});
            if (real && realEdges && boundary != std::string::npos) {
                const bool number = document.what.find("; boundary: every number", boundary) == boundary;
                const rich_documents::RichDocument*& chosen = chosenRealEdges[ExploreAll() ? document.name
                                                                              : number     ? std::string("number")
                                                                                           : "text"];
                if (!chosen || Hash(document.name) < Hash(chosen->name))
                    chosen = &document;
            }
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
    if (real && twins) {
        const std::vector<Document> twinDetails = TwinDetailSample(label);
        documents.insert(documents.end(), twinDetails.begin(), twinDetails.end());
    }
    for (const auto& [what, document] : chosenRealEdges)
        documents.push_back(
            {document->name, document->name.substr(0, document->name.rfind("_rich")), document->text, kind->label, {}});
    return documents;
}

// A line under an entry: its marks, what it names.
static bool Indented(FindingsLineKind kind)
{
    return kind != FindingsLineKind::Blank && kind != FindingsLineKind::Section && kind != FindingsLineKind::Comment &&
           kind != FindingsLineKind::Entry;
}

FindingsLine ReadFindingsLine(const std::string& line)
{
    if (line.empty())
        return {FindingsLineKind::Blank, {}};
    if (line.rfind("## ", 0) == 0)
        return {FindingsLineKind::Section, line.substr(3)};
    if (line[0] == '#')
        return {FindingsLineKind::Comment, line};
    if (line[0] != ' ')
        return {FindingsLineKind::Entry, line};
    // The marks under an entry, then the differences it names.
    const std::pair<const char*, FindingsLineKind> marks[] = {
        {kDecided, FindingsLineKind::Decision}, {kUndecided, FindingsLineKind::Undecided},
        {kOnlyAll, FindingsLineKind::OnlyAll},  {kWholeExploration, FindingsLineKind::WholeExploration},
        {"    ", FindingsLineKind::Named},
    };
    for (const auto& [mark, kind] : marks) {
        const std::string text = mark;
        if (line.rfind(text, 0) == 0)
            return {kind, line.substr(text.size())};
    }
    return {FindingsLineKind::Other, line};
}

// The entries of the findings list: an entry is a line of its own, what
// changes on the indented lines below it.
std::set<std::string> ReadFindings(std::set<std::string>* onlyAll, std::map<std::string, std::set<std::string>>* named)
{
    std::ifstream in(std::string(LOOMER_SOURCE_TREE) + "/tests/host/ExplorerFindings.txt");
    std::set<std::string> keys;
    std::string entry;
    for (std::string line; std::getline(in, line);) {
        const FindingsLine read = ReadFindingsLine(line);
        switch (read.kind) {
        case FindingsLineKind::Section:
            entry.clear();
            break;
        case FindingsLineKind::Entry:
            keys.insert(line);
            entry = line;
            break;
        case FindingsLineKind::OnlyAll:
            if (onlyAll && !entry.empty())
                onlyAll->insert(entry);
            break;
        case FindingsLineKind::WholeExploration:
        case FindingsLineKind::Named:
            if (named && !entry.empty())
                (*named)[entry].insert(read.text);
            break;
        default:
            break;
        }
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
std::string MaskStamps(const std::string& what)
{
    std::string line;
    for (size_t at = 0; at < what.size();) {
        size_t end = at;
        size_t digits = 0;
        bool joined = false; // a "_" between two digits of the run
        while (end < what.size() && (std::isdigit(static_cast<unsigned char>(what[end])) || what[end] == '_')) {
            joined = joined || (what[end] == '_' && digits > 0 && end + 1 < what.size() &&
                                std::isdigit(static_cast<unsigned char>(what[end + 1])));
            digits += std::isdigit(static_cast<unsigned char>(what[end++])) ? 1 : 0;
        }
        if (digits >= 10 && joined) {
            line += "#";
            at = end;
        } else if (end > at) {
            line += what.substr(at, end - at);
            at = end;
        } else {
            line += what[at++];
        }
    }
    return line;
}

std::string FindingLine(const std::string& what)
{
    // A time stamp (the id of a button added now) written "#", so that the
    // line names the same difference in every run; the rest whole, so that
    // an entry accepts exactly what it names.
    std::string line = MaskStamps(what);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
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
    std::ostringstream findings;
    findings << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string rewritten =
        RewrittenFindings(findings.str(), section, order, found, tried, named, family, ExploreAll());
    const std::string written = path + ".new";
    std::ofstream(written, std::ios::binary) << rewritten;
    std::filesystem::rename(written, path);
    ::flock(lock, LOCK_UN);
    ::close(lock);
}

std::string RewrittenFindings(const std::string& findings, const std::string& section,
                              const std::vector<std::string>& order, const std::map<std::string, std::string>& found,
                              const std::set<std::string>* tried,
                              const std::map<std::string, std::set<std::string>>* named, const std::string& family,
                              bool all)
{
    std::string header;
    std::map<std::string, std::string> sections;
    std::vector<std::string> fileOrder;
    {
        std::istringstream in(findings);
        std::string line;
        std::string* into = &header;
        while (std::getline(in, line)) {
            const FindingsLine read = ReadFindingsLine(line);
            if (read.kind == FindingsLineKind::Section) {
                fileOrder.push_back(read.text);
                into = &sections[read.text];
                continue;
            }
            if (into != &header && read.kind == FindingsLineKind::Blank)
                continue;
            *into += line + "\n";
        }
    }
    // The entries this run tried that stand in another section of its
    // family (another shard's, before the shards were cut anew) are this
    // run's: one it found moves here with its decision, one it no longer
    // finds goes.
    std::map<std::string, std::string> decidedElsewhere;
    std::map<std::string, std::vector<std::string>> keptElsewhere;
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
            const FindingsLineKind kind = ReadFindingsLine(line).kind;
            if (!Indented(kind)) {
                entry = line;
                kept.emplace_back(entry, "");
            }
            if (kind == FindingsLineKind::OnlyAll)
                onlyAllThere[entry] = true;
            // Its decision goes with it, and in the whole exploration its
            // mark and what it names too.
            if (kind == FindingsLineKind::Decision || (all && kind == FindingsLineKind::OnlyAll))
                decidedElsewhere[entry] += line + "\n";
            else if (kind == FindingsLineKind::WholeExploration || (all && kind == FindingsLineKind::Named))
                keptElsewhere[entry].push_back(line);
            if (!kept.empty())
                kept.back().second += line + "\n";
        }
        std::string rewritten;
        for (const auto& [key, lines] : kept) {
            const bool mineNow = tried->count(key) && (found.count(key) || !onlyAllThere[key] || all);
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
    // The differences only the whole exploration finds stay with their
    // entries; the whole exploration keeps what the entries name and adds
    // the shapes they do not.
    std::map<std::string, std::vector<std::string>> kept;
    {
        std::istringstream in(mine);
        std::string line;
        std::string entry;
        std::set<std::string> onlyAll;
        while (std::getline(in, line)) {
            const FindingsLineKind kind = ReadFindingsLine(line).kind;
            if (!Indented(kind))
                entry = line;
            // The mark goes from an entry a run without LOOMER_EXPLORE_ALL
            // finds.
            else if (kind == FindingsLineKind::Decision || (kind == FindingsLineKind::OnlyAll && all))
                decided[entry] += line + "\n";
            else if (kind == FindingsLineKind::WholeExploration || (all && kind == FindingsLineKind::Named))
                kept[entry].push_back(line);
            if (kind == FindingsLineKind::OnlyAll)
                onlyAll.insert(entry);
            if (!entry.empty())
                entries[entry] += line + "\n";
        }
        for (auto each = entries.begin(); each != entries.end();) {
            const bool untried = tried && !tried->count(each->first);
            const bool kept = untried || (onlyAll.count(each->first) && !all);
            each = kept && !found.count(each->first) ? std::next(each) : entries.erase(each);
        }
    }
    mine.clear();
    for (const auto& [key, text] : found) {
        if (!decided.count(key) && decidedElsewhere.count(key))
            decided[key] = decidedElsewhere[key];
        if (kept[key].empty() && keptElsewhere.count(key))
            kept[key] = keptElsewhere[key];
        const std::string first = FindingLine(text);
        // An entry without a decision is marked, and fails the check until
        // it is decided.
        const bool hasDecision = decided[key].find(kDecided) != std::string::npos;
        entries[key] = key + "\n" + decided[key] +
                       (hasDecision ? std::string()
                                    : std::string(kUndecided) +
                                          "found by a rewrite; say why its control's behaviour is meant, or mend it\n");
        const std::vector<std::string>& before = kept[key];
        if (all && !before.empty()) {
            // What the entry names stays; a difference of a shape it does
            // not name is added as the whole exploration's.
            std::set<std::string> known;
            std::set<std::string> shapes;
            for (const std::string& line : before) {
                const std::string what = ReadFindingsLine(line).text;
                known.insert(what);
                shapes.insert(DifferenceShape(what));
                entries[key] += line + "\n";
            }
            std::vector<std::string> all{first};
            if (named && named->count(key))
                all.insert(all.end(), named->at(key).begin(), named->at(key).end());
            for (const std::string& each : all) {
                if (known.count(each) || !shapes.insert(DifferenceShape(each)).second)
                    continue;
                entries[key] += kWholeExploration + each + "\n";
            }
            continue;
        }
        entries[key] += "    " + first + "\n";
        std::set<std::string> shapes{DifferenceShape(first)};
        if (named && named->count(key)) {
            for (const std::string& each : named->at(key)) {
                if (each == first)
                    continue;
                // The whole exploration names one difference of each shape.
                if (all && !shapes.insert(DifferenceShape(each)).second)
                    continue;
                entries[key] += "    " + each + "\n";
            }
        }
        for (const std::string& line : before)
            entries[key] += line + "\n";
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
    return out.str();
}

std::string DifferenceShape(const std::string& what)
{
    // In this order: a pattern may rely on what an earlier one left.
    static const std::vector<std::pair<std::regex, std::string>> steps = [] {
        std::vector<std::pair<std::regex, std::string>> list;
        const auto add = [&list](const char* pattern, const char* by) { list.emplace_back(std::regex(pattern), by); };
        add(R"(^\s*\S+\.xml: )", "");          // the document
        add(R"( \(and .*\)$)", "");            // the other documents it shows on
        add(R"("(?:[^"\\]|\\.)*")", "Q");      // values
        add(R"(\[[A-Za-z]+=[^\]]*\])", "[K]"); // the key that picks an object out
        add(R"(\b(entry|row|cell|line|column) [0-9]+( [0-9]+)*)", "$1 N");
        add(R"(entry N [^:,]*)", "entry N"); // an entry's label
        add(R"(\.\.\. [0-9]+ more)", "... more");
        add(R"([0-9]+)", "N");
        add(R"(\S+\.xml)", "D");
        return list;
    }();
    std::string shape = what;
    for (const auto& [pattern, by] : steps)
        shape = std::regex_replace(shape, pattern, by);
    return shape;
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

namespace {

// The consequences on other objects that controls have by design: the
// control, a pattern of the differences it may make beside its own, and
// why they are its own. A pattern names the object whole from the root and
// the members the consequence writes, no more: the list's operator set is
// the source's own ov:Operators, not a detail table's (ov:Detail/ov:Operators,
// ov:ChildTable/ov:Operators) nor the detail operators, which other controls
// edit; a forbidden page takes its own operator, not the rights or the
// custom operators beside it. "{fields}" in a pattern stands for the fields
// the change moves between, the entry the box showed and the one chosen
// (ConsequenceOf), by their names in the document.
struct Consequence {
    const char* control;
    const char* difference; // a regular expression, searched in the difference
    const char* reason;
};

const Consequence kConsequences[] = {
    {"module | 2044 > row 2179 btnAction > tab 2169:2196 0 | 2169:2059:2009",
     " ov:Orvex/ov:Module/ov:Source/ov:[A-Za-z]+/ov:Operators[/ ]",
     "the list's operators switched on or off: its operator set is written anew (the standard operators with their "
     "defaults) or as the empty set"},
    {"module | 2044 > row 2179 btnAction > tab 2169:2196 0 | 2169:2059:2009",
     R"(/ov:Item\[Style=List\]/ov:PageData/ov:NormalStatListData/@(OperatorPosition|ShowMultiDelete) ")",
     "a list without operations shows no operation column and no multiple delete"},
    {"module | 2044 > row 2179 btnAction > tab 2169:2196 0 | 2169:2059:2011",
     " ov:Orvex/ov:Module/ov:Source/ov:[A-Za-z]+/ov:Operators/ov:StandardOperators/ov:DeleteOperator[/ ]",
     "the delete operation switched off takes the delete operator, with its question, out of the operator set"},
    {"module | 2044 > row 2179 btnAction > tab 2169:2196 0 > click 2169:2059:2213 > 2094 | 2009",
     " ov:Orvex/ov:Module/ov:Source/ov:[A-Za-z]+/ov:Operators/ov:StandardOperators/ov:Right[/ ]",
     "row rights switched off are written as the operator set's empty right"},
    {"module | 2044 > click 5007 > 2168 | 2015",
     " ov:Orvex/ov:Module/ov:Source/ov:[A-Za-z]+/ov:Operators/(ov:StandardOperators/ov:DeleteOperator[/ ]|"
     "ov:SimpleListOperators/@Operators )",
     "the delete page forbidden takes the delete operator (or the simple set's delete token) out of the list's "
     "operators"},
    {"module | 2044 > click 5007 > 2168 | 2015",
     R"(/ov:Item\[Style=List\]/ov:PageData/ov:Normal(Stat)?ListData/@ShowMultiDelete ")",
     "the delete forbidden takes the list's multiple delete with it, and allowed again gives it back"},
    {"module | 2044 > row 2179 btnMobiPage > tab 7170:2196 0 | 7170:2135:2198", "PageMaker/ov:RowDisplay[ /]",
     "the mobile list's row layout is written into the list page and, as the page maker's own row template, beside "
     "it: one value in two places"},
    {"metadata | 2000 > click 2296 > 2087 > click 2007 > 2093 | 2000",
     R"( ov:Orvex/ov:Table/ov:Field\[FieldName=({fields})\]/ov:ListDetail/@Search ")",
     "the field a query condition is added on: the condition moves from the field the box showed to the one chosen, "
     "which becomes searched"},
};

// A text as a regular expression matches it.
std::string Escaped(const std::string& text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// The names of the table's fields whose caption (in any language) is one of
// `captions`, as a regular expression's alternatives; one that matches no
// name where none is.
std::string FieldsCaptioned(const std::string& document, const std::vector<std::wstring>& captions)
{
    pugi::xml_document read;
    std::string fields;
    if (read.load_buffer(document.data(), document.size())) {
        for (const pugi::xpath_node& field : read.select_nodes("/ov:Orvex/ov:Table/ov:Field")) {
            bool captioned = false;
            for (const pugi::xml_node& text : field.node().child("ov:DisplayName").children()) {
                const std::wstring caption = Utf8ToWideText(text.child_value());
                captioned = captioned || std::find(captions.begin(), captions.end(), caption) != captions.end();
            }
            const std::string name = field.node().child_value("ov:FieldName");
            if (captioned && !name.empty())
                fields += (fields.empty() ? "" : "|") + Escaped(name);
        }
    }
    return fields.empty() ? "(?!)" : fields;
}

} // namespace

ConsequenceOf ConsequenceOf::Of(const std::string& document, const platform::testing::ExploredControl& control,
                                const std::string& change)
{
    ConsequenceOf of;
    of.document = document;
    if (control.current >= 0 && static_cast<size_t>(control.current) < control.entries.size())
        of.entries.push_back(control.entries[static_cast<size_t>(control.current)]);
    // "select NAME N": the entry chosen.
    int chosen = -1;
    if (change.rfind("select ", 0) == 0 && std::sscanf(change.c_str() + change.rfind(' '), " %d", &chosen) == 1 &&
        chosen >= 0 && static_cast<size_t>(chosen) < control.entries.size())
        of.entries.push_back(control.entries[static_cast<size_t>(chosen)]);
    return of;
}

bool MeantConsequence(const std::string& control, const std::string& difference, const ConsequenceOf& of)
{
    for (const Consequence& each : kConsequences) {
        if (control != each.control)
            continue;
        std::string pattern = each.difference;
        const size_t fields = pattern.find("{fields}");
        if (fields != std::string::npos)
            pattern.replace(fields, 8, FieldsCaptioned(of.document, of.entries));
        if (std::regex_search(difference, std::regex(pattern)))
            return true;
    }
    return false;
}

bool HasMeantConsequence(const std::string& control)
{
    return std::any_of(std::begin(kConsequences), std::end(kConsequences),
                       [&](const Consequence& each) { return control == each.control; });
}

void PrintShardSummary(const std::string& name, const std::string& played, const Findings& findings,
                       std::chrono::steady_clock::time_point began, std::chrono::steady_clock::time_point walked)
{
    std::cout << name << ": " << played << "; " << findings.found.size() << " findings, " << findings.unplayed.size()
              << " not played; walks " << std::chrono::duration<double>(walked - began).count() << " s, runs "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - walked).count() << " s\n";
}

} // namespace explorer_shared

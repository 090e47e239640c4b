// Runs saving one document at the same moment, each in a process of its
// own as design runs are: of the runs that read the same bytes one saves
// and every other is refused, the file left as the saving run wrote it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/HostCallbacks.h"
#include "tests/host/DesignerRuns.h"
#include "tests/host/RunsAtOnce.h"

namespace {

// The save callback of a run without a script writes at once; a scripted
// run holds its save and writes it once the script has passed. Either way
// the file is compared with what the run read and written in one step.
TEST(HostSaveRace, OfRunsThatReadTheSameBytesOneSaves)
{
    const std::string folder = std::filesystem::temp_directory_path() / "host-save-race";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/qvd_customers.xml";
    // A link to the document: its target's folder is locked, wherever the
    // run reached it from.
    const std::string link = folder + "/link.xml";
    std::filesystem::create_symlink("qvd_customers.xml", link);
    const std::string read = "<ov:Orvex>read</ov:Orvex>\n";

    constexpr int kSaved = 0, kRefused = 1, kOther = 2;
    constexpr int kRuns = 8;
    constexpr int kRounds = 6;
    for (const bool held : {false, true}) {
        for (int round = 0; round < kRounds; ++round) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << read;
            const std::vector<int> answers = ActAtOnce(kRuns, [&](int run) {
                host::HostSession session{host::Repository(folder)};
                session.documentPath = run % 2 ? link : path;
                host::RememberDocument(session, read);
                session.holdSaves = held;
                CString error;
                const std::string text = "<ov:Orvex>run " + std::to_string(run) + "</ov:Orvex>";
                std::string refusal;
                if (host::SavePlain(nullptr, &session, nullptr, text, error) != 1) {
                    refusal = error.ToUtf8();
                } else if (held) {
                    host::FileError reason;
                    if (!host::SaveDocument(session, session.heldText, reason))
                        refusal = reason.chinese;
                }
                if (refusal.empty())
                    return kSaved;
                return refusal.find("在读取之后被别人修改了，保存会撤销那些修改。") != std::string::npos ? kRefused
                                                                                                         : kOther;
            });
            const auto saves = std::count(answers.begin(), answers.end(), kSaved);
            ASSERT_EQ(1, saves) << (held ? "held saves" : "saves") << ", round " << round;
            EXPECT_EQ(kRuns - 1, std::count(answers.begin(), answers.end(), kRefused));
            const auto saver = std::find(answers.begin(), answers.end(), kSaved) - answers.begin();
            EXPECT_EQ("<ov:Orvex>run " + std::to_string(saver) + "</ov:Orvex>", designer_runs::ReadAll(path));
            EXPECT_TRUE(std::filesystem::is_symlink(link));
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace

// A display group may hold an automatic display (with its style) beside its
// kind. A kind the user chooses replaces the automatic display, whichever way
// the save writes the display (its own kind, wrapped in a link display for a
// decoration, moved into a list reference); a display whose kind the user
// left keeps it as stored, its style too. So a decoration added and taken
// off again in a later run saves what the kind alone saves.

#include <gtest/gtest.h>

#include <functional>

#include "MetadataFixture.h"

using namespace metadata_testing;
using DevicesForm::CDispay;

namespace {

const std::string kLinkedStatic = "<ov:StaticDisplay EscapeString=\"true\">shown</ov:StaticDisplay>"
                                  "<ov:LinkDisplay><ov:StaticDisplay EscapeString=\"true\">shown</ov:StaticDisplay>"
                                  "<ov:HrefDisplay Base=\"b\" Target=\"t\">/orders</ov:HrefDisplay></ov:LinkDisplay>";

struct DecorationCase {
    const char* what;
    std::string list; // the stored list display
    // What the user chose first, left as it is through both runs.
    std::function<void(CDispay&)> choice;
    // A decoration added in the first run and taken off in the second.
    std::function<void(CDispay&, bool on)> decoration;
    bool autoKept; // the automatic display is in every save
};

void Underline(CDispay& display, bool on)
{
    display.Underline = on;
}

void Suffix(CDispay& display, bool on)
{
    display.HintPosition = on ? 1 : -1;
    display.Seperator = on ? L"-" : L"";
}

std::vector<DecorationCase> DecorationCases()
{
    auto normal = [](CDispay& display) { display.DisplayType = 2; };
    auto normalAsADetailLink = [](CDispay& display) {
        display.DisplayType = 2;
        display.LinkKind = 1;
    };
    auto none = [](CDispay&) {};
    return {
        {"a kind chosen, underlined", "<ov:StaticDisplay/><ov:AutoDisplay Style=\"Edit\"/>", normal, Underline, false},
        {"a kind chosen for an automatic display, underlined", "<ov:AutoDisplay Style=\"Detail\"/>", normal, Underline,
         false},
        {"a kind chosen as a detail link, underlined", kLinkedStatic + "<ov:AutoDisplay Style=\"Edit\"/>",
         normalAsADetailLink, Underline, false},
        {"a kind chosen as a detail link, with a suffix", kLinkedStatic + "<ov:AutoDisplay Style=\"Edit\"/>",
         normalAsADetailLink, Suffix, false},
        {"the kind as stored, underlined", "<ov:StaticDisplay/><ov:AutoDisplay Style=\"Edit\"/>", none, Underline,
         true},
        {"the kind as stored as a detail link, underlined", kLinkedStatic + "<ov:AutoDisplay Style=\"Edit\"/>",
         [](CDispay& display) { display.LinkKind = 1; }, Underline, true},
    };
}

std::string Displays(const std::string& list)
{
    return Document(Field("DataType=\"string\"",
                          Control() + "<ov:ListDetail><ov:ListDisplay>" + list + "</ov:ListDisplay></ov:ListDetail>"));
}

// The save of a run of `text` that edits the list display.
std::string SavedAfter(const std::string& text, const std::function<void(CDispay&)>& edit)
{
    MetadataDocument run;
    EXPECT_TRUE(run.Open(text)) << text;
    edit(*run.FieldAt(0).ListDisplay);
    return run.document.Save();
}

// Whether the saved list display holds an automatic display.
bool HoldsAutomaticDisplay(const std::string& saved)
{
    const size_t list = saved.find("<ov:ListDisplay>");
    const size_t end = saved.find("</ov:ListDisplay>");
    return list != std::string::npos && end != std::string::npos &&
           saved.substr(list, end - list).find("<ov:AutoDisplay") != std::string::npos;
}

} // namespace

TEST(AutomaticDisplayKept, ADecorationTakenOffInALaterRunSavesWhatTheKindAloneSaves)
{
    for (const DecorationCase& c : DecorationCases()) {
        SCOPED_TRACE(c.what);
        const std::string text = Displays(c.list);
        const std::string chosen = SavedAfter(text, c.choice);
        const std::string decorated = SavedAfter(text, [&](CDispay& display) {
            c.choice(display);
            c.decoration(display, true);
        });
        EXPECT_EQ(HoldsAutomaticDisplay(chosen), c.autoKept) << chosen;
        EXPECT_EQ(HoldsAutomaticDisplay(decorated), c.autoKept) << decorated;
        const std::string takenOff = SavedAfter(decorated, [&](CDispay& display) { c.decoration(display, false); });
        EXPECT_EQ(takenOff, chosen);
    }
}

TEST(AutomaticDisplayKept, AStoredStyleStaysWhileTheDisplayIsAutomatic)
{
    // Decorated, the automatic display is written as the plain value inside
    // the link display; its stored style stays beside it.
    const std::string saved = SavedAfter(Displays("<ov:AutoDisplay Style=\"Detail\"/>"), [](CDispay& display) {
        display.Bold = true;
        display.Color = L"#FF0000";
    });
    EXPECT_NE(saved.find("<ov:AutoDisplay Style=\"Detail\">"), std::string::npos) << saved;
    // A link taken off a kind the user changed drops it as the kind alone does.
    const std::string text = Displays(kLinkedStatic + "<ov:AutoDisplay Style=\"Edit\"/>");
    for (const int linkKind : {0, 1, 2}) {
        SCOPED_TRACE(linkKind);
        const std::string changed = SavedAfter(text, [linkKind](CDispay& display) {
            display.DisplayType = 2;
            display.LinkKind = linkKind;
        });
        EXPECT_FALSE(HoldsAutomaticDisplay(changed)) << changed;
    }
}

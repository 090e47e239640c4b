#pragma once
// While one lives, no window of the process paints: the requests to
// repaint, the paint events and the pixel work behind them are dropped,
// while showing, exposing, layout, focus and input go on as always. A test
// that reads what dialogs hold and never looks at a pixel (the explorer)
// turns it on for its scope and spends its time on the dialogs' logic:
//
//   platform::testing::PaintingOff noPaint;
//   ... open, drive and read dialogs ...
//
// A window rendered on purpose inside the scope (a screenshot) comes out
// blank; once the last one ends, every window paints again, so screenshot
// tests in the same process are not touched. They nest.

namespace platform::testing {

class PaintingOff {
public:
    PaintingOff();
    ~PaintingOff();
    PaintingOff(const PaintingOff&) = delete;
    PaintingOff& operator=(const PaintingOff&) = delete;

    // Whether one is alive now.
    static bool Active();
};

} // namespace platform::testing

#pragma once

namespace window {

class JigsawWindow;

// The Scale menu (Normal and Fit Screen) and the Status menu's Show item.
// Both only set state and check marks, then hand over to the window's layout,
// board repaint and progress line.
class ScaleAndStatusMenus {
public:
    explicit ScaleAndStatusMenus(JigsawWindow& window);

    // Either Scale item switches to the other scale: leaving Normal keeps the
    // window's place, entering it puts the window back there; Fit Screen puts the
    // window in the screen's top-left corner. The index is not needed.
    void mnuWhichScale_Click(int index);

    // Flips the Show mark and renews the progress line.
    void mnuReportProgress_Click();

private:
    JigsawWindow& w_;
};

}  // namespace window

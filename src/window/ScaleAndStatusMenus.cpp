#include "window/ScaleAndStatusMenus.h"

#include "window/JigsawWindow.h"

namespace window {

ScaleAndStatusMenus::ScaleAndStatusMenus(JigsawWindow& window) : w_(window) {}

void ScaleAndStatusMenus::mnuWhichScale_Click(int /*index*/) {
    auto& normal = *w_.mnuWhichScale[1];
    auto& fitScreen = *w_.mnuWhichScale[2];
    if (normal.Checked()) {
        w_.S.SavedLeft = w_.Left();
        w_.S.SavedTop = w_.Top();
    }
    // Both marks flip on every choice, so they stay opposite and either item
    // switches the scale.
    normal.SetChecked(!normal.Checked());
    fitScreen.SetChecked(!fitScreen.Checked());
    if (normal.Checked()) {
        w_.S.NormalScale = true;
        w_.Move(w_.S.SavedLeft, w_.S.SavedTop);
    } else {
        w_.S.NormalScale = false;
        w_.Move(0, 0);
    }
    w_.LayoutWindow();
    // A solved board is shown whole again; otherwise every piece is repainted in
    // its own cell at the new size.
    if (w_.S.OutOfPlace != 0)
        w_.RedrawBoard();
    else
        w_.ShowSolvedPicture();
}

void ScaleAndStatusMenus::mnuReportProgress_Click() {
    w_.mnuReportProgress->SetChecked(!w_.mnuReportProgress->Checked());
    w_.ReportProgress();
}

}  // namespace window

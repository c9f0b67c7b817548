#include "support/MenuTitles.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace driver {

QStringList HiddenMenuTitles(const QMenuBar& bar) {
    QStringList hidden;
    for (QAction* title : bar.actions())
        if (!bar.rect().contains(bar.actionGeometry(title))) hidden << title->text();
    // The overflow button is the bar's own tool button; it holds what did not fit.
    for (const auto* button : bar.findChildren<QToolButton*>())
        if (!button->isHidden() && button->menu())
            for (QAction* title : button->menu()->actions())
                if (!hidden.contains(title->text())) hidden << title->text();
    return hidden;
}

}  // namespace driver

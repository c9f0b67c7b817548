#pragma once

#include <QStringList>

class QMenuBar;

namespace driver {

// The menu titles a player cannot see on the bar: those not lying wholly inside
// it, and those folded into the bar's overflow button when that is shown.
// Empty when every title shows.
QStringList HiddenMenuTitles(const QMenuBar& bar);

}  // namespace driver

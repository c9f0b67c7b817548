#pragma once

#include <QPointF>
#include <Qt>

namespace platform {

// Mouse buttons as the game counts them: 1 left, 2 right, 4 middle.
int ButtonCode(Qt::MouseButton button);
int ButtonsCode(Qt::MouseButtons buttons);
// Keys held: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftCode(Qt::KeyboardModifiers modifiers);
// A widget position in twips from the inner corner of a bordered control.
QPointF InnerTwips(const QPointF& widgetPixels, int borderPixels);

}  // namespace platform

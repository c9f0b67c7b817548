/*
 * Turns Qt's button and modifier flags into small bit codes, and widget pixels into twips.
 */
#include "platform/Mouse.h"

#include "platform/Twips.h"

namespace platform {

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

// Buttons held together combine: left and middle give 1 | 4 = 5.
int ButtonsCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// With a border of 2, pixel 2 maps to 0 and pixel 0 comes out negative.
QPointF InnerTwips(const QPointF& widgetPixels, int borderPixels) {
    return (widgetPixels - QPointF(borderPixels, borderPixels)) * TwipsPerPixel;
}

}  // namespace platform

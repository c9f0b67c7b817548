#include "platform/StatusBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "platform/Twips.h"

namespace platform {
namespace {
constexpr int Gap = 2;  // pixels between panels and around them
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    QFont font("Arial");
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void StatusBar::AddPanel(const QString& text, float widthTwips) {
    panels_.push_back(Panel{text, widthTwips});
    update();
}

void StatusBar::SetPanelText(int index, const QString& text) {
    Panel& panel = panels_.at(static_cast<std::size_t>(index));
    // The same text again (every new deal says it) costs no repaint.
    if (panel.Text == text) return;
    panel.Text = text;
    update();
}

QRect StatusBar::PanelRect(int index) const {
    // The panels after the first keep their design widths at the right; the
    // first stretches over the rest of the bar. In a right-to-left language the
    // bar is mirrored: the first panel on the right, the others at the left.
    int right = width() - Gap;
    for (int i = PanelCount() - 1; i >= 0; --i) {
        const int w = i == 0 ? right - Gap
                             : static_cast<int>(std::lround(TwipsToPixels(panels_[static_cast<std::size_t>(i)].Width)));
        const QRect r(right - w, Gap, w, height() - 2 * Gap);
        if (i == index) return QStyle::visualRect(layoutDirection(), rect(), r);
        right -= w + Gap;
    }
    return {};
}

int StatusBar::PanelIndexAt(const QPoint& pixels) const {
    for (int i = 0; i < PanelCount(); ++i)
        if (PanelRect(i).contains(pixels)) return i;
    return -1;
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        // A thin sunken inset around each panel.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   panels_[static_cast<std::size_t>(i)].Text);
    }
}

void StatusBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int index = PanelIndexAt(e->position().toPoint());
    if (index >= 0) emit PanelClicked(index);
}

}  // namespace platform

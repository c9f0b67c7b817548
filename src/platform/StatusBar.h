#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

// A status bar of panels along the top of the window. Each panel shows a text;
// a click on a panel is reported with the panel's index (from 0, in the order
// they were added).
class StatusBar : public QWidget {
    Q_OBJECT
public:
    struct Panel {
        QString Text;
        float Width = 0;  // design width in twips; the first panel takes what is left
    };

    explicit StatusBar(QWidget* parent);

    bool Visible() const { return !isHidden(); }
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    const Panel& PanelAt(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
    void AddPanel(const QString& text, float widthTwips);
    void SetPanelText(int index, const QString& text);

    // The index of the panel under a point of the bar, -1 where there is none.
    int PanelIndexAt(const QPoint& pixels) const;
    QRect PanelRect(int index) const;

signals:
    void PanelClicked(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    std::vector<Panel> panels_;
};

}  // namespace platform

#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

// A status bar of panels along the top of the window. Each panel shows a text;
// a click on a panel is reported with the panel's number.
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
    // Panels are numbered from 1.
    const Panel& Panels(int number) const { return panels_.at(number - 1); }
    void AddPanel(const QString& text, float widthTwips);
    void SetPanelText(int number, const QString& text);

    // The panel under a point of the bar, 0 where there is none.
    int PanelAt(const QPoint& pixels) const;
    QRect PanelRect(int number) const;

signals:
    void PanelClick(int panel);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    std::vector<Panel> panels_;
};

}  // namespace platform

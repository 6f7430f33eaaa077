#pragma once

#include <QWidget>

class QToolButton;

namespace oskelin {

// A pair of arrows, up above down, that report each click separately; the window decides what
// a click does to the box beside it.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

signals:
    void UpClicked();
    void DownClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace oskelin {

// A pair of arrows, up above down, that report each click separately; the window decides what
// a click does to the box beside it. The pair takes the focus from the keyboard (Tab), shows it
// with a focus frame, and then steps with the Up and Down keys as its arrows do. A click on an
// arrow leaves the focus where it was, so the user can click and go on typing in the box.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    // Lets the arrows step a number box: up adds 1 while the number is below the limit, down
    // subtracts 1 while it is above 0; text that holds no number is left alone.
    void Steps(QLineEdit* box, double upperLimit);

    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

signals:
    void UpClicked();
    void DownClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceArrows();

    QToolButton* up_;
    QToolButton* down_;
};

// One step of a number box, as the arrows beside it make it.
void StepBoxUp(QLineEdit* box, double upperLimit);
void StepBoxDown(QLineEdit* box);

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spin_button.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "ui/number_text.h"

namespace oskelin {

// Turns arrow clicks and the Up and Down keys into the same two signals, which Steps can wire to a
// number box. StepUp and StepDown work out the new text, and the box stays untouched when they
// give nothing. Focus changes move the arrows and repaint, so that the frame has room.
SpinButton::SpinButton(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::UpClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::DownClicked);
}

void SpinButton::Steps(QLineEdit* box, double upperLimit) {
    // The box is the connection's context, so destroying the box ends the connection. Each call
    // adds connections: a second call for the same box makes one click step it twice.
    connect(this, &SpinButton::UpClicked, box, [box, upperLimit] { StepBoxUp(box, upperLimit); });
    connect(this, &SpinButton::DownClicked, box, [box] { StepBoxDown(box); });
}

void StepBoxUp(QLineEdit* box, double upperLimit) {
    // The limit is tested before the step: with a limit of 10, 9.5 becomes 10.5, while 10 stays.
    if (const std::optional<QString> text = StepUp(box->text(), upperLimit)) {
        box->setText(*text);
    }
}

void StepBoxDown(QLineEdit* box) {
    if (const std::optional<QString> text = StepDown(box->text())) {
        box->setText(*text);
    }
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceArrows();
}

void SpinButton::PlaceArrows() {
    // With the focus, the arrows stand back from the edge to leave room for the focus frame.
    const int margin = hasFocus() ? 2 : 0;
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    const int half = area.height() / 2;
    up_->setGeometry(area.left(), area.top(), area.width(), half);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(area.left(), area.top() + half, area.width(), area.height() - half);
}

void SpinButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    // A frame in the highlight colour, two pixels wide, around the arrows: plain to see on the
    // grey windows, where a style's thin focus frame fades.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The pen is centred on its path, so a path one pixel in covers the outer two, the margin
    // PlaceArrows leaves.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    // Arrow keys on the keypad carry KeypadModifier, so it is masked out before the test.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Up) {
        emit UpClicked();
    } else if (plain && event->key() == Qt::Key_Down) {
        emit DownClicked();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    PlaceArrows();
    update();
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    PlaceArrows();
    update();
}

}  // namespace oskelin

#include "ui/spin_button.h"

#include <QLineEdit>
#include <QToolButton>

#include "ui/number_text.h"

namespace oskelin {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::UpClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::DownClicked);
}

void SpinButton::Steps(QLineEdit* box, double upperLimit) {
    connect(this, &SpinButton::UpClicked, box, [box, upperLimit] { StepBoxUp(box, upperLimit); });
    connect(this, &SpinButton::DownClicked, box, [box] { StepBoxDown(box); });
}

void StepBoxUp(QLineEdit* box, double upperLimit) {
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
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace oskelin

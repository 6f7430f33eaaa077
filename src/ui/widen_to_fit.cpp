// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widen_to_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>

namespace oskelin {

namespace {

// The room a button leaves for its text: the style's contents rectangle for its kind.
int ButtonTextRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    }
    return button->style()->subElementRect(element, &option, button).width();
}

// How many pixels the control's text lacks, and which way it keeps to.
struct Shortfall {
    int Pixels = 0;
    Qt::Alignment Align = Qt::AlignLeft;
};

Shortfall ShortfallOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText || label->text().isEmpty()) {
            return {};
        }
        const int margin = label->margin();
        const int room = label->contentsRect().width() - 2 * margin;
        return {label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() - room, label->alignment()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button == nullptr || button->text().isEmpty() ||
        !(qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
          qobject_cast<const QRadioButton*>(button))) {
        return {};
    }
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    // A push button centres its caption; a check box and a radio button keep theirs beside the box.
    const Qt::Alignment align = qobject_cast<const QPushButton*>(button) ? Qt::AlignHCenter : Qt::AlignLeft;
    return {needed - ButtonTextRoom(button), align};
}

// Whether a control placed at `place` would cover a sibling it does not cover at its own place.
bool CoversAnother(const QWidget* control, const QRect& place) {
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr) {
        return false;
    }
    // A parent given its size (a window, a placed panel) must hold the control whole; a page
    // that a layout has yet to size says nothing yet.
    if (parent->testAttribute(Qt::WA_Resized) && !parent->rect().contains(place)) {
        return true;
    }
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == control || sibling->isWindow() || sibling->isHidden()) {
            continue;
        }
        if (sibling->geometry().intersects(place) && !sibling->geometry().intersects(control->geometry())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool WidenToFit(QWidget* control) {
    const Shortfall lacking = ShortfallOf(control);
    if (lacking.Pixels <= 0) {
        return false;
    }
    const QRect place = control->geometry();
    const QRect right = place.adjusted(0, 0, lacking.Pixels, 0);
    const QRect left = place.adjusted(-lacking.Pixels, 0, 0, 0);
    const QRect both = place.adjusted(-lacking.Pixels / 2, 0, lacking.Pixels - lacking.Pixels / 2, 0);
    // The way the text keeps to first; then the others, where the first would cover a neighbour.
    std::array<QRect, 3> ways = {right, left, both};
    if (lacking.Align & Qt::AlignRight) {
        ways = {left, right, both};
    } else if (lacking.Align & Qt::AlignHCenter) {
        ways = {both, right, left};
    }
    const auto free =
        std::find_if(ways.begin(), ways.end(), [control](const QRect& way) { return !CoversAnother(control, way); });
    control->setGeometry(free != ways.end() ? *free : ways.front());
    return true;
}

void WidenCaptionsToFit(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // A status bar fits its panels' texts itself, within the bar's width.
        if (qobject_cast<QStatusBar*>(label->parentWidget()) == nullptr) {
            WidenToFit(label);
        }
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        WidenToFit(button);
    }
}

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks that hold for every window, as a keyboard or screen-reader user meets it: where the
// Tab key takes the focus, what assistive technology reads as each control's name, and whether
// each caption and box shows its text whole.

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include "ui/status_panels.h"

namespace oskelin::testing {

// The objectName a user would say has the focus: a control inside a named one (the edit field
// of a combo box) counts as the named one.
inline QString NamedOwner(const QWidget* widget) {
    while (widget != nullptr && widget->objectName().isEmpty()) {
        widget = widget->parentWidget();
    }
    return widget != nullptr ? widget->objectName() : QString();
}

// The controls the focus visits when Tab is pressed `presses` times from `start`, by name.
inline QStringList TabOrderFrom(QWidget* start, int presses) {
    start->setFocus(Qt::TabFocusReason);
    QWidget* window = start->window();
    QStringList names{NamedOwner(window->focusWidget())};
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        names << NamedOwner(window->focusWidget());
    }
    return names;
}

// Every control of the window that the Tab key can reach (on any page), mapped to what
// assistive technology reads as its name. A control that hands its focus to another is left
// to that one.
inline QList<QPair<QString, QString>> FocusableControlNames(QWidget* window) {
    QAccessible::setActive(true);
    QList<QPair<QString, QString>> names;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr || widget->window() != window) {
            continue;
        }
        if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) {
            continue;  // a combo box's edit field: the combo box speaks for it
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        names.append({NamedOwner(widget), face != nullptr ? face->text(QAccessible::Name) : QString()});
    }
    return names;
}

// The text of the label that assistive technology reads beside a control (its buddy label).
inline QString LabelOf(QWidget* control) {
    QAccessible::setActive(true);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face == nullptr) {
        return {};
    }
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// Every focusable object assistive technology reaches in the window (on any page), children of
// controls included, such as the edit field inside a list box, as "name of its control: role".
// Objects of other windows (a list box's drop-down) are left to those windows.
inline QStringList UnnamedAccessibleObjects(QWidget* window) {
    QAccessible::setActive(true);
    QStringList unnamed;
    const auto visit = [&unnamed, window](QAccessibleInterface* face, const QWidget* owner, auto& self) -> void {
        if (face == nullptr) {
            return;
        }
        if (const auto* widget = qobject_cast<const QWidget*>(face->object())) {
            if (widget->window() != window) {
                return;
            }
            owner = widget;
        }
        if (face->state().focusable && face->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QStringLiteral("%1: role %2").arg(NamedOwner(owner)).arg(static_cast<int>(face->role()));
        }
        for (int i = 0; i < face->childCount(); ++i) {
            self(face->child(i), owner, self);
        }
    };
    visit(QAccessible::queryAccessibleInterface(window), window, visit);
    return unnamed;
}

// The controls among them that assistive technology reads without a name, and every other
// focusable object it reaches without one.
inline QStringList UnnamedControls(QWidget* window) {
    QStringList unnamed;
    for (const auto& [control, name] : FocusableControlNames(window)) {
        if (name.trimmed().isEmpty()) {
            unnamed << control;
        }
    }
    return unnamed + UnnamedAccessibleObjects(window);
}

namespace detail {

// The room a line edit leaves for its text: the style's contents rectangle, less the text
// margins and the two pixels a line edit keeps clear on either side.
inline int LineEditTextWidth(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

inline int ButtonTextWidth(const QAbstractButton* button) {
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

}  // namespace detail

// Every caption and box of the window whose text does not fit its control at the control's own
// font, as "name: text". Line edits are measured with the text they hold now; a combo box with
// each of its list entries; a status bar's panels with the whole texts the window gave them.
inline QStringList CutOffTexts(QWidget* window) {
    QStringList cut;
    const auto check = [&cut](const QWidget* widget, const QString& text, int room, int height) {
        const QFontMetrics metrics = widget->fontMetrics();
        const QSize needed = metrics.size(0, text);
        if (!text.isEmpty() && (needed.width() > room || metrics.height() > height)) {
            cut << QStringLiteral("%1: %2 (needs %3x%4, has %5x%6)")
                       .arg(NamedOwner(widget), text)
                       .arg(needed.width())
                       .arg(metrics.height())
                       .arg(room)
                       .arg(height);
        }
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText) {
            continue;
        }
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        check(label, label->text(), room.width(), room.height());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
            qobject_cast<const QRadioButton*>(button)) {
            check(button, QString(button->text()).remove(QLatin1Char('&')), detail::ButtonTextWidth(button),
                  button->height());
        }
    }
    for (const StatusPanels* bar : window->findChildren<StatusPanels*>()) {
        for (const StatusPanelPlace& place : kStatusPanelPlaces) {
            if (!bar->Holds(place.Panel)) {
                continue;
            }
            const auto* label = bar->findChild<QLabel*>(StatusPanelName(place.Panel));
            // A panel that shows its text cut short (in the middle) cuts it off as surely.
            if (label->text() != bar->Text(place.Panel)) {
                cut << QStringLiteral("%1: %2 (shows %3)")
                           .arg(label->objectName(), bar->Text(place.Panel), label->text());
            }
        }
    }
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        const int room = detail::LineEditTextWidth(edit);
        if (const auto* combo = qobject_cast<const QComboBox*>(edit->parentWidget())) {
            for (int i = 0; i < combo->count(); ++i) {
                check(edit, combo->itemText(i), room, edit->height());
            }
        } else {
            check(edit, edit->text(), room, edit->height());
        }
    }
    return cut;
}

// The lines of a tree of three columns, depth first, as "level:first|second|third" with the two
// value columns left out where both are empty: what a report window's tree shows.
inline QStringList ReportTreeLines(const QTreeWidget& tree) {
    QStringList lines;
    const auto visit = [&lines](QTreeWidgetItem* item, int level, auto& self) -> void {
        QStringList columns{item->text(0)};
        if (!item->text(1).isEmpty() || !item->text(2).isEmpty()) {
            columns << item->text(1) << item->text(2);
        }
        lines << QString::number(level) + QLatin1Char(':') + columns.join(QLatin1Char('|'));
        for (int i = 0; i < item->childCount(); ++i) {
            self(item->child(i), level + 1, self);
        }
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        visit(tree.topLevelItem(i), 1, visit);
    }
    return lines;
}

}  // namespace oskelin::testing

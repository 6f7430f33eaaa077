// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/choice_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace oskelin {

namespace {

// A line edit handed to a list box gets a completer of the box's own unless it has one already,
// and making one costs more than the rest of the box. The edit field holds this one while it is
// handed over and then lets go of it, so that no completer is made for nothing.
QCompleter* LentCompleter() {
    static QPointer<QCompleter> completer;
    if (completer.isNull()) {
        completer = new QCompleter(QCoreApplication::instance());
    }
    return completer;
}

}  // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // Editable through its own edit field rather than setEditable, which would also build the
    // drop-down list's window up front; Qt builds it when the list first opens.
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    field->setCompleter(LentCompleter());
    setLineEdit(field);
    field->setCompleter(nullptr);  // typing is free: nothing is completed behind the user's back
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    // A list box takes the focus on a wheel turn by default, and then steps its entry at once.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] { chosen_ = true; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosen_ = true; });
}

void ChoiceBox::SetEntries(const std::vector<std::string>& names) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) {
        texts.append(QString::fromStdString(name));
    }
    clear();
    // All at once: entry by entry, the list and the box would redo their state for each one.
    insertItems(0, texts);
    ShowText(QString(), false);
    // A window fills its lists once its boxes are named and labelled, also on pages not in front.
    NameEditField();
}

void ChoiceBox::ShowText(const QString& text, bool chosen) {
    const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(chosen ? entry : -1);
    setEditText(text);
    chosen_ = chosen;
}

int ChoiceBox::ChosenIndex() const {
    if (!chosen_) {
        return -1;
    }
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool ChoiceBox::event(QEvent* event) {
    // Named again as it shows, should its name or label have changed since.
    if (event->type() == QEvent::Show) {
        NameEditField();
        shownOnce_ = true;
    }
    return QComboBox::event(event);
}

void ChoiceBox::changeEvent(QEvent* event) {
    // On a change of font Qt builds the drop-down list's window, only to hand the font on to it.
    // A window sets its boxes' fonts as it makes them, before anything is shown or measured; the
    // list then takes the box's font when it opens.
    if (event->type() == QEvent::FontChange && !shownOnce_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ChoiceBox::showPopup() {
    // The list is a window of its own, which takes no font from the box.
    QWidget* list = view()->window();
    if (list->font() != font()) {
        list->setFont(font());
        view()->doItemsLayout();
    }
    QComboBox::showPopup();
}

void ChoiceBox::NameEditField() {
    QString name = accessibleName();
    if (name.isEmpty()) {
        for (const QLabel* label : window()->findChildren<QLabel*>()) {
            if (label->buddy() == this) {
                name = label->text().remove(QLatin1Char('&'));
                break;
            }
        }
    }
    lineEdit()->setAccessibleName(name);
}

void ChoiceBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    emit FocusChanged();
}

void ChoiceBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    emit FocusChanged();
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // the window behind the box may scroll
        return;
    }
    StartFromShownEntry();
    QComboBox::wheelEvent(event);
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StartFromShownEntry();
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::StartFromShownEntry() {
    // A name the program showed leaves the list without a current entry, and a step would start
    // from the top of the list. The name itself stays as it is, and nothing counts as chosen
    // until the step lands.
    if (currentIndex() < 0) {
        const int entry = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0) {
            setCurrentIndex(entry);
        }
    }
}

}  // namespace oskelin

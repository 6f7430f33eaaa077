#include "ui/choice_box.h"

#include <QLineEdit>

namespace oskelin {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // typing is free: nothing is completed behind the user's back
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this] { chosen_ = true; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosen_ = true; });
}

void ChoiceBox::SetEntries(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names) {
        addItem(QString::fromStdString(name));
    }
    ShowText(QString(), false);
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

void ChoiceBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    emit FocusChanged();
}

void ChoiceBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    emit FocusChanged();
}

}  // namespace oskelin

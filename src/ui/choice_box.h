// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace oskelin {

// An editable drop-down list whose entries are a vocabulary table in code order. The user may
// pick an entry or type any text. A box counts as chosen when the user has picked an entry, or
// typed an entry's exact name, since the program last set its text.
//
// The mouse wheel picks nothing by accident: a box takes the focus only from the keyboard or a
// click, and a wheel turn over a box without the focus passes on to the window behind it. With
// the focus, the wheel steps the entry as the arrow keys do. Both step from the entry whose name
// the box shows, also when the program set that name without marking it chosen.
//
// Assistive technology reaches the box's edit field on its own; the field carries the box's name
// (its accessible name, or else the text of the label whose buddy the box is), so that a screen
// reader says more than "text". It takes the name when the box's entries are set and whenever the
// box shows.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    void SetEntries(const std::vector<std::string>& names);
    // Shows a text; `chosen` tells whether the entry of that name counts as picked.
    void ShowText(const QString& text, bool chosen);
    // The list position of the chosen entry, or -1 when the box is not chosen.
    int ChosenIndex() const;

    void showPopup() override;

signals:
    void FocusChanged();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartFromShownEntry();
    void NameEditField();

    bool chosen_ = false;
    bool shownOnce_ = false;
};

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/refusal_mark.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace oskelin {

namespace {

// Dynamic properties: the message, and what the box showed before its first mark.
constexpr const char* kMessage = "oskelinRefusal";
constexpr const char* kOwnTip = "oskelinOwnToolTip";
constexpr const char* kOwnDescription = "oskelinOwnDescription";

// The widget that shows the text: an editable list box's edit field, else the box itself.
QWidget* TextPart(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box); combo != nullptr && combo->lineEdit() != nullptr) {
        return combo->lineEdit();
    }
    return box;
}

void Describe(QWidget* box, const QString& tip, const QString& description) {
    box->setToolTip(tip);
    box->setAccessibleDescription(description);
    if (QWidget* text = TextPart(box); text != box) {
        text->setToolTip(tip);
        text->setAccessibleDescription(description);
    }
}

}  // namespace

void SetRefusalMark(QWidget* box, const QString& message) {
    if (box == nullptr || RefusalMarkOf(box) == message) {
        return;
    }
    if (!box->property(kMessage).isValid() || RefusalMarkOf(box).isEmpty()) {
        box->setProperty(kOwnTip, box->toolTip());
        box->setProperty(kOwnDescription, box->accessibleDescription());
    }
    box->setProperty(kMessage, message);
    QWidget* text = TextPart(box);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xD8, 0xD8));
    palette.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
    text->setPalette(palette);
    Describe(box, message, message);
}

void ClearRefusalMark(QWidget* box) {
    if (box == nullptr || RefusalMarkOf(box).isEmpty()) {
        return;
    }
    box->setProperty(kMessage, QString());
    // The palette the box takes from its window again.
    TextPart(box)->setPalette(QPalette());
    Describe(box, box->property(kOwnTip).toString(), box->property(kOwnDescription).toString());
}

QString RefusalMarkOf(const QWidget* box) { return box == nullptr ? QString() : box->property(kMessage).toString(); }

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/hero/hero_tabs.h"
#include "ui/spin_button.h"
#include "ui/translations.h"
#include "ui/twips.h"

namespace oskelin::hero {

namespace {

// One row every 600 twips; label, box, arrows and MAX from left to right.
constexpr int kTop = 300;
constexpr int kRowStep = 600;
constexpr int kRowHeight = 420;
constexpr int kLabelLeft = 1200;
constexpr int kLabelWidth = 2100;
constexpr int kBoxLeft = 3400;
constexpr int kBoxWidth = 1800;
constexpr int kSpinLeft = 5230;
constexpr int kSpinWidth = 285;
constexpr int kMaxLeft = 5700;
constexpr int kMaxWidth = 900;

}  // namespace

AttributesTab::AttributesTab(QWidget* parent) : QWidget(parent) {
    for (int row = 0; row < kAttributeRows; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        const int top = kTop + kRowStep * row;

        // The rows follow kHeroAttributeFields, whose rows hold their captions.
        auto* label = new QLabel(tr(kHeroAttributeFields[r].Field->Caption.data()), this);
        PlaceTwips(label, kLabelLeft, top, kLabelWidth, kRowHeight);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text(%1)").arg(row));
        box->setFont(SansSerif(9.6, true));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(box, kBoxLeft, top, kBoxWidth, kRowHeight);
        boxes_[r] = box;
        label->setBuddy(box);

        if (row == kSpellPointsRow) {
            box->setEnabled(false);  // changes only through the knowledge rule
            continue;
        }
        auto* spin = new SpinButton(this);
        spin->setObjectName(QStringLiteral("SpinButton(%1)").arg(row));
        PlaceTwips(spin, kSpinLeft, top, kSpinWidth, kRowHeight);
        spin->Steps(box, kSpinLimit);
        // The arrows and MAX carry no words that name their row: they are named after it.
        const QString attribute = WithoutColon(label->text());
        spin->setAccessibleName(attribute);

        auto* max = new QPushButton(
            //: Button that fills in the largest value
            tr("MAX"), this);
        max->setObjectName(QStringLiteral("MaxButton(%1)").arg(row));
        PlaceTwips(max, kMaxLeft, top, kMaxWidth, kRowHeight);
        //: The accessible name of a row's MAX button; %1 is the row's label
        max->setAccessibleName(tr("%1 MAX").arg(attribute));
        connect(max, &QPushButton::clicked, box,
                [box, row] { box->setText(QString::fromStdString(AttributeMaxText(row))); });
    }

    // The knowledge rule: every change of the knowledge text that holds a number, typed or set
    // by the program, puts ten times that number into the spell points.
    connect(Box(kKnowledgeRow), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const std::optional<std::string> points = SpellPointsForKnowledge(text.toStdString())) {
            Box(kSpellPointsRow)->setText(QString::fromStdString(*points));
        }
    });
}

void AttributesTab::Show(const std::array<std::string, kAttributeRows>& texts) {
    for (int row = 0; row < kAttributeRows; ++row) {
        Box(row)->setText(QString::fromStdString(texts[static_cast<std::size_t>(row)]));
    }
}

std::array<std::string, kAttributeRows> AttributesTab::Texts() const {
    std::array<std::string, kAttributeRows> texts;
    for (int row = 0; row < kAttributeRows; ++row) {
        texts[static_cast<std::size_t>(row)] = Box(row)->text().toStdString();
    }
    return texts;
}

}  // namespace oskelin::hero

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editing/troop_rule.h"
#include "editors/hero/hero_tabs.h"
#include "ui/blue_label.h"
#include "ui/choice_box.h"
#include "ui/spin_button.h"
#include "ui/twips.h"

namespace oskelin::hero {

namespace {

// Builds three pages of the hero editor, for skills, troops and artifacts, as rows of choice boxes
// placed in twips. Each constructor makes the widgets, FillLists loads a table's names into the
// boxes, Show puts one hero's values into them, and Inputs hands back the texts and chosen indexes
// without checking them. The skill and troop pages also keep the codes last shown and return them
// with the inputs, so Show has to run before their Inputs describes a hero. The artifact page
// keeps no such codes.
QLabel* Heading(const QString& text, QWidget* parent) {
    return MakeBlueLabel(parent, QString(), text, SansSerif(9.6, true, true));
}

// Shows what the model shows for the box, with the text's beginning in view, as a long entry would
// otherwise be scrolled to its end.
void ShowFromFile(ChoiceBox* box, const ChoiceForm& shown) {
    box->ShowText(QString::fromStdString(shown.Text), shown.Chosen >= 0);
    box->lineEdit()->setCursorPosition(0);
}

ChoiceForm ChoiceOfBox(const ChoiceBox* box) { return {box->currentText().toStdString(), box->ChosenIndex()}; }

QLabel* SlotLabel(int number, QWidget* parent) {
    //: A row's label on the Skills, Troops and Artifacts tabs; %1 is the slot's number
    return new QLabel(QCoreApplication::translate("HeroTabs", "Slot %1").arg(number), parent);
}

// The row's label names the box beside it. A combo box takes no name from its label for
// assistive technology, so it is given the label's text as well.
void NameBy(QLabel* label, QWidget* box) {
    label->setBuddy(box);
    box->setAccessibleName(label->text());
}

}  // namespace

// ---- Skills -------------------------------------------------------------------------------

namespace {
constexpr int kSkillTop = 480;
constexpr int kSkillStep = 480;
constexpr int kSkillHeight = 360;
constexpr int kSkillLabelLeft = 360;
constexpr int kSkillBoxLeft = 1200;
constexpr int kSkillBoxWidth = 2700;
constexpr int kLevelLeft = 4080;
constexpr int kLevelWidth = 700;
}  // namespace

SkillsTab::SkillsTab(QWidget* parent) : QWidget(parent), legend_(new QPlainTextEdit(this)) {
    QLabel* level = Heading(
        //: Heading over the skill level boxes
        tr("Level"), this);
    PlaceTwips(level, kLevelLeft, kSkillTop - 400, kLevelWidth + 300, 330);

    for (int i = 0; i < kHeroSkillSlots; ++i) {
        const int top = kSkillTop + kSkillStep * i;
        QLabel* label = SlotLabel(i + 1, this);
        PlaceTwips(label, kSkillLabelLeft, top, 800, kSkillHeight);

        auto* box = new ChoiceBox(this);
        box->setObjectName(QStringLiteral("Skills(%1)").arg(i));
        PlaceTwips(box, kSkillBoxLeft, top, kSkillBoxWidth, kSkillHeight);
        boxes_[static_cast<std::size_t>(i)] = box;
        NameBy(label, box);

        auto* levelBox = new QLineEdit(this);
        levelBox->setObjectName(QStringLiteral("SkillLvl(%1)").arg(i));
        levelBox->setFont(SansSerif(7.8, true));
        levelBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(levelBox, kLevelLeft, top, kLevelWidth, kSkillHeight);
        levels_[static_cast<std::size_t>(i)] = levelBox;
        //: The accessible name of a skill row's level box; %1 is the row's label ("Slot 1")
        levelBox->setAccessibleName(tr("%1 level").arg(label->text()));
    }

    // The legend of the level numbers: borderless, on the window's grey, in blue.
    legend_->setObjectName(QStringLiteral("HelpText1"));
    legend_->setFrameShape(QFrame::NoFrame);
    legend_->setFont(SansSerif(12, true));
    legend_->setReadOnly(true);
    legend_->setFocusPolicy(Qt::NoFocus);
    legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = legend_->palette();
    palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Text, HeadingBlue());
    legend_->setPalette(palette);
    PlaceTwips(legend_, 5400, 1200, 3000, 1500);
}

void SkillsTab::FillLists(const SkillTable& skills) {
    for (ChoiceBox* box : boxes_) {
        box->SetEntries(skills.Names());
    }
}

void SkillsTab::Show(const std::array<SkillRowForm, kHeroSkillSlots>& rows) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        ShowFromFile(boxes_[i], rows[i].Skill);
        levels_[i]->setText(QString::fromStdString(rows[i].Level));
    }
}

void SkillsTab::ShowLegend() {
    legend_->setPlainText(
        //: The legend of the skill level numbers, one per line
        tr("1 = Basic\n2 = Advanced\n3 = Expert"));
}

std::array<SkillRowForm, kHeroSkillSlots> SkillsTab::Inputs() const {
    std::array<SkillRowForm, kHeroSkillSlots> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = SkillRowForm{ChoiceOfBox(boxes_[i]), levels_[i]->text().toStdString()};
    }
    return rows;
}

// ---- Troops -------------------------------------------------------------------------------

namespace {
constexpr int kTroopTop = 840;
constexpr int kTroopStep = 690;
constexpr int kTroopHeight = 480;
constexpr int kTroopLabelLeft = 360;
constexpr int kTypeLeft = 1300;
constexpr int kTypeWidth = 3300;
// Starts 200 twips after the type box, which ends at 1300 + 3300 = 4600. The arrows follow the
// amount box more closely, at 6330 against its end at 6300.
constexpr int kAmountLeft = 4800;
constexpr int kAmountWidth = 1500;
constexpr int kTroopSpinLeft = 6330;
constexpr int kTroopSpinWidth = 285;
constexpr int kTroopMaxLeft = 6800;
constexpr int kTroopMaxWidth = 900;
}  // namespace

TroopsTab::TroopsTab(QWidget* parent) : QWidget(parent) {
    PlaceTwips(Heading(
                   //: Heading over the troop creature boxes
                   tr("Type"), this),
               kTypeLeft, kTroopTop - 480, 1500, 360);
    PlaceTwips(Heading(
                   //: Heading over the troop amount boxes
                   tr("Amount"), this),
               kAmountLeft, kTroopTop - 480, 1500, 360);

    for (int row = 0; row < kHeroTroopSlots; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        const int index = kFirstIndex + row;
        const int top = kTroopTop + kTroopStep * row;
        QLabel* label = SlotLabel(row + 1, this);
        PlaceTwips(label, kTroopLabelLeft, top, 900, kTroopHeight);

        auto* type = new ChoiceBox(this);
        type->setObjectName(QStringLiteral("Slot(%1)").arg(index));
        type->setFont(SansSerif(12, true));
        PlaceTwips(type, kTypeLeft, top, kTypeWidth, kTroopHeight);
        types_[r] = type;
        NameBy(label, type);

        auto* amount = new QLineEdit(this);
        amount->setObjectName(QStringLiteral("SlotAmt(%1)").arg(index));
        amount->setFont(SansSerif(12, true));
        PlaceTwips(amount, kAmountLeft, top, kAmountWidth, kTroopHeight);
        amounts_[r] = amount;
        //: The accessible name of a troop row's amount box; %1 is the row's label ("Slot 1")
        const QString amountName = tr("%1 amount").arg(label->text());
        amount->setAccessibleName(amountName);

        auto* spin = new SpinButton(this);
        spin->setObjectName(QStringLiteral("SpinButton(%1)").arg(index));
        PlaceTwips(spin, kTroopSpinLeft, top, kTroopSpinWidth, kTroopHeight);
        spin->Steps(amount, kSpinLimit);
        spin->setAccessibleName(amountName);

        auto* max = new QPushButton(
            //: Button that fills in the largest value
            tr("MAX"), this);
        max->setObjectName(QStringLiteral("MaxButton(%1)").arg(index));
        PlaceTwips(max, kTroopMaxLeft, top, kTroopMaxWidth, kTroopHeight);
        //: The accessible name of a row's MAX button; %1 is the row's label
        max->setAccessibleName(tr("%1 MAX").arg(label->text()));
        connect(max, &QPushButton::clicked, amount, [amount] { amount->setText(troops::MaxAmountText()); });
    }
}

void TroopsTab::FillLists(const CreatureTable& creatures) {
    for (ChoiceBox* box : types_) {
        box->SetEntries(creatures.Names());
    }
}

void TroopsTab::Show(const std::array<TroopRowForm, kHeroTroopSlots>& rows) {
    for (std::size_t r = 0; r < types_.size(); ++r) {
        amounts_[r]->setText(QString::fromStdString(rows[r].Amount));
        ShowFromFile(types_[r], rows[r].Type);
    }
}

std::array<TroopRowForm, kHeroTroopSlots> TroopsTab::Inputs() const {
    std::array<TroopRowForm, kHeroTroopSlots> rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r] = TroopRowForm{ChoiceOfBox(types_[r]), amounts_[r]->text().toStdString()};
    }
    return rows;
}

// ---- Artifacts ----------------------------------------------------------------------------

namespace {
constexpr int kArtifactTop = 300;
constexpr int kArtifactStep = 600;
constexpr int kArtifactHeight = 360;
// Slots run down the first column and then the second. Two label positions are defined, so the
// layout holds at most 2 * 7 = 14 slots; a fifteenth would index past them.
constexpr int kArtifactRows = 7;
constexpr int kArtifactWidth = 3600;
constexpr std::array<int, 2> kArtifactLabelLefts = {180, 4680};
constexpr int kArtifactLabelWidth = 780;
}  // namespace

ArtifactsTab::ArtifactsTab(QWidget* parent) : QWidget(parent) {
    for (int i = 0; i < kHeroArtifactSlots; ++i) {
        // Slot index 9 gives column 9 / 7 = 1 and row 9 % 7 = 2, so its label stands at left 4680
        // and top 300 + 2 * 600 = 1500.
        const int column = i / kArtifactRows;
        const int left = kArtifactLabelLefts[static_cast<std::size_t>(column)];
        const int top = kArtifactTop + kArtifactStep * (i % kArtifactRows);
        QLabel* label = SlotLabel(i + 1, this);
        PlaceTwips(label, left, top, kArtifactLabelWidth, kArtifactHeight);

        auto* box = new ChoiceBox(this);
        box->setObjectName(QStringLiteral("Slot(%1)").arg(i));
        box->setFont(SansSerif(7, false));  // small enough for the longest entry to fit the box
        // The box begins where its label ends. In the first column it spans 960 to 4560, which
        // leaves 120 twips before the second column's labels at 4680.
        PlaceTwips(box, left + kArtifactLabelWidth, top, kArtifactWidth, kArtifactHeight);
        boxes_[static_cast<std::size_t>(i)] = box;
        NameBy(label, box);
    }
}

void ArtifactsTab::FillLists(const ArtifactTable& artifacts) {
    for (ChoiceBox* box : boxes_) {
        box->SetEntries(artifacts.Names());
    }
}

void ArtifactsTab::Show(const std::array<ChoiceForm, kHeroArtifactSlots>& boxes) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        ShowFromFile(boxes_[i], boxes[i]);
    }
}

std::array<ChoiceForm, kHeroArtifactSlots> ArtifactsTab::Inputs() const {
    std::array<ChoiceForm, kHeroArtifactSlots> boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = ChoiceOfBox(boxes_[i]);
    }
    return boxes;
}

}  // namespace oskelin::hero

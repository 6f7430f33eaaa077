// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>

#include "editors/hero/hero_tabs.h"
#include "ui/twips.h"

namespace oskelin::hero {

namespace {
// Twips. The twelfth row starts at 150 + 360 * 11 = 4110 and ends at 4410, within the height of
// the tabs.
constexpr int kSpellTop = 150;
constexpr int kSpellStep = 360;
constexpr int kSpellHeight = 300;
}  // namespace

// A name's position in the table is its spell code, and it also indexes boxes_ and stored_, which
// must stay the same length. stored_ starts as zeros, so Inputs works even before the first Show.
SpellsTab::SpellsTab(QWidget* parent, const QString& arrayName, const NameTable& spells,
                     const std::vector<Column>& columns, int rowsPerColumn)
    : QWidget(parent), stored_(spells.Names().size(), 0) {
    const std::vector<std::string>& captions = spells.Names();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int code = static_cast<int>(i);
        // Code 43 with twelve rows goes to column 3, row 7. Too few columns for the table makes
        // at() throw.
        const Column& column = columns.at(static_cast<std::size_t>(code / rowsPerColumn));
        auto* box = new QCheckBox(QString::fromStdString(captions[i]), this);
        box->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(code));
        PlaceTwips(box, column.left, kSpellTop + kSpellStep * (code % rowsPerColumn), column.width, kSpellHeight);
        boxes_.push_back(box);
    }
}

// Only the width changes; a box number outside the table throws.
void SpellsTab::Widen(int box, int widthTwips) {
    QCheckBox* target = boxes_.at(static_cast<std::size_t>(box));
    target->resize(TwipsToPixels(widthTwips), target->height());
}

// A stored 5 shows as checked and is written back as 5; if the box is left cleared, 0 is written.
void SpellsTab::ShowFlag(std::size_t box, std::uint8_t flag) {
    stored_[box] = flag;
    // Any byte other than 0 counts as known; the byte itself goes back unless the user changes the box.
    boxes_[box]->setChecked(flag != 0);
}

std::vector<SpellInput> SpellsTab::Inputs() const {
    std::vector<SpellInput> inputs;
    inputs.reserve(boxes_.size());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        inputs.push_back(SpellInput{stored_[i], boxes_[i]->isChecked()});
    }
    return inputs;
}

}  // namespace oskelin::hero

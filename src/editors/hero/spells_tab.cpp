// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>

#include "editors/hero/hero_tabs.h"
#include "ui/twips.h"

namespace oskelin::hero {

namespace {
// Builds a page of check boxes in columns, one per spell name; a box's index in boxes_ is its
// spell code, which lets Show and Inputs pair boxes with flags by index.
constexpr int kSpellTop = 150;
constexpr int kSpellStep = 360;
constexpr int kSpellHeight = 300;
}  // namespace

SpellsTab::SpellsTab(QWidget* parent, const QString& arrayName, const NameTable& spells,
                     const std::vector<Column>& columns, int rowsPerColumn)
    : QWidget(parent) {
    const std::vector<std::string>& captions = spells.Names();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int code = static_cast<int>(i);
        // Boxes fill a column before starting the next: with 10 rows per column, code 23 goes to
        // column 2, row 3, at top 150 + 360 * 3 = 1230 twips. rowsPerColumn must not be 0, and
        // at() throws if columns has too few entries.
        const Column& column = columns.at(static_cast<std::size_t>(code / rowsPerColumn));
        auto* box = new QCheckBox(QString::fromStdString(captions[i]), this);
        box->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(code));
        PlaceTwips(box, column.left, kSpellTop + kSpellStep * (code % rowsPerColumn), column.width, kSpellHeight);
        boxes_.push_back(box);
    }
}

void SpellsTab::Widen(int box, int widthTwips) {
    // A negative box becomes a huge index, so at() throws for it too.
    QCheckBox* target = boxes_.at(static_cast<std::size_t>(box));
    target->resize(TwipsToPixels(widthTwips), target->height());
}

// The index is unchecked here; Show and Inputs stop at boxes_.size().
void SpellsTab::ShowChecked(std::size_t box, bool checked) { boxes_[box]->setChecked(checked); }

bool SpellsTab::IsChecked(std::size_t box) const { return boxes_[box]->isChecked(); }

}  // namespace oskelin::hero

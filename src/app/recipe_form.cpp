// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recipe_form.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <exception>

#include "app/program_state.h"
#include "records/recipe_syntax.h"
#include "ui/message_box.h"
#include "ui/path_text.h"
#include "ui/twips.h"
#include "ui/widen_to_fit.h"

namespace oskelin {

namespace {

// Layout, in twips: the ready recipes, the recipe, the preview, the summary beside the buttons.
constexpr int kHeight = 8160;
constexpr int kButtonTop = 7500;
constexpr int kPresetsLabelTop = 120;
constexpr int kPresetsHeight = 1080;
constexpr int kTextLabelTop = 1680;
constexpr int kTextHeight = 1500;
constexpr int kPreviewLabelTop = 3660;
constexpr int kPreviewHeight = 3300;
constexpr int kApplyLeft = 5970;

// The list shows the caption, so the recipe itself travels with the item under this role.
constexpr int kPresetRole = Qt::UserRole + 1;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A line of the preview: the field with its value now and after, each readable in full as a tip.
QTreeWidgetItem* ValueLine(QTreeWidgetItem* parent, const QString& field, const QString& now, const QString& after) {
    // The parent given to the constructor appends the line to it, in the order of the calls.
    auto* line = new QTreeWidgetItem(parent, {field, now, after});
    for (int column = 0; column < 3; ++column) {
        line->setToolTip(column, line->text(column));
        // The cell stays blank on screen, while a screen reader is given the word "empty" in place
        // of nothing.
        if (line->text(column).isEmpty()) {
            line->setData(column, Qt::AccessibleTextRole, RecipeForm::tr("empty"));
        }
    }
    return line;
}

// The record as the Edit menu names an Update of it: the resources with their player.
QString RecordHeading(const RecordIdentity& record, const std::string& outlineName, const SaveScan& scan) {
    return FromUtf8(UpdateName(record, outlineName, scan));
}

}  // namespace

// Builds the controls from top to bottom and connects them. Nothing is planned here: the first
// plan comes from ShowWith or from a change of the text. The function passed as `apply` does the
// writing; the form itself only plans and shows.
RecipeForm::RecipeForm(QWidget* mainWindow, ProgramState& state, ApplyPlan apply)
    : ReportWindow(mainWindow, QStringLiteral("RecipeForm"), tr("Change Many       Oskelin Ver %1"), kHeight,
                   kButtonTop),
      state_(state),
      apply_(std::move(apply)) {
    presets_ = AddList(QStringLiteral("RecipePresets"), tr("Ready re&cipes to start from:"),
                       tr("Ready recipes to start from"), kPresetsLabelTop, kPresetsHeight);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("RecipeText"));
    // Tab moves on to the preview and does not type a tab into the recipe, so the keyboard can
    // leave the box.
    text_->setTabChangesFocus(true);
    // A target takes one line, so a long one scrolls sideways and is not shown as several.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label(text_, tr("&Recipe, one line per target (\"resources of player 1: gold = max\"):"), tr("Recipe"),
          kTextLabelTop, kTextHeight);
    preview_ = AddTree(QStringLiteral("RecipePreview"), tr("&What the recipe would change, by record:"),
                       tr("What the recipe would change, by record"), 3600, 2600, kPreviewLabelTop, kPreviewHeight);
    preview_->setHeaderLabels({tr("Field"), tr("Now"), tr("After")});

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("RecipeSummary"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The width leaves a gap before the button: from 120, 5970 - 240 = 5730 wide, it ends at 5850,
    // 120 twips short of Apply.
    PlaceTwips(summary_, 120, kButtonTop, kApplyLeft - 240, 495);

    applyButton_ = AddButton(QStringLiteral("RecipeApply"), tr("&Apply"), kApplyLeft);
    applyButton_->setAccessibleName(tr("Apply the recipe to the save"));
    setTabOrder(presets_, text_);
    setTabOrder(text_, preview_);
    setTabOrder(preview_, applyButton_);
    AddClose(QStringLiteral("RecipeClose"), tr("Close"), applyButton_, false);

    // A click and an activation from the keyboard both take the recipe. Where one action sends
    // both signals, the same text is set twice, which leads to the same plan.
    connect(presets_, &QListWidget::itemClicked, this, &RecipeForm::TakePreset);
    connect(presets_, &QListWidget::itemActivated, this, &RecipeForm::TakePreset);
    // Planning reads only the records the recipe names, well within a keystroke.
    connect(text_, &QPlainTextEdit::textChanged, this, &RecipeForm::Preview);
    connect(applyButton_, &QPushButton::clicked, this, &RecipeForm::Apply);
    // A caption longer in the windows' language than its place is widened; English keeps its layout.
    WidenCaptionsToFit(this);
}

// Fills the ready recipes on each showing, since another save may be open than last time. Without
// a text the recipe typed last stays in the box; no textChanged comes then, so Preview is called
// directly to plan it on the save as it is now.
void RecipeForm::ShowWith(const std::optional<QString>& text) {
    FillPresets();
    if (text) {
        text_->setPlainText(*text);  // plans it
    } else {
        Preview();
    }
    ShowInFront(text_);
}

void RecipeForm::FillPresets() {
    // The ready recipes name the save's first listed player and castle, for the user to change.
    int player = 1;
    // These starting values, player 1 and castle 0, stay in the recipes when the scan lists no
    // player or no castle.
    int castle = 0;
    bool playerFound = false;
    bool castleFound = false;
    // The walk goes on past the first player and castle, so the two flags keep later ones from
    // replacing them.
    WalkOutline(state_.Scan, [&](const OutlineStep& step) {
        if (step.What == OutlineStep::Kind::Player && !playerFound) {
            player = step.Player;
            playerFound = true;
        } else if (step.What == OutlineStep::Kind::Castle && !castleFound) {
            castle = step.Record.Id;
            castleFound = true;
        }
    });
    const QString p = QString::number(player);
    // The captions are translated; the recipes are not, being the text that ParseRecipe will read.
    // With player 3 listed first, the first one reads "resources of player 3: all = max".
    const struct {
        QString Caption;
        QString Recipe;
    } presets[] = {
        {tr("Every resource of a player to Max"), QStringLiteral("resources of player %1: all = max").arg(p)},
        {tr("Every spell to every hero of a player"), QStringLiteral("heroes of player %1: spells = all").arg(p)},
        {tr("Every building and dwelling in a castle"),
         QStringLiteral("castle %1: buildings = all, dwellings = all").arg(castle)},
        {tr("Every troop count of a player's heroes to Max"),
         QStringLiteral("heroes of player %1: troops = max").arg(p)},
    };
    // The list is filled again on each showing, so without this the recipes would pile up.
    presets_->clear();
    for (const auto& preset : presets) {
        auto* item = new QListWidgetItem(preset.Caption, presets_);
        item->setData(kPresetRole, preset.Recipe);
        item->setToolTip(preset.Recipe);
    }
}

// Replaces the whole text of the box, whatever was typed there; the textChanged that follows runs
// Preview.
void RecipeForm::TakePreset(const QListWidgetItem* item) {
    if (item != nullptr) {
        text_->setPlainText(item->data(kPresetRole).toString());
    }
}

// Plans the text in the box and shows the result. The old plan is dropped and Apply disabled
// before anything can fail, so each early return leaves an empty plan that Apply will not write;
// only ShowPlan enables the button again.
void RecipeForm::Preview() {
    preview_->clear();
    plan_ = {};
    applyButton_->setEnabled(false);
    const std::string text = text_->toPlainText().toStdString();
    // Trimmed for this test only: the parser gets the text as typed.
    if (text_->toPlainText().trimmed().isEmpty()) {
        summary_->setText(tr("Type a recipe, or start from a ready one."));
        return;
    }
    if (!state_.Game.IsOpen()) {
        summary_->setText(tr("No save is open."));
        return;
    }
    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(text, state_.Tables);
    if (parsed.Error) {
        ShowError(*parsed.Error);
        return;
    }
    try {
        recipe::PlannedRecipe planned = recipe::PlanRecipe(*parsed.Parsed, state_.Game, state_.Scan, state_.Tables);
        if (planned.Error) {
            ShowError(*planned.Error);
            return;
        }
        // The bytes of the records the plan read, to tell at Apply whether another program wrote
        // there since.
        std::vector<ByteRange> ranges;
        for (const RecordIdentity& record : planned.Plan.Records) {
            const ByteRange bytes = RecordBytes(record, state_.Scan, state_.Game.Kind());
            // A record with no bytes of its own gives nothing to compare later.
            if (bytes.Length > 0) {
                ranges.push_back(bytes);
            }
        }
        // The bytes are remembered before the plan is kept. Should this throw, plan_ is still
        // empty and there is nothing to apply without its remembered bytes.
        seen_.Remember(state_.Game, ranges);
        plan_ = std::move(planned.Plan);
    } catch (const std::exception& error) {
        summary_->setText(ShownError(error));
        return;
    }
    ShowPlan(plan_);
}

// Shows an error from parsing or from planning as the preview's only line. Preview has already
// cleared the tree, emptied the plan and disabled Apply, so none of that is repeated here.
void RecipeForm::ShowError(const recipe::RecipeError& error) {
    auto* line = new QTreeWidgetItem(preview_, {FromUtf8(recipe::ErrorText(error))});
    // The message is a sentence and not a field, so it takes the width of all three columns.
    line->setFirstColumnSpanned(true);
    line->setToolTip(0, line->text(0));
    summary_->setText(tr("The recipe cannot be read: nothing would be written."));
}

void RecipeForm::ShowPlan(const recipe::RecipePlan& plan) {
    // The refusals first: any one of them keeps the whole recipe from writing.
    for (const recipe::RecordRefusal& refusal : plan.Refusals) {
        QTreeWidgetItem* heading =
            Heading(preview_->invisibleRootItem(),
                    tr("Refused: %1").arg(RecordHeading(refusal.Record, refusal.RecordName, state_.Scan)));
        auto* message = new QTreeWidgetItem(heading, {FromUtf8(refusal.Message)});
        message->setFirstColumnSpanned(true);
        message->setToolTip(0, message->text(0));
    }
    QTreeWidgetItem* record = nullptr;
    std::optional<RecordIdentity> recordShown;
    int records = 0;
    for (const recipe::ValueChange& change : plan.Changes) {
        // A new heading starts when the record differs from the one before, so this relies on a
        // record's changes standing together. Changes to A, A, B give two headings and a count of
        // 2; A, B, A would give three, with A shown and counted twice.
        if (!recordShown || !(*recordShown == change.Record)) {
            record =
                Heading(preview_->invisibleRootItem(), RecordHeading(change.Record, change.RecordName, state_.Scan));
            recordShown = change.Record;
            ++records;
        }
        ValueLine(record, FromUtf8(change.Field), FromUtf8(change.Old), FromUtf8(change.New));
    }
    preview_->expandAll();
    // Refusals are tested first, so that a refused plan with no writes is not reported as one that
    // changes nothing.
    if (plan.Refused()) {
        summary_->setText(
            tr("Records refused: %1. Nothing would be written.").arg(static_cast<int>(plan.Refusals.size())));
    } else if (plan.Writes.empty()) {
        summary_->setText(tr("Nothing would change."));
    } else {
        // Two fields changed in one hero and one in a castle read as 3 values in 2 records.
        summary_->setText(tr("Values that would change: %1, in records: %2.")
                              .arg(static_cast<int>(plan.Changes.size()))
                              .arg(records));
    }
    applyButton_->setEnabled(!plan.Refused() && !plan.Writes.empty());
}

void RecipeForm::Apply() {
    // The same condition that enables the button in ShowPlan; the two must change together.
    if (plan_.Refused() || plan_.Writes.empty()) {
        return;
    }
    // Preview empties plan_, so a copy is handed over: the plan being written stays whole even if
    // the text is planned again while apply_ runs.
    const recipe::RecipePlan plan = plan_;
    apply_(plan, seen_);
    // The form stays, on the save as the write left it.
    Preview();
}

}  // namespace oskelin

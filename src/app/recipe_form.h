// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "app/report_window.h"
#include "editing/seen_on_disk.h"
#include "records/recipe.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace oskelin {

struct ProgramState;

// Tools > Change Many: a recipe typed or pasted (records/recipe.h), changing many records at once
// through their editors' rules, a modal window over the main window. Ready recipes to start from
// above the recipe's box, below it a tree shaped like the compare window's: record, then one line
// per value with its value now and after, every record an editor refuses with the editor's
// message, or the recipe's error with its line and column. The tree follows the typing. Apply
// writes the plan shown as one Update, through the main window, and the window stays open on the
// save as it is then; Close (or Escape) leaves it. The recipe stays until the program ends; nothing
// is stored.
class RecipeForm : public ReportWindow {
    Q_OBJECT
public:
    // Writes the plan the window shows, whose records' bytes `seen` holds as the plan read them, so
    // that a change on disk since makes the write ask.
    using ApplyPlan = std::function<void(const recipe::RecipePlan& plan, SeenOnDisk& seen)>;
    RecipeForm(QWidget* mainWindow, ProgramState& state, ApplyPlan apply);

    // Shows the window with the recipe typed last, or with `text` in its place, and its plan for
    // the save as it is now.
    void ShowWith(const std::optional<QString>& text);
    // Plans the recipe again against the save as it is now, and shows what it would change.
    void Preview();

    const recipe::RecipePlan& Plan() const { return plan_; }

private:
    void FillPresets();
    void TakePreset(const QListWidgetItem* item);
    void ShowPlan(const recipe::RecipePlan& plan);
    void ShowError(const recipe::RecipeError& error);
    void Apply();

    ProgramState& state_;
    ApplyPlan apply_;
    QListWidget* presets_;
    QPlainTextEdit* text_;
    QTreeWidget* preview_;
    QLabel* summary_;
    QPushButton* applyButton_;
    recipe::RecipePlan plan_;
    SeenOnDisk seen_;
};

}  // namespace oskelin

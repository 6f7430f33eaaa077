// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <vector>

#include "app/outline.h"
#include "app/outline_filter.h"
#include "app/recipe_text.h"
#include "editing/status_texts.h"
#include "editing/write_prompt.h"
#include "format/file_access.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace oskelin {

struct ProgramState;
class StatusPanels;
class EditorWindow;
class EditMenu;
class CompareForm;
class CheckForm;
class RecipeForm;
class SeenOnDisk;
namespace recipe {
struct RecipePlan;
}
struct CheckedRecord;
class ResourceEditor;
class CastleEditor;
class HeroEditor;

// The window shown at start: opens and closes the save, shows its players in the outline and
// hands the line the user double-clicks to the matching editor.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(ProgramState& state);
    ~MainForm() override;

    void OpenFile();
    // What File > Open does with the path the user chose: opens it, or says why not and leaves no
    // file open. A path of nothing but spaces changes nothing.
    void OpenPath(const QString& path);
    void CloseFile();
    void ShowHelp();
    // Tools > Compare With: asks for another save and shows what differs between the open save and
    // it, or says why it cannot. Writes nothing, to either file.
    void CompareWith();
    // Tools > Check Save: checks the open save and shows what an Update would refuse or rewrite and
    // what breaks the file's layout. Checking writes nothing.
    void CheckOpenSave();
    void EndProgram();
    void EditSelectedLine();
    // Edit > Copy: puts the records of the selected outline line, or of the whole save when no
    // line is selected, on the clipboard as text and as tables (copy_records.h). Writes nothing.
    void CopySelection();
    // Tools > Change Many: the recipe window, with the recipe typed last.
    void ChangeMany();
    // Edit > Paste: one record's recipe line (as Copy gives it) onto the selected record of the same
    // kind, in the recipe window for its preview; any other recipe opens there as it is.
    void PasteRecipe();

    const OutlineTags& Tags() const { return tags_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A save file dropped on the window opens as File > Open does; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    // Sets whether each menu item can be used, and the Edit menu's captions, for the save as it
    // is now: the one place that does.
    void RefreshMenus();
    void BuildToolbar(QWidget* client);
    void BuildControls(QWidget* client);
    // The filter box over the outline, Edit > Find that reaches it, and the outline's context menu.
    void BuildFilter(QWidget* client);
    // Shows the outline's lines as the filter box's text keeps them; a line the filter hides is
    // no longer the selected one.
    void ApplyFilter();
    // Hands the outline's lines to the filter, after the outline was built or emptied.
    void ReadForFilter();
    // Opens or closes every line of the outline, leaving the selection where it is.
    void ExpandAllLines(bool expand);
    // Shows the outline's context menu at a point of the outline's viewport.
    void ShowOutlineMenu(const QPoint& where);
    // Opens the path and builds the outline, or says why not and shows the No-file state;
    // gives whether it opened.
    bool OpenSave(const std::string& path);
    // Runs the open steps for a path; throws FileError.
    void OpenChosenPath(const std::string& path);
    void ShowNoFileState();
    // Says for a few seconds in the status bar what a write did: `entry` is the Update written,
    // taken back or written again (nothing when none was written).
    void SayWritten(WrittenBy by, const JournalEntry* entry);
    // Writes byte runs as one Update named `name` through the one check before every write
    // (questions put over `parent`), then names afresh the outline lines of the records written
    // and says what was written.
    WriteOutcome WriteRuns(QWidget* parent, const std::string& name, SeenOnDisk& seen, std::vector<ByteSnapshot> runs,
                           WrittenBy by, const std::function<bool(const RecordIdentity&)>& written);
    // When the file's size or modification time changed since the outline was built, or another
    // file stands at its path, reads the save again as File > Open does, says so, and gives true:
    // a line may now name another record. When no file stands at the path, says so and gives true.
    bool ReadAgainIfChanged();
    // Shows the main window again when the editor finishes, and keeps the editor's own writes
    // from counting as a change on disk.
    void FollowEditor(EditorWindow* editor);
    // Sets the text of the outline lines of the records `written` picks to what the file holds
    // now, after the program's own writes; the lines, their order, expansions and selection stay.
    void NameLinesAfresh(const std::function<bool(const RecordIdentity&)>& written);
    // The outline line of a checked record, or none.
    QTreeWidgetItem* OutlineLineOf(const CheckedRecord& record) const;
    // Opens the record's editor as a double click on its outline line does.
    void OpenCheckedRecord(const CheckedRecord& record);
    // Writes to the record what an Update with nothing changed would, through the checks before
    // every write, as one Update named as its outline line; then checks the save again.
    void FixCheckedRecord(const CheckedRecord& record);
    // Shows the recipe window, with `text` in place of the recipe typed last when given.
    void ShowRecipe(const std::optional<QString>& text);
    // Writes a recipe's plan through the checks before every write, as one Update; `seen` holds the
    // bytes the plan read.
    void ApplyRecipe(const recipe::RecipePlan& plan, SeenOnDisk& seen);
    // Compares the open save with the save at `otherPath` and shows the compare window.
    void ShowComparison(const std::string& otherPath);
    // The compare window's Take: the parts of the other save into the open one, through the recipe
    // window's preview.
    void TakeFromCompare(const std::vector<TakenPart>& parts, const std::string& otherPath);
    // Opens the record's editor as a double click on its outline line does.
    void OpenRecord(const RecordIdentity& record);

    ProgramState& state_;
    OutlineTags tags_;
    OutlineNames names_;
    std::optional<RecordIdentity> editing_;  // the record of the editor last opened
    FileStamp outlineStamp_;                 // the file's stamp when the outline was built
    FileIdentity outlineFile_;               // the file the outline was built from
    std::vector<QAction*> openSaveItems_;    // the menu items that work on the open save
    EditMenu* editMenu_ = nullptr;
    CompareForm* compareForm_ = nullptr;  // made when first shown
    CheckForm* checkForm_ = nullptr;      // made when first shown
    RecipeForm* recipeForm_ = nullptr;    // made when first shown, kept with its recipe
    QTreeWidget* outline_ = nullptr;
    bool expandingAll_ = false;  // "*", Expand All or the filter is opening lines, not the user
    QLineEdit* filterBox_ = nullptr;
    OutlineFilter filter_;
    QMenu* outlineMenu_ = nullptr;
    QLabel* helpText1_ = nullptr;
    QLabel* helpText2_ = nullptr;
    StatusPanels* statusBar_ = nullptr;
    QTextBrowser* helpWindow_ = nullptr;
    ResourceEditor* resourceEditor_ = nullptr;
    CastleEditor* castleEditor_ = nullptr;
    HeroEditor* heroEditor_ = nullptr;
};

}  // namespace oskelin

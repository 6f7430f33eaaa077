// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "app/outline.h"
#include "format/file_access.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QTextBrowser;
class QToolBar;
class QTreeWidget;

namespace oskelin {

struct ProgramState;
class StatusPanels;
class EditorWindow;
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
    void EndProgram();
    void EditSelectedLine();

    const OutlineTags& Tags() const { return tags_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A save file dropped on the window opens as File > Open does; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar(QWidget* client);
    void BuildControls(QWidget* client);
    // Opens the path and builds the outline, or says why not and shows the No-file state;
    // gives whether it opened.
    bool OpenSave(const std::string& path);
    // Runs the open steps for a path; throws FileError.
    void OpenChosenPath(const std::string& path);
    void ShowNoFileState();
    // When the file's size or modification time changed since the outline was built, reads the
    // save again as File > Open does, says so, and gives true: a line may now name another record.
    bool ReadAgainIfChanged();
    // Shows the main window again when the editor finishes, and keeps the editor's own writes
    // from counting as a change on disk.
    void FollowEditor(EditorWindow* editor);

    ProgramState& state_;
    OutlineTags tags_;
    FileStamp outlineStamp_;  // the file's stamp when the outline was built
    QAction* menuFileClose_ = nullptr;
    QTreeWidget* outline_ = nullptr;
    QPlainTextEdit* helpText1_ = nullptr;
    QPlainTextEdit* helpText2_ = nullptr;
    StatusPanels* statusBar_ = nullptr;
    QTextBrowser* helpWindow_ = nullptr;
    ResourceEditor* resourceEditor_ = nullptr;
    CastleEditor* castleEditor_ = nullptr;
    HeroEditor* heroEditor_ = nullptr;
};

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <exception>

#include "app/check_form.h"
#include "app/compare_form.h"
#include "app/copy_records.h"
#include "app/edit_menu.h"
#include "app/program_state.h"
#include "app/recipe_form.h"
#include "app/recipe_text.h"
#include "editing/seen_on_disk.h"
#include "editing/status_texts.h"
#include "editing/write_prompt.h"
#include "editors/castle/castle_editor.h"
#include "editors/hero/hero_editor.h"
#include "editors/resources/resource_editor.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "records/save_check.h"
#include "records/save_compare.h"
#include "records/shown_values.h"
#include "records/update_history.h"
#include "ui/blue_label.h"
#include "ui/branch_signs.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/path_text.h"
#include "ui/png_icon.h"
#include "ui/status_panels.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/version.h"
#include "ui/widen_to_fit.h"

// The help page and the toolbar's pictures are compiled into this library; a static library's
// resources are registered by hand.
static void RegisterResources() {
    Q_INIT_RESOURCE(help);
    Q_INIT_RESOURCE(pictures);
}

namespace oskelin {

namespace {

// Layout of the window, in twips. The stated size is the client area, without the title bar and
// frame the window system adds: below the menu bar it holds the toolbar, the controls and the
// status bar along its bottom edge.
constexpr int kWidth = 9300;
constexpr int kHeight = 5880;
constexpr int kLeft = 1116;
constexpr int kTop = 2100;
constexpr int kToolbarHeight = 504;
constexpr int kStatusHeight = 405;

// The name of the program's maker, which the main window shows in the middle of its status bar.
const QString kMakerName = QStringLiteral("Tarnwell");

// The file dialog's filters for the two kinds of save; the patterns stay as they are.
struct SaveFilterTexts {
    QString Regular;
    QString Campaign;
};
SaveFilterTexts SaveFilters() { return {MainForm::tr("Regular (*.GM1)"), MainForm::tr("CAMPAIGN (*.GMC)")}; }

// The help page in the language of the windows, where there is one; else the English page.
QString HelpPage() {
    const QString language = LanguageInUse();
    const QString page = QStringLiteral(":/help/help_%1.html").arg(language);
    if (!language.isEmpty() && QFile::exists(page)) {
        return QStringLiteral("qrc") + page;
    }
    return QStringLiteral("qrc:/help/help.html");
}

QLabel* MakeTitleLabel(QWidget* parent, const QString& name, const QString& text) {
    return MakeBlueLabel(parent, name, text, SansSerif(12, true));
}

// A hint box: multi-line text without a border on the window's grey, that the program sets and
// nothing reads back. A label shows it as a read-only text box would (wrapped at words, inside
// the same 4-pixel margin, selectable with the mouse) without the editing machinery that a text
// box builds before the window can first show.
QLabel* MakeHelpText(QWidget* parent, const QString& name) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setWordWrap(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setMargin(4);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As the text box it stands for, it never takes the focus: the keyboard has nothing to do there.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(SansSerif(12, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, HeadingBlue());
    box->setPalette(palette);
    return box;
}

}  // namespace

MainForm::MainForm(ProgramState& state) : state_(state) {
    RegisterResources();
    setObjectName(QStringLiteral("MainForm"));
    //: The main window's caption; %1 is the version. The spaces set the text apart on the title bar.
    setWindowTitle(tr("            Oskelin - Ver %1    Main Screen").arg(QLatin1String(kVersionText)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(SansSerif(7.8, true));
    UseGreyBackground(this);

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight - kStatusHeight));
    setCentralWidget(client);
    BuildMenus();
    BuildToolbar(client);
    BuildControls(client);
    BuildFilter(client);

    statusBar_ = new StatusPanels({{StatusPanel::Date, 1000},
                                   {StatusPanel::Time, 1000},
                                   {StatusPanel::Maker, 4700, StatusPanels::Align::Centred},
                                   {StatusPanel::File, 2200}},
                                  kStatusHeight, this);
    statusBar_->SetText(StatusPanel::Maker, kMakerName);
    setStatusBar(statusBar_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(TwipsToPixels(kLeft), TwipsToPixels(kTop));
    setAcceptDrops(true);
    // A caption longer in the windows' language than its place is widened; English keeps its layout.
    WidenCaptionsToFit(this);
}

MainForm::~MainForm() {
    delete resourceEditor_;
    delete castleEditor_;
    delete heroEditor_;
    delete helpWindow_;
}

void MainForm::BuildMenus() {
    // The menu bar stays in the window, where the layout puts it, also on a desktop that gathers
    // the menus of programs into a bar of its own. (Asking for that bar would also hold up the
    // first frame while the session bus is looked for, and started when there is none.) A menu
    // bar reads this when it is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("MenuFileMain"));
    QAction* open = file->addAction(tr("&Open"), this, &MainForm::OpenFile);
    open->setObjectName(QStringLiteral("MenuFileOpen"));
    QAction* close = file->addAction(tr("C&lose"), this, &MainForm::CloseFile);
    close->setObjectName(QStringLiteral("MenuFileClose"));
    openSaveItems_.push_back(close);
    file->addSeparator()->setObjectName(QStringLiteral("sep1"));
    QAction* exit = file->addAction(tr("E&xit"), this, &MainForm::EndProgram);
    exit->setObjectName(QStringLiteral("MenuFileExit"));
    // Undo and Redo write like an Update: the stamp after their writes is the program's own.
    editMenu_ = new EditMenu(
        *this, state_.Game, state_.Tables,
        [this](const OwnWrites& writes) { outlineStamp_ = writes.Follow(outlineStamp_); },
        [this](JournalStep step, const JournalEntry* entry, const std::vector<ByteChange>& changes) {
            SayWritten(step == JournalStep::Undo ? WrittenBy::Undo : WrittenBy::Redo, entry);
            NameLinesAfresh([this, &changes](const RecordIdentity& record) {
                const ByteRange bytes = RecordBytes(record, state_.Scan, state_.Game.Kind());
                return std::any_of(changes.begin(), changes.end(), [&bytes](const ByteChange& change) {
                    return change.Offset < bytes.First + bytes.Length &&
                           bytes.First < change.Offset + static_cast<FileOffset>(change.After.size());
                });
            });
            RefreshMenus();
        },
        EditMenu::Commands{[this] { CopySelection(); }, [this] { PasteRecipe(); },
                           [this] {
                               filterBox_->setFocus(Qt::ShortcutFocusReason);
                               filterBox_->selectAll();
                           }});
    openSaveItems_.push_back(editMenu_->CopyItem());
    openSaveItems_.push_back(editMenu_->PasteItem());
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("MenuTools"));
    // The tool windows, one line each: the menu item, its caption and what it opens. Each works
    // on the open save, and can be used only while one is open.
    struct ToolWindow {
        const char* name;
        const char* caption;
        void (MainForm::*command)();
    };
    const ToolWindow toolWindows[] = {
        {"MenuToolsCompare", QT_TR_NOOP("Co&mpare With..."), &MainForm::CompareWith},
        {"MenuToolsCheck", QT_TR_NOOP("&Check Save..."), &MainForm::CheckOpenSave},
        {"MenuToolsChangeMany", QT_TR_NOOP("C&hange Many..."), &MainForm::ChangeMany},
    };
    for (const ToolWindow& tool : toolWindows) {
        QAction* item = tools->addAction(tr(tool.caption), this, tool.command);
        item->setObjectName(QString::fromLatin1(tool.name));
        openSaveItems_.push_back(item);
    }
    QAction* help = menuBar()->addAction(tr("Help"), this, &MainForm::ShowHelp);
    help->setObjectName(QStringLiteral("MenuHelp"));
    RefreshMenus();
}

void MainForm::RefreshMenus() {
    for (QAction* item : openSaveItems_) {
        item->setEnabled(state_.Game.IsOpen());
    }
    editMenu_->Refresh();
}

void MainForm::BuildToolbar(QWidget* client) {
    auto* toolbar = new QToolBar(client);
    toolbar->setObjectName(QStringLiteral("MainToolbar"));
    toolbar->setMovable(false);
    toolbar->setGeometry(0, 0, TwipsToPixels(kWidth), TwipsToPixels(kToolbarHeight));
    toolbar->setIconSize(QSize(TwipsToPixels(300), TwipsToPixels(300)));

    // The program's own pictures, the same on every desktop.
    struct Button {
        int index;
        const char* tip;
        const char* picture;
        void (MainForm::*command)();
    };
    const Button buttons[] = {
        {2, QT_TR_NOOP("Open File"), ":/pictures/open.png", &MainForm::OpenFile},
        {3, QT_TR_NOOP("Close File"), ":/pictures/close.png", &MainForm::CloseFile},
        {5, QT_TR_NOOP("Help"), ":/pictures/help.png", &MainForm::ShowHelp},
        {7, QT_TR_NOOP("Exit Program"), ":/pictures/exit.png", nullptr},
    };
    // Button 1 is a placeholder of no width; 4 and 6 are narrow gaps.
    for (const Button& b : buttons) {
        if (b.index == 5 || b.index == 7) {
            toolbar->addSeparator()->setObjectName(QStringLiteral("MainToolbarButton(%1)").arg(b.index - 1));
        }
        QAction* action = toolbar->addAction(PngIcon({QString::fromLatin1(b.picture)}), QString());
        action->setToolTip(tr(b.tip));
        action->setObjectName(QStringLiteral("MainToolbarButton(%1)").arg(b.index));
        if (b.command != nullptr) {
            connect(action, &QAction::triggered, this, b.command);
        } else {
            connect(action, &QAction::triggered, this, [this] {
                CloseFile();
                EndProgram();
            });
        }
    }
}

void MainForm::BuildFilter(QWidget* client) {
    // The box lies in the free band between the title and the outline's heading, so that no
    // control of the window moves for it.
    // Made inside a holder that has the box's font already, so that the box lays out its text in
    // that font from the start: made on the client, it would first load the desktop's default
    // font, which nothing else of the window uses. Bold, as every other text of the window, for
    // the same reason.
    auto* holder = new QWidget(client);
    holder->setFont(SansSerif(7.8, true));
    PlaceTwips(holder, 2172, 1500, 4800, 345);
    filterBox_ = new QLineEdit(holder);
    filterBox_->setObjectName(QStringLiteral("OutlineFilter"));
    auto* fill = new QHBoxLayout(holder);
    fill->setContentsMargins(QMargins());
    fill->addWidget(filterBox_);
    //: The filter box's text while it is empty; "skill Luck" is a condition as typed, and stays as it is
    filterBox_->setPlaceholderText(tr("Filter: a name, or skill Luck"));
    filterBox_->setAccessibleName(tr("Filter the outline"));
    //: "skill Luck", "gold < 1000", "type = Knight" and "and" are typed as they stand
    const QString hint =
        tr("Keeps the lines whose text holds the words typed, or the records that match "
           "conditions such as skill Luck, gold < 1000 or type = Knight, joined by and.");
    filterBox_->setToolTip(hint);
    filterBox_->setAccessibleDescription(hint);
    filterBox_->installEventFilter(this);
    connect(filterBox_, &QLineEdit::textChanged, this, &MainForm::ApplyFilter);
    setTabOrder(filterBox_, outline_);

    // The outline's context menu, from the mouse, the context-menu key or Shift+F10; its items'
    // shortcuts work while the outline has the focus.
    outlineMenu_ = new QMenu(this);
    outlineMenu_->setObjectName(QStringLiteral("OutlineMenu"));
    struct Item {
        const char* name;
        const char* caption;
        Qt::Key key;
        bool expand;
    };
    const Item items[] = {
        {"OutlineExpandAll", QT_TR_NOOP("&Expand All"), Qt::Key_Plus, true},
        {"OutlineCollapseAll", QT_TR_NOOP("&Collapse All"), Qt::Key_Minus, false},
    };
    for (const Item& item : items) {
        QAction* action = outlineMenu_->addAction(tr(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(Qt::CTRL | item.key));
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        const bool expand = item.expand;
        connect(action, &QAction::triggered, this, [this, expand] { ExpandAllLines(expand); });
        outline_->addAction(action);
    }
    outline_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(outline_, &QWidget::customContextMenuRequested, this, &MainForm::ShowOutlineMenu);
}

void MainForm::ApplyFilter() {
    expandingAll_ = true;
    filter_.Show(*outline_, filterBox_->text(), state_.Tables);
    expandingAll_ = false;
    // A hidden line is not the selected one: Enter and a double click act on a line the user sees.
    // While the filter keeps lines, the first record it keeps is selected when none is.
    QTreeWidgetItem* current = outline_->currentItem();
    if (current != nullptr ? !current->isHidden() : !filter_.Filtering()) {
        return;
    }
    QTreeWidgetItem* first = nullptr;
    for (QTreeWidgetItemIterator it(outline_, QTreeWidgetItemIterator::NotHidden); *it != nullptr; ++it) {
        const int index = OutlineLineIndex(*it);
        if (index >= 0 && index < static_cast<int>(tags_.size()) &&
            tags_[static_cast<std::size_t>(index)].Tag != OutlineTag::Kind::None) {
            first = *it;
            break;
        }
    }
    outline_->setCurrentItem(first);
}

void MainForm::ReadForFilter() {
    filter_.Take(state_, tags_, names_);
    ApplyFilter();
}

void MainForm::ExpandAllLines(bool expand) {
    expandingAll_ = true;
    if (expand) {
        outline_->expandAll();
    } else {
        outline_->collapseAll();
    }
    expandingAll_ = false;
}

void MainForm::ShowOutlineMenu(const QPoint& where) { outlineMenu_->popup(outline_->viewport()->mapToGlobal(where)); }

void MainForm::BuildControls(QWidget* client) {
    //: The main window's title: the game's name stays as it is
    QLabel* title =
        MakeTitleLabel(client, QStringLiteral("Title"), tr("Heroes of Might And Magic II Saved Game Editor"));
    title->setAlignment(Qt::AlignCenter);
    PlaceTwips(title, 840, 720, 6975, 375);
    QLabel* label1 = MakeTitleLabel(client, QStringLiteral("Label1"), tr("List of All Players"));
    PlaceTwips(label1, 3444, 1932, 2172, 312);

    outline_ = new QTreeWidget(client);
    outline_->setObjectName(QStringLiteral("Outline1"));
    outline_->setHeaderHidden(true);
    outline_->setColumnCount(1);
    outline_->setFont(SansSerif(7.8, true));
    UsePlusMinusSigns(outline_);
    PlaceTwips(outline_, 2172, 2280, 4800, 3180);
    // The heading above names the outline; a tree takes no name from its label for assistive
    // technology, so it is given the heading's text as well.
    label1->setBuddy(outline_);
    outline_->setAccessibleName(label1->text());
    // Opening or closing a line makes it the selected line, so that a double click that
    // follows acts on it. The lines that "*" opens below the selected one are not the user's
    // pick: they leave the selection where it is.
    const auto select = [this](QTreeWidgetItem* item) {
        if (!expandingAll_) {
            outline_->setCurrentItem(item);
        }
    };
    connect(outline_, &QTreeWidget::itemExpanded, this, select);
    connect(outline_, &QTreeWidget::itemCollapsed, this, select);
    connect(outline_, &QTreeWidget::itemDoubleClicked, this, &MainForm::EditSelectedLine);
    outline_->installEventFilter(this);

    helpText1_ = MakeHelpText(client, QStringLiteral("HelpText1"));
    PlaceTwips(helpText1_, 15, 2355, 2100, 3030);
    helpText2_ = MakeHelpText(client, QStringLiteral("HelpText2"));
    PlaceTwips(helpText2_, 7140, 2325, 2055, 3030);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the selected line does what a double click does, for keyboard users.
    if (watched == filterBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape empties the box; Down and Enter go on to the lines it kept.
        if (key == Qt::Key_Escape) {
            filterBox_->clear();
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            outline_->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (watched == outline_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        // The context-menu key and Shift+F10 open the outline's menu beside the selected line.
        if (key == Qt::Key_Menu || (key == Qt::Key_F10 && press->modifiers() == Qt::ShiftModifier)) {
            QTreeWidgetItem* current = outline_->currentItem();
            ShowOutlineMenu(current != nullptr && !current->isHidden() ? outline_->visualItemRect(current).center()
                                                                       : QPoint(0, 0));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditSelectedLine();
            return true;
        }
        // "*" opens the selected line and every line below it, as the tree does by itself, but
        // without moving the selection to the last line it opened.
        if (key == Qt::Key_Asterisk) {
            if (outline_->currentItem() != nullptr) {
                expandingAll_ = true;
                outline_->expandRecursively(outline_->currentIndex());
                expandingAll_ = false;
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::OpenFile() {
    const std::optional<QString> path = ChooseFileToOpen(this, {QStringLiteral("FileOpenDlog"),
                                                                tr("Open Saved Game For Editing"),
                                                                {SaveFilters().Regular, SaveFilters().Campaign}});
    if (path) {
        OpenPath(*path);
    }
}

void MainForm::OpenPath(const QString& path) {
    if (path.trimmed().isEmpty()) {
        return;
    }
    OpenSave(FileLayerPath(path));
}

bool MainForm::OpenSave(const std::string& path) {
    try {
        OpenChosenPath(path);
        return true;
    } catch (const std::exception& error) {
        // The save could not be opened or read: say why, and leave no file open.
        state_.Game.Close();
        ShowNoFileState();
        ShowMessage(this, ShownError(error));
        return false;
    }
}

void MainForm::OpenChosenPath(const std::string& path) {
    // The save derives the stem from the name; should the open fail, the panel says "None".
    outlineStamp_ = OpenAndScan(state_, path);
    outlineFile_ = state_.Game.Identity();
    statusBar_->SetText(StatusPanel::File, CurrentFileText(state_.Game));
    helpText1_->setText(tr("Use Plus and Minus signs to Expand and Contract List"));
    helpText2_->setText(tr("Double Click on Hero, Castle or Resource to Edit"));
    BuildOutline(state_, *outline_, tags_, names_);
    ReadForFilter();
    RefreshMenus();
}

namespace {

// The one save file a drop carries, or why the drop is refused.
struct DroppedFile {
    QString Path;
    QString Refusal;
};

DroppedFile FileOfDrop(const QMimeData* data) {
    const QList<QUrl> urls = data != nullptr && data->hasUrls() ? data->urls() : QList<QUrl>();
    if (urls.size() > 1) {
        return {{}, MainForm::tr("Drop one saved game at a time.")};
    }
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) {
        return {{}, MainForm::tr("Only a saved game file on this computer can be dropped here.")};
    }
    const QString path = urls.constFirst().toLocalFile();
    if (QFileInfo(path).isDir()) {
        return {{}, MainForm::tr("Drop a saved game, not a folder.")};
    }
    return {path, {}};
}

}  // namespace

void MainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Every drag is welcome, so that a drop the window cannot use is told why.
    event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    const DroppedFile dropped = FileOfDrop(event->mimeData());
    // The drop is answered once the drag has ended: a message box opened inside the drop would
    // hold up the program the file came from.
    QMetaObject::invokeMethod(
        this,
        [this, dropped] {
            if (dropped.Refusal.isEmpty()) {
                OpenPath(dropped.Path);
            } else {
                ShowMessage(this, dropped.Refusal);
            }
        },
        Qt::QueuedConnection);
}

void MainForm::CloseFile() {
    state_.Game.Close();
    ShowNoFileState();
}

void MainForm::ShowNoFileState() {
    statusBar_->SetText(StatusPanel::File, StatusTexts::tr("Current File: None"));
    helpText1_->clear();
    helpText2_->clear();
    ClearOutline(*outline_, tags_, names_);
    ReadForFilter();
    RefreshMenus();
}

void MainForm::ShowHelp() {
    if (helpWindow_ == nullptr) {
        helpWindow_ = new QTextBrowser();
        helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
        helpWindow_->setWindowTitle(tr("Oskelin Help"));
        helpWindow_->setOpenLinks(true);
        helpWindow_->setOpenExternalLinks(false);
        helpWindow_->setSource(QUrl(HelpPage()));
        helpWindow_->resize(TwipsToPixels(9000), TwipsToPixels(8000));
    }
    helpWindow_->show();
    helpWindow_->raise();
}

void MainForm::CompareWith() {
    if (!state_.Game.IsOpen()) {
        return;
    }
    // The open save's kind first, as the only kind it can be compared with.
    QStringList filters{SaveFilters().Regular, SaveFilters().Campaign};
    if (state_.Game.Kind() == FileKind::Campaign) {
        filters.swapItemsAt(0, 1);
    }
    const std::optional<QString> chosen =
        ChooseFileToOpen(this, {QStringLiteral("CompareOpenDlog"), tr("Compare With Saved Game"), filters});
    if (!chosen || chosen->trimmed().isEmpty()) {
        return;
    }
    ShowComparison(FileLayerPath(*chosen));
}

void MainForm::ShowComparison(const std::string& otherPath) {
    try {
        // Read-only: comparing writes nothing, to either file.
        SavedGame other;
        other.OpenReadOnly(otherPath);
        if (other.Kind() != state_.Game.Kind()) {
            const QString regular = ShownPath(other.Kind() == FileKind::Regular ? other.Path() : state_.Game.Path());
            const QString campaign = ShownPath(other.Kind() == FileKind::Campaign ? other.Path() : state_.Game.Path());
            ShowMessage(this, tr("%1 is a regular save and %2 a campaign save. A regular and a campaign save are "
                                 "not compared: their records lie at other places.")
                                  .arg(QFileInfo(regular).fileName(), QFileInfo(campaign).fileName()));
            return;
        }
        const SaveComparison comparison = CompareSaves(state_.Game, other, state_.Tables);
        if (compareForm_ == nullptr) {
            compareForm_ = new CompareForm(
                this, [this](const RecordIdentity& record) { OpenRecord(record); },
                [this](const std::vector<TakenPart>& parts, const std::string& path) { TakeFromCompare(parts, path); });
        }
        compareForm_->ShowFor(comparison, state_.Game.Path(), other.Path(), state_.Scan, state_.Game.Kind());
    } catch (const std::exception& error) {
        ShowMessage(this, ShownError(error));
    }
}

void MainForm::TakeFromCompare(const std::vector<TakenPart>& parts, const std::string& otherPath) {
    try {
        SavedGame other;
        other.OpenReadOnly(otherPath);
        const std::string taken = TakenRecipe(parts, state_.Game, state_.Scan, other, state_.Tables);
        if (taken.empty()) {
            ShowMessage(compareForm_, tr("No editor can set what is selected: there is nothing to take."));
            return;
        }
        ShowRecipe(QString::fromStdString(taken));
    } catch (const std::exception& error) {
        ShowMessage(compareForm_, ShownError(error));
    }
}

void MainForm::OpenRecord(const RecordIdentity& record) {
    CheckedRecord checked;
    checked.What = record.What == RecordIdentity::Kind::Hero     ? CheckedRecord::Kind::Hero
                   : record.What == RecordIdentity::Kind::Castle ? CheckedRecord::Kind::Castle
                                                                 : CheckedRecord::Kind::Resources;
    checked.Id = record.Id;
    checked.Player = record.Player;
    OpenCheckedRecord(checked);
}

void MainForm::CheckOpenSave() {
    if (!state_.Game.IsOpen()) {
        return;
    }
    try {
        const SaveCheck check = CheckSave(state_.Game, state_.Tables);
        if (checkForm_ == nullptr) {
            checkForm_ = new CheckForm(
                this, [this](const CheckedRecord& record) { OpenCheckedRecord(record); },
                [this](const CheckedRecord& record) { FixCheckedRecord(record); });
        }
        checkForm_->ShowFor(check);
    } catch (const std::exception& error) {
        ShowMessage(checkForm_ != nullptr && checkForm_->isVisible() ? static_cast<QWidget*>(checkForm_) : this,
                    ShownError(error));
    }
}

void MainForm::NameLinesAfresh(const std::function<bool(const RecordIdentity&)>& written) {
    for (QTreeWidgetItemIterator it(outline_); *it != nullptr; ++it) {
        const int index = OutlineLineIndex(*it);
        if (index < 0 || index >= static_cast<int>(tags_.size())) {
            continue;
        }
        const std::optional<RecordIdentity> record = RecordOfTag(tags_[static_cast<std::size_t>(index)]);
        if (!record || !written(*record)) {
            continue;
        }
        try {
            std::string& name = names_[static_cast<std::size_t>(index)];
            name = OutlineName(*record, state_.Game, state_.Scan, state_.Tables);
            (*it)->setText(0, QString::fromStdString(name));
            filter_.TakeLine(static_cast<std::size_t>(index), name);
        } catch (const FileError&) {
            // A file that cannot be read keeps the line as it was.
        }
    }
    // The record may match the filter now, or no longer.
    ApplyFilter();
}

QTreeWidgetItem* MainForm::OutlineLineOf(const CheckedRecord& record) const {
    OutlineTag wanted;
    switch (record.What) {
        case CheckedRecord::Kind::Hero:
            wanted = {OutlineTag::Kind::Hero, record.Id, record.Player};
            break;
        case CheckedRecord::Kind::Castle:
            wanted = {OutlineTag::Kind::Castle, record.Id, record.Player};
            break;
        case CheckedRecord::Kind::Resources:
            wanted = {OutlineTag::Kind::Resources, record.Player, 0};
            break;
        default:
            return nullptr;
    }
    for (QTreeWidgetItemIterator it(outline_); *it != nullptr; ++it) {
        const int index = OutlineLineIndex(*it);
        if (index > 0 && index < static_cast<int>(tags_.size()) && tags_[static_cast<std::size_t>(index)] == wanted) {
            return *it;
        }
    }
    return nullptr;
}

void MainForm::OpenCheckedRecord(const CheckedRecord& record) {
    QTreeWidgetItem* line = OutlineLineOf(record);
    if (line == nullptr) {
        return;
    }
    // The outline shows the line, as if the user had opened the lines above it and picked it.
    expandingAll_ = true;
    for (QTreeWidgetItem* above = line->parent(); above != nullptr; above = above->parent()) {
        above->setExpanded(true);
    }
    expandingAll_ = false;
    outline_->setCurrentItem(line);
    outline_->scrollToItem(line);
    EditSelectedLine();
}

void MainForm::FixCheckedRecord(const CheckedRecord& record) {
    QWidget* parent = checkForm_;
    QTreeWidgetItem* line = OutlineLineOf(record);
    if (line == nullptr || (record.What != CheckedRecord::Kind::Hero && record.What != CheckedRecord::Kind::Castle)) {
        return;
    }
    const auto lineIndex = static_cast<std::size_t>(OutlineLineIndex(line));
    const std::optional<RecordIdentity> fixed = RecordOfTag(tags_[lineIndex]);
    const ByteRange bytes =
        record.What == CheckedRecord::Kind::Hero ? HeroRecordSpan(record.Offset) : CastleRecordSpan(record.Offset);
    try {
        // A save changed on disk since the outline was built is read again, and checked again:
        // the line may name another record now.
        if (ReadAgainIfChanged()) {
            CheckOpenSave();
            return;
        }
        // Remembered before the fix is worked out, so that a change on disk in between makes the
        // write ask rather than write over it.
        SeenOnDisk seen;
        seen.Remember(state_.Game, {bytes});
        const RecordFix fix = FixOf(state_.Game, record, state_.Tables);
        // The Update is named as the outline names the line, as the editor's would be.
        const std::string name = UpdateName(*fixed, names_[lineIndex], state_.Scan);
        if (fix.Refusal) {
            ShowMessage(parent, QString::fromStdString(*fix.Refusal));
            return;
        }
        if (fix.Writes.empty()) {
            CheckOpenSave();
            return;
        }
        if (!fix.Removes.empty()) {
            QString what;
            for (std::size_t i = 0; i < fix.Removes.size(); ++i) {
                if (i > 0) {
                    what += i + 1 == fix.Removes.size() ? tr(" and ") : QStringLiteral(", ");
                }
                what += QString::fromStdString(fix.Removes[i]);
            }
            const QString fixText = tr("Fix");
            const QString answer = AskQuestion(
                parent,
                tr("Fix removes %1 from %2, as an Update would. Fix it?").arg(what, QString::fromStdString(name)),
                {fixText, tr("Cancel")}, 1);
            if (answer != fixText) {
                return;
            }
        }
        WriteRuns(parent, name, seen, fix.Writes, WrittenBy::Fix,
                  [&fixed](const RecordIdentity& record) { return record == fixed; });
        // A save renamed over the open one may have opened read-only.
        statusBar_->SetText(StatusPanel::File, CurrentFileText(state_.Game));
        RefreshMenus();
    } catch (const std::exception& error) {
        ShowMessage(parent, ShownError(error));
    }
    CheckOpenSave();
}

WriteOutcome MainForm::WriteRuns(QWidget* parent, const std::string& name, SeenOnDisk& seen,
                                 std::vector<ByteSnapshot> runs, WrittenBy by,
                                 const std::function<bool(const RecordIdentity&)>& written) {
    GuardedWrite update = GuardedWrite::Runs(name, seen, state_.Game, std::move(runs));
    // The stamp after the write is the program's own doing, as after an Update.
    update.HearOwnWrites([this](const FileStamp& before, const FileStamp& after) {
        OwnWrites own;
        own.Add(before, after);
        outlineStamp_ = own.Follow(outlineStamp_);
    });
    const WriteOutcome outcome = WriteWithPrompt(parent, state_.Game, update);
    if (outcome != WriteOutcome::Refused) {
        NameLinesAfresh(written);
    }
    if (outcome == WriteOutcome::Written && !state_.Game.Journal().Entries().empty()) {
        SayWritten(by, &state_.Game.Journal().Entries().back());
    }
    return outcome;
}

void MainForm::SayWritten(WrittenBy by, const JournalEntry* entry) {
    if (entry == nullptr) {
        return;
    }
    const auto values = static_cast<int>(DescribeUpdate(*entry, state_.Game.Kind(), state_.Tables).size());
    statusBar_->showMessage(WrittenText(by, QString::fromStdString(entry->What), values), kWrittenTextMilliseconds);
}

void MainForm::CopySelection() {
    // A save changed on disk is read again first: the line may name another record now.
    if (!state_.Game.IsOpen() || ReadAgainIfChanged()) {
        return;
    }
    const QList<QTreeWidgetItem*> selected = outline_->selectedItems();
    try {
        QGuiApplication::clipboard()->setMimeData(
            RecordsMimeData(state_, PickOfLine(selected.isEmpty() ? nullptr : selected.constFirst(), tags_)));
    } catch (const std::exception& error) {
        ShowMessage(this, ShownError(error));
    }
}

void MainForm::ChangeMany() { ShowRecipe(std::nullopt); }

void MainForm::PasteRecipe() {
    if (!state_.Game.IsOpen()) {
        return;
    }
    const int index = OutlineLineIndex(outline_->currentItem());
    std::optional<RecordIdentity> selected;
    if (index > 0 && index < static_cast<int>(tags_.size())) {
        selected = RecordOfTag(tags_[static_cast<std::size_t>(index)]);
    }
    ShowRecipe(QString::fromStdString(
        PastedRecipe(QGuiApplication::clipboard()->text().toStdString(), selected, state_.Tables)));
}

void MainForm::ShowRecipe(const std::optional<QString>& text) {
    if (!state_.Game.IsOpen()) {
        return;
    }
    if (recipeForm_ == nullptr) {
        recipeForm_ = new RecipeForm(
            this, state_, [this](const recipe::RecipePlan& plan, SeenOnDisk& seen) { ApplyRecipe(plan, seen); });
    }
    recipeForm_->ShowWith(text);
}

void MainForm::ApplyRecipe(const recipe::RecipePlan& plan, SeenOnDisk& seen) {
    QWidget* parent = recipeForm_;
    try {
        // A save changed on disk since the outline was built is read again; the window plans the
        // recipe afresh, for the user to look at before applying it.
        if (ReadAgainIfChanged()) {
            return;
        }
        std::vector<RecordIdentity> records;
        std::string lastName;
        for (const recipe::ValueChange& change : plan.Changes) {
            if (std::find(records.begin(), records.end(), change.Record) == records.end()) {
                records.push_back(change.Record);
                lastName = change.RecordName;
            }
        }
        // One record's change is named as its editor's Update would be.
        const std::string name =
            records.size() == 1 ? UpdateName(records.front(), lastName, state_.Scan)
                                : tr("Change many: %1 records").arg(static_cast<int>(records.size())).toStdString();
        const WriteOutcome outcome =
            WriteRuns(parent, name, seen, plan.Writes, WrittenBy::Recipe, [&records](const RecordIdentity& record) {
                return std::find(records.begin(), records.end(), record) != records.end();
            });
        // A save renamed over the open one may have opened read-only.
        statusBar_->SetText(StatusPanel::File, CurrentFileText(state_.Game));
        RefreshMenus();
        // A compare the recipe was taken from shows the saves as they are now.
        if (outcome == WriteOutcome::Written && compareForm_ != nullptr && compareForm_->isVisible()) {
            ShowComparison(compareForm_->OtherPath());
            recipeForm_->raise();
        }
    } catch (const std::exception& error) {
        ShowMessage(parent, ShownError(error));
    }
}

void MainForm::EndProgram() { close(); }

void MainForm::closeEvent(QCloseEvent* event) {
    // However the program ends, the save is closed; nothing is asked and nothing written.
    state_.Game.Close();
    if (helpWindow_ != nullptr) {
        helpWindow_->close();
    }
    event->accept();
}

bool MainForm::ReadAgainIfChanged() {
    bool changed = true;  // a file that cannot be checked is read again, or closed
    try {
        const PathState path = state_.Game.CheckPath();
        if (path == PathState::Removed) {
            // Nothing to read again: the outline stays, and so does the file, until a file
            // stands at the path again or the user opens another.
            ShowMessage(this, SaveGoneText(state_.Game, false));
            return true;
        }
        // Another file at the path, or one an editor reopened there, is another save.
        changed = path == PathState::Replaced || state_.Game.Identity() != outlineFile_ ||
                  state_.Game.Stamp() != outlineStamp_;
    } catch (const FileError&) {
    }
    if (!changed) {
        return false;
    }
    const std::string path = state_.Game.Path();
    if (OpenSave(path)) {
        ShowMessage(this, OutlineReadAgainText(state_.Game));
    }
    return true;
}

void MainForm::FollowEditor(EditorWindow* editor) {
    connect(editor, &EditorWindow::editFinished, this, [this, editor](bool written) {
        outlineStamp_ = editor->Written().Follow(outlineStamp_);
        if (written && editing_) {
            NameLinesAfresh([this](const RecordIdentity& record) { return record == *editing_; });
            const std::vector<JournalEntry>& entries = state_.Game.Journal().Entries();
            SayWritten(WrittenBy::Update, entries.empty() ? nullptr : &entries.back());
        }
        // An editor may have reopened the save at its path, and found it read-only.
        statusBar_->SetText(StatusPanel::File, CurrentFileText(state_.Game));
        RefreshMenus();
        show();
    });
}

void MainForm::EditSelectedLine() {
    const int index = OutlineLineIndex(outline_->currentItem());
    if (index <= 0 || index >= static_cast<int>(tags_.size())) {
        return;
    }
    if (tags_[static_cast<std::size_t>(index)].Tag == OutlineTag::Kind::None || ReadAgainIfChanged()) {
        return;
    }
    const OutlineTag& tag = tags_[static_cast<std::size_t>(index)];
    editing_ = RecordOfTag(tag);
    EditTarget target;
    EditorWindow* editor = nullptr;
    switch (tag.Tag) {
        case OutlineTag::Kind::Hero:
            target.PlayerNumber = tag.OwnerPlayer;
            target.ItemName = state_.Tables.HeroNames.NameOf(tag.ItemId);
            target.RecordOffset = state_.Scan.Heroes.OffsetOf(tag.ItemId).value_or(0);
            if (heroEditor_ == nullptr) {
                heroEditor_ = new HeroEditor(state_.Game, state_.Tables);
                FollowEditor(heroEditor_);
            }
            editor = heroEditor_;
            break;
        case OutlineTag::Kind::Castle: {
            const CastleDirectoryEntry& entry = state_.Scan.Castles.Entries.at(static_cast<std::size_t>(tag.ItemId));
            target.PlayerNumber = tag.OwnerPlayer;
            target.ItemName = entry.Name;
            target.RecordOffset = entry.Offset;
            if (castleEditor_ == nullptr) {
                castleEditor_ = new CastleEditor(state_.Game, state_.Tables);
                FollowEditor(castleEditor_);
            }
            editor = castleEditor_;
            break;
        }
        case OutlineTag::Kind::Resources:
            target.PlayerNumber = tag.ItemId;
            if (resourceEditor_ == nullptr) {
                resourceEditor_ = new ResourceEditor(state_.Game);
                FollowEditor(resourceEditor_);
            }
            editor = resourceEditor_;
            break;
        case OutlineTag::Kind::None:
            return;
    }
    if (target.PlayerNumber >= 1 && target.PlayerNumber <= kMaxPlayers) {
        target.PlayerName = state_.Scan.Kingdoms.Player(target.PlayerNumber).KingdomName;
    }
    // The Edit menu and the history name an Update as the outline names its line.
    target.UpdateName = UpdateName(*editing_, names_[static_cast<std::size_t>(index)], state_.Scan);
    // The main window goes first, so that an editor that cannot read its values and finishes at
    // once leaves the main window showing.
    hide();
    editor->Edit(target);
}

}  // namespace oskelin

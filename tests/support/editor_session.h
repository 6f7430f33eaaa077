// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One fixture for every editor window: a synthetic save written to a temporary file and opened
// the way the main window opens it (tables, directories, scans), and an editor shown for one
// edit target the way the outline's double click shows it. A stand-in main window hides while
// the editor shows and shows again when the editor says it has finished, as the main window does.

#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "editing/editor_window.h"
#include "support/gui_driver.h"
#include "support/program_fixture.h"
#include "support/save_builder.h"

namespace oskelin::testing {

template <typename Form>
class EditorSession {
    static_assert(std::is_base_of_v<EditorWindow, Form>);

public:
    // `keepBytes`: cut the file to this many bytes before opening it (0 keeps it whole).
    explicit EditorSession(const SaveBuilder& save, std::size_t keepBytes = 0)
        : bytes_(Trimmed(save.Bytes(), keepBytes)),
          save_(bytes_, SaveFileName(save.Kind())),
          state_(std::make_unique<ProgramState>()),
          main_(std::make_unique<QWidget>()) {
        OpenForEditing(*state_, save_.Path());
        main_->show();
    }
    ~EditorSession() {
        form_.reset();
        state_->Game.Close();
    }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // The targets the outline hands over for a player's resources, a hero and a castle.
    EditTarget ResourcesTarget(int player) const {
        return {player, PlayerName(player), {}, 0, "Resources of Player " + std::to_string(player)};
    }
    EditTarget HeroTarget(int heroId, int player) const {
        const std::string name = state_->Tables.HeroNames.NameOf(heroId);
        return {player, PlayerName(player), name, state_->Scan.Heroes.OffsetOf(heroId).value_or(0), name};
    }
    EditTarget CastleTarget(int castleId, int player) const {
        const CastleDirectoryEntry& entry = state_->Scan.Castles.Entries.at(static_cast<std::size_t>(castleId));
        return {player, PlayerName(player), entry.Name, entry.Offset, entry.Name};
    }

    // Hides the main window and shows the editor for the target (creating it on first use).
    Form& Show(const EditTarget& target) {
        if (form_ && form_->isVisible()) {
            throw std::logic_error("the editor is still open: leave it through Update or Cancel first");
        }
        if (!form_) {
            form_ = MakeForm();
            QObject::connect(form_.get(), &EditorWindow::editFinished, main_.get(), [this](bool written) {
                finished_.push_back(written);
                main_->show();
            });
        }
        main_->hide();
        form_->Edit(target);
        return *form_;
    }
    // Shows the editor again for the target it had last.
    Form& ShowAgain() { return Show(form_->Target()); }

    Form& Editor() { return *form_; }
    const Form& Editor() const { return *form_; }
    ProgramState& State() { return *state_; }
    const ProgramState& State() const { return *state_; }
    QWidget& MainWindow() { return *main_; }
    // What each editFinished signal said, in order.
    const std::vector<bool>& Finished() const { return finished_; }
    bool BackAtMainWindow() const { return !form_->isVisible() && main_->isVisible(); }

    template <typename T>
    T* Get(const QString& name) const {
        return Child<T>(form_.get(), name);
    }

    const std::vector<std::uint8_t>& Before() const { return bytes_; }
    std::vector<std::uint8_t> Now() const { return save_.Read(); }
    // The offsets where the file now differs from the save, relative to `base`.
    std::vector<FileOffset> ChangedFrom(FileOffset base) const {
        std::vector<FileOffset> changed = ChangedOffsets(bytes_, Now());
        for (FileOffset& offset : changed) {
            offset -= base;
        }
        return changed;
    }

private:
    static std::vector<std::uint8_t> Trimmed(std::vector<std::uint8_t> bytes, std::size_t keep) {
        if (keep != 0) {
            bytes.resize(keep);
        }
        return bytes;
    }
    std::string PlayerName(int player) const {
        return player >= 1 && player <= kMaxPlayers ? state_->Scan.Kingdoms.Player(player).KingdomName : std::string();
    }
    std::unique_ptr<Form> MakeForm() {
        if constexpr (std::is_constructible_v<Form, SavedGame&, const Vocabulary&>) {
            return std::make_unique<Form>(state_->Game, state_->Tables);
        } else {
            return std::make_unique<Form>(state_->Game);
        }
    }

    std::vector<std::uint8_t> bytes_;
    TempSave save_;
    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<QWidget> main_;
    std::unique_ptr<Form> form_;
    std::vector<bool> finished_;
};

}  // namespace oskelin::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A saved game with one hero of known content, opened in the hero editor through the editor
// session every editor's tests share. The helpers act as a user would: click tabs, type, pick list
// entries from the popup, press the arrows and buttons.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editors/hero/hero_editor.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"
#include "ui/choice_box.h"
#include "ui/spin_button.h"
#include "ui/tab_control.h"

namespace oskelin::testing {

namespace H = hero_layout;

// What a fixture hero's record holds in the fields the editor reads. The defaults are a clean
// hero: no troops, no skills, no spells, every artifact slot empty.
struct HeroFields {
    std::uint8_t Attack = 10, Defense = 20, SpellPower = 30, Knowledge = 5;
    std::int32_t Experience = 1000;
    std::int16_t SpellPoints = 7;
    std::array<std::uint8_t, 5> TroopCodes{};
    std::array<std::int16_t, 5> TroopCounts{};
    std::array<std::uint8_t, 14> SkillLevels{};  // by skill code - 1
    std::array<std::uint8_t, 14> SkillSlots{};   // by skill code - 1
    std::uint8_t SkillCount = 0;
    std::array<std::uint8_t, 48> Combat{};
    std::array<std::uint8_t, 17> NonCombat{};
    std::array<std::uint8_t, 14> Artifacts = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

    HeroFields& Skill(int code, int slot, std::uint8_t level) {
        SkillSlots[static_cast<std::size_t>(code - 1)] = static_cast<std::uint8_t>(slot);
        SkillLevels[static_cast<std::size_t>(code - 1)] = level;
        return *this;
    }
    HeroFields& Troop(int slot, std::uint8_t code, std::int16_t count) {
        TroopCodes[static_cast<std::size_t>(slot - 1)] = code;
        TroopCounts[static_cast<std::size_t>(slot - 1)] = count;
        return *this;
    }
};

inline void WriteHeroFields(SaveBuilder& save, FileOffset h, const HeroFields& f) {
    save.Word(h + H::kSpellPoints, f.SpellPoints);
    save.Dword(h + H::kExperience, f.Experience);
    save.Byte(h + H::kAttack, f.Attack).Byte(h + H::kDefense, f.Defense);
    save.Byte(h + H::kSpellPower, f.SpellPower).Byte(h + H::kKnowledge, f.Knowledge);
    for (int n = 0; n < 5; ++n) {
        save.Byte(h + H::kTroopCodes + n, f.TroopCodes[static_cast<std::size_t>(n)]);
        save.Word(h + H::kTroopCounts + 2 * n, f.TroopCounts[static_cast<std::size_t>(n)]);
    }
    for (int c = 0; c < 14; ++c) {
        save.Byte(h + H::kSkillLevels + c, f.SkillLevels[static_cast<std::size_t>(c)]);
        save.Byte(h + H::kSkillSlots + c, f.SkillSlots[static_cast<std::size_t>(c)]);
    }
    save.Byte(h + H::kSkillCount, f.SkillCount);
    for (int s = 0; s < 48; ++s) {
        save.Byte(h + H::kCombatSpells + s, f.Combat[static_cast<std::size_t>(s)]);
    }
    for (int s = 0; s < 17; ++s) {
        save.Byte(h + H::kNonCombatSpells + s, f.NonCombat[static_cast<std::size_t>(s)]);
    }
    for (int n = 0; n < 14; ++n) {
        save.Byte(h + H::kArtifacts + n, f.Artifacts[static_cast<std::size_t>(n)]);
    }
}

// The hero of the session is hero id 0 in a regular save and id 1 in a campaign save, owned by
// the second of two players, so that both the kind's shift and the player number matter.
inline int SessionHeroId(FileKind kind) { return kind == FileKind::Regular ? 0 : 1; }

// A save whose session hero has the given fields. Everything else, other bytes of the hero's
// record included, is random, so that a stray write shows.
inline SaveBuilder HeroSave(FileKind kind, const HeroFields& fields) {
    SaveBuilder save(kind);
    const auto id = static_cast<std::uint8_t>(SessionHeroId(kind));
    save.Player("Aldric", {7}).Player("Ysolde", {id, 9});
    WriteHeroFields(save, HeroRecordOffset(id, kind), fields);
    return save;
}

// A hero with something in every kind of field: Archery 2 in slot 1 and Wisdom 3 in slot 3,
// 10 Archers in troop slot 1, a Spell Book in artifact slot 2, View Mines and Fireball known.
inline HeroFields StockedHero() {
    HeroFields f;
    f.Skill(2, 1, 2).Skill(8, 3, 3);
    f.SkillCount = 2;
    f.Troop(1, 1, 10);
    f.Artifacts[1] = 81;
    f.NonCombat[0] = 1;
    f.Combat[0] = 1;
    return f;
}

// The hero editor over a HeroSave, handed the session hero of player 2.
class HeroSession : public EditorSession<HeroEditor> {
public:
    explicit HeroSession(const SaveBuilder& save, std::size_t keepBytes = 0)
        : EditorSession(save, keepBytes), handOver_(HeroTarget(SessionHeroId(save.Kind()), 2)) {
        h_ = handOver_.RecordOffset;
    }

    // Shows the editor for the hand-over, as the outline's double click does.
    HeroEditor& Open() { return Show(handOver_); }
    // What the next Open hands over.
    EditTarget& HandOver() { return handOver_; }

    HeroEditor& Form() { return Editor(); }
    FileOffset H() const { return h_; }

    // The changed bytes, as offsets relative to the hero's record start.
    std::set<FileOffset> ChangedRelative() const {
        const std::vector<FileOffset> changed = ChangedFrom(h_);
        return {changed.begin(), changed.end()};
    }
    int ByteAt(FileOffset relative) const { return Now().at(static_cast<std::size_t>(h_ + relative)); }
    int WordAt(FileOffset relative) const {
        const auto bytes = Now();
        const auto at = static_cast<std::size_t>(h_ + relative);
        return static_cast<std::int16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
    }

    // The editor makes a page's controls when the page first comes to the front, as a user
    // brings it there; a control not made yet is looked for by bringing each page to the front.
    template <typename T>
    T* Get(const QString& name) const {
        if (auto* found = Editor().template findChild<T*>(name)) {
            return found;
        }
        ShowEveryPage();
        return EditorSession::Get<T>(name);
    }

    // Brings every page to the front once, by clicking its tab, and then the one in front before.
    void ShowEveryPage() const { ClickEveryTab(*EditorSession::Get<TabControl>(QStringLiteral("SSTab1"))); }

    QLineEdit* Box(const QString& name) const { return Get<QLineEdit>(name); }
    ChoiceBox* Choice(const QString& name) const { return Get<ChoiceBox>(name); }
    QCheckBox* Check(const QString& name) const { return Get<QCheckBox>(name); }

    // Brings a tab to the front by clicking its caption.
    void ShowTab(const QString& caption) const {
        auto* tabs = Get<TabControl>(QStringLiteral("SSTab1"));
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(i).center());
                return;
            }
        }
        throw std::runtime_error("no tab " + caption.toStdString());
    }

    // Brings the tab that holds a control to the front, as a user must before reaching it.
    void Reveal(QWidget* control) const {
        auto* tabs = Get<TabControl>(QStringLiteral("SSTab1"));
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control) && tabs->currentIndex() != i) {
                ShowTab(tabs->tabText(i));
            }
        }
    }

    void Type(const QString& name, const QString& text) const {
        QWidget* box = Get<QWidget>(name);
        Reveal(box);
        TypeInto(box, text);
    }

    // Opens the box's list and clicks the entry at the list position, as a user does.
    void Pick(const QString& name, int position) const {
        ChoiceBox* box = Choice(name);
        Reveal(box);
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QModelIndex item = view->model()->index(position, box->modelColumn());
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    }

    void ClickCheck(const QString& name) const {
        QCheckBox* box = Check(name);
        Reveal(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void Press(const QString& name) const {
        auto* button = Get<QPushButton>(name);
        Reveal(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Arrow(const QString& spin, bool up) const {
        Reveal(Get<SpinButton>(spin));
        auto* arrow = Child<QToolButton>(Get<SpinButton>(spin), up ? QStringLiteral("Up") : QStringLiteral("Down"));
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    void Update() const { Press(QStringLiteral("UpdateHeroTabButton")); }
    void Cancel() const { Press(QStringLiteral("CancelHeroTabButton")); }

private:
    EditTarget handOver_;
    FileOffset h_ = 0;
};

}  // namespace oskelin::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Check Save through the real windows: the findings in the check window's tree, Open to the
// record's editor, Fix through the checks before every write with Undo after it, and a check that
// writes nothing.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <random>

#include "app/main_window.h"
#include "app/one_player_save.h"
#include "editing/status_texts.h"
#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "support/window_checks.h"

namespace oskelin::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Ann's save with no name in the player and castle places after the last, as the game leaves them:
// the builder fills every other byte at random.
Bytes CleanAnnSave() {
    // The builder's random bytes in unused name places could look like further players or castles,
    // so the tests start from this cleaned copy and add only the faults they want to see.
    Bytes bytes = AnnKnightSave();
    // Players count from 1 and their name places from 0, so p = 2 clears the place one step after
    // the first. Ann, player 1, keeps her name.
    for (int p = 2; p <= kMaxPlayers; ++p) {
        for (FileOffset i = 0; i < kingdom_layout::kPlayerNameStep; ++i) {
            bytes[static_cast<std::size_t>(kingdom_layout::kPlayerNames + kingdom_layout::kPlayerNameStep * (p - 1) +
                                           i)] = 0;
        }
    }
    // Castle indexes count from 0. Castle 0 is Ann's own and is skipped, because later tests find
    // it by its line in the check's tree.
    for (int c = 1; c < kCastleCount; ++c) {
        for (FileOffset i = 0; i < castle_layout::kNameMaxBytes; ++i) {
            bytes[static_cast<std::size_t>(CastleRecordOffset(c, FileKind::Regular) + castle_layout::kName + i)] = 0;
        }
    }
    return bytes;
}

// Both helpers give absolute offsets in a regular save file, ready to index the byte vector or to
// compare with what ChangedOffsets returns.
FileOffset DwellingWord() { return CastleRecordOffset(0, FileKind::Regular) + castle_layout::kDwellingFlags; }
FileOffset Hero0(FileOffset field) { return HeroRecordOffset(0, FileKind::Regular) + field; }

// A number of `width` bytes at `at`, low byte first, as the file stores its numbers.
void PutValue(Bytes& bytes, FileOffset at, std::int64_t value, FileOffset width) {
    // Bytes above `width` are dropped and a negative value goes in as two's complement. 2000000
    // (0x1E8480) in 4 bytes becomes 80 84 1E 00, and -100 becomes 9C FF FF FF.
    for (FileOffset i = 0; i < width; ++i) {
        bytes[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    }
}
void PutWord(Bytes& bytes, FileOffset at, std::uint16_t word) { PutValue(bytes, at, word, 2); }

// Ann's Knight castle with dwelling 6 upgraded twice, which a Knight castle does not allow.
Bytes ForbiddenUpgradeSave() {
    Bytes bytes = CleanAnnSave();
    // The whole word is replaced, so the builder's random bits are gone and just two bits stand, 3
    // and 14, which the check later shows as 0x4008.
    PutWord(bytes, DwellingWord(), (1U << castle_bits::DwellingBit(1)) | (1U << castle_bits::kSecondUpgrade));
    return bytes;
}

// Lord Kilburn with more experience than the hero editor lets through.
Bytes RefusedExperienceSave() {
    Bytes bytes = CleanAnnSave();
    // RandomRecord draws accepted experience from 0 to 1000000, so this value lies well past the
    // upper end. It is refused, not rewritten, and the check offers no Fix for its line.
    PutValue(bytes, Hero0(hero_layout::kExperience), 2000000, 4);
    return bytes;
}

// A record's line in the outline and the editor it opens, by the names of its window and buttons.
struct RecordEditor {
    const char* Heading;  // the outline's heading above the record's line, if any
    const char* Line;     // how the record's line begins, in the outline and in the check's tree
    const char* Form;
    const char* Update;
    const char* Cancel;
};
constexpr RecordEditor kHeroEditor = {"Heroes", "Lord Kilburn", "HeroTabForm", "UpdateHeroTabButton",
                                      "CancelHeroTabButton"};
constexpr RecordEditor kCastleEditor = {"Castles", "Castle0", "CastleEditForm", "UpdateButtonT", "CancelButtonT"};
constexpr RecordEditor kResourceEditor = {"", "Resources", "HResForm", "UpdateButtonR", "CancelButtonR"};

// A record an Update with nothing changed rewrites, and the editor that writes it.
struct RewrittenCase {
    const char* Name;
    // A lambda without captures converts to this plain function pointer. It edits a fresh clean
    // save in place, so the rows do not affect one another.
    void (*Change)(Bytes&);
    const RecordEditor* Editor;
};

// A row must give at least one rewritten finding and no refused one: its test expects a single Fix
// to leave no problems and the editor's Update to raise no message.
const RewrittenCase kRewritten[] = {
    {"a second upgrade a Knight castle does not allow",
     [](Bytes& b) {
         PutWord(b, DwellingWord(), (1U << castle_bits::DwellingBit(1)) | (1U << castle_bits::kSecondUpgrade));
     },
     &kCastleEditor},
    {"a tavern and an upgrade of dwelling 6 in a castle of type 5",
     [](Bytes& b) {
         b[static_cast<std::size_t>(CastleRecordOffset(0, FileKind::Regular) + castle_layout::kType)] = 5;
         // 0x0805 sets bits 0, 2 and 11. Bit 11 is one of the two bits whose building depends on
         // the castle type, which is why the type is set along with the word.
         PutWord(b, CastleRecordOffset(0, FileKind::Regular) + castle_layout::kBuildingFlags, 0x0805);
         PutWord(b, DwellingWord(), 1U << castle_bits::UpgradeBit(6));
     },
     &kCastleEditor},
    {"dwelling 2 in its own and its upgrade bit",
     [](Bytes& b) {
         // The same dwelling is recorded in two places at once, and 0x8001 sets bits 0 and 15 as
         // well, so the word has more in it than the doubled dwelling.
         PutWord(b, DwellingWord(), (1U << castle_bits::DwellingBit(2)) | (1U << castle_bits::UpgradeBit(2)) | 0x8001);
     },
     &kCastleEditor},
    {"a negative troop count",
     [](Bytes& b) {
         // Codes take one byte per troop slot and counts take two, so the second slot is at +1
         // among the codes and at +2 among the counts. The count -4 is stored as FC FF.
         b[static_cast<std::size_t>(Hero0(hero_layout::kTroopCodes + 1))] = 1;
         PutWord(b, Hero0(hero_layout::kTroopCounts + 2), static_cast<std::uint16_t>(-4));
     },
     &kHeroEditor},
    {"skills in slot 9 and twice in slot 1, a level not held and a wrong count",
     [](Bytes& b) {
         // The skill bytes are indexed by skill, and the byte's value is the slot that the skill
         // sits in. Entry 2 claims slot 9, one past the 1 to 8 that RandomRecord treats as usual,
         // while entries 0 and 4 both claim slot 1.
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillSlots + 2))] = 9;
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillLevels + 2))] = 2;
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillSlots + 0))] = 1;
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillLevels + 0))] = 1;
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillSlots + 4))] = 1;
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillLevels + 4))] = 3;
         // Entry 6 gets a level but no slot here, which makes it the level of a skill that the
         // hero does not hold.
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillLevels + 6))] = 3;
         // The count says 5 although only three skills were given a slot above.
         b[static_cast<std::size_t>(Hero0(hero_layout::kSkillCount))] = 5;
     },
     &kHeroEditor},
};

// Lord Kilburn's, Castle0's or Ann's resources' values drawn at random, mostly from what the editors
// accept and now and then from what they refuse or rewrite, so that one record often holds several
// faults.
class RandomRecord {
public:
    // A seed fixes the whole run of draws, so a failing row can be repeated by its seed. The
    // standard leaves the distribution's algorithm open, so another standard library may draw
    // other values from the same seed.
    explicit RandomRecord(std::uint32_t seed) : random_(seed) {}

    void Hero(Bytes& b) {
        const auto at = [](FileOffset field) { return static_cast<std::size_t>(Hero0(field)); };
        // One time in ten the value falls near an edge of the accepted range: -6 to 4 around the
        // lower end, or 999996 to 1000006 around the upper. Some of these are still accepted, so
        // both sides of each limit get tried.
        PutValue(b, Hero0(hero_layout::kExperience),
                 Chance(90) ? In(0, 1000000) : In(-5, 5) + (Chance(50) ? -1 : 1000001), 4);
        for (const FileOffset skill :
             {hero_layout::kAttack, hero_layout::kDefense, hero_layout::kSpellPower, hero_layout::kKnowledge}) {
            b[at(skill)] = Byte(0, 255);
        }
        for (FileOffset n = 0; n < kHeroTroopSlots; ++n) {
            // Code and count are drawn independently, so a slot can pair a valid creature with no
            // troops or a negative count, and an unknown creature with a positive one.
            b[at(hero_layout::kTroopCodes + n)] = Creature();
            PutWord(b, Hero0(hero_layout::kTroopCounts + 2 * n), Count());
        }
        int held = 0;
        for (FileOffset c = 0; c < kSkillCodes; ++c) {
            const bool holds = Chance(40);
            held += holds ? 1 : 0;
            // Slots are drawn without regard to those already taken, so two skills often share
            // one. A skill that is not held gets slot 0.
            b[at(hero_layout::kSkillSlots + c)] = holds ? (Chance(90) ? Byte(1, 8) : Byte(9, 255)) : 0;
            // A held skill mostly gets level 1 to 3, otherwise any byte. One that is not held
            // still gets a stray level one time in five, the fault that the fixed case above makes
            // by hand.
            b[at(hero_layout::kSkillLevels + c)] =
                holds ? (Chance(90) ? Byte(1, 3) : Byte(0, 255)) : (Chance(80) ? 0 : Byte(1, 3));
        }
        // Half the time the count matches the skills just drawn; otherwise it is 0 to 10, which
        // can also match by luck.
        b[at(hero_layout::kSkillCount)] = Chance(50) ? static_cast<std::uint8_t>(held) : Byte(0, 10);
        // The layout constant is the offset of the combat flags, while the two unqualified names
        // are numbers of spells. One loop covers both sets, which relies on the non-combat flags
        // following the combat flags directly.
        for (FileOffset s = 0; s < kCombatSpells + kNonCombatSpells; ++s) {
            b[at(hero_layout::kCombatSpells + s)] = Chance(95) ? Byte(0, 1) : Byte(2, 255);
        }
        for (FileOffset n = 0; n < kHeroArtifactSlots; ++n) {
            // Six slots in ten are empty. Of the rest one in twenty gets a code from 82 to 254, so
            // about 2 slots in 100 hold such a code.
            b[at(hero_layout::kArtifacts + n)] =
                Chance(60) ? kEmptyArtifactSlot : (Chance(95) ? Byte(0, 81) : Byte(82, 254));
        }
    }

    void Castle(Bytes& b) {
        const FileOffset castle = CastleRecordOffset(0, FileKind::Regular);
        // Types 0 to 5 are the codes that CastleTypeTable holds; one draw in ten falls outside
        // them.
        b[static_cast<std::size_t>(castle + castle_layout::kType)] = Chance(90) ? Byte(0, 5) : Byte(6, 255);
        for (FileOffset n = 0; n < kGarrisonSlots; ++n) {
            b[static_cast<std::size_t>(castle + castle_layout::kGarrisonCodes + n)] = Creature();
            PutWord(b, castle + castle_layout::kGarrisonCounts + 2 * n, Count());
        }
        PutWord(b, castle + castle_layout::kBuildingFlags, static_cast<std::uint16_t>(In(0, 0xFFFF)));
        // Half the time only dwellings, each in one bit; else any word.
        std::uint16_t dwellings = 0;
        if (Chance(50)) {
            for (int d = 1; d <= 6; ++d) {
                if (Chance(50)) {
                    // No upgrade bit is set on this path, and with six even chances the word can
                    // also stay 0. The cast is needed because the shift yields a wider type than
                    // the word.
                    dwellings |= static_cast<std::uint16_t>(1U << castle_bits::DwellingBit(d));
                }
            }
        } else {
            dwellings = static_cast<std::uint16_t>(In(0, 0xFFFF));
        }
        PutWord(b, castle + castle_layout::kDwellingFlags, dwellings);
        b[static_cast<std::size_t>(castle + castle_layout::kMageGuildLevel)] = Chance(80) ? Byte(0, 5) : Byte(6, 255);
    }

    void Resources(Bytes& b) {
        // Resource blocks are asked for by player number, so Ann's is 1, whereas her hero and
        // castle records are asked for by index 0.
        const FileOffset block = ResourceBlockOffset(1, FileKind::Regular);
        for (const RecordField& field : resource_layout::kFields) {
            // The upper limit comes from the layout's own table, so a changed limit there moves
            // the drawn range with it. The lower end is taken to be 0 for these fields.
            const std::int64_t high = field.Limits->High;
            // One value in twenty leaves the range, half of those below zero and half from one
            // above the limit up to twice the limit. The sums are done in 64 bits, and PutValue
            // then keeps the field's own width.
            PutValue(b, block + field.Offset,
                     Chance(95) ? In(0, high) : (Chance(50) ? In(-100, -1) : In(high + 1, 2 * high)), field.Width);
        }
    }

private:
    // Both ends are included. The other draws go through this one and share one generator, so
    // adding or moving a draw changes what every later draw of the same seed gives.
    std::int64_t In(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }
    // The draw has 100 outcomes, 0 to 99, so Chance(90) holds for 0 to 89, exactly nine times in
    // ten.
    bool Chance(int percent) { return In(0, 99) < percent; }
    std::uint8_t Byte(int low, int high) { return static_cast<std::uint8_t>(In(low, high)); }
    // A creature the table holds, now and then one it does not.
    std::uint8_t Creature() { return Chance(90) ? Byte(0, 65) : Byte(66, 255); }
    // A count of troops: as often a positive one as none or a negative one.
    std::uint16_t Count() {
        // Half the counts are positive, a quarter are zero and a quarter are negative. The cast
        // keeps the signed value's bit pattern, so -1 is returned as 0xFFFF.
        if (Chance(50)) {
            return static_cast<std::uint16_t>(In(1, 32767));
        }
        return Chance(50) ? 0 : static_cast<std::uint16_t>(In(-32768, -1));
    }

    std::mt19937 random_;
};

// The records RandomRecord fills, and the editor of each.
struct RandomEditor {
    const char* Record;
    // A pointer to a member function, so the test can build one RandomRecord from the seed and
    // then call the filler its row names.
    void (RandomRecord::*Fill)(Bytes&);
    const RecordEditor* Editor;
};

const RandomEditor kRandomEditors[] = {
    {"hero", &RandomRecord::Hero, &kHeroEditor},
    {"castle", &RandomRecord::Castle, &kCastleEditor},
    {"resources", &RandomRecord::Resources, &kResourceEditor},
};

// The tree's lines, depth first, as "level:text|kind".
QStringList TreeLines(const QTreeWidget& tree) {
    QStringList lines;
    // A lambda cannot name itself, so it is handed itself as `self` to recurse. The written-out
    // `-> void` is needed, as a return type still being deduced could not be used by the inner
    // call.
    const auto visit = [&lines](QTreeWidgetItem* item, int level, auto& self) -> void {
        // Column 1 holds the finding's kind. Player and record lines have none and get no bar: a
        // player reads "1:Player  1 - Ann", while a finding's line begins "3:" and ends
        // "|rewritten".
        lines << QString::number(level) + QLatin1Char(':') + item->text(0) +
                     (item->text(1).isEmpty() ? QString() : QLatin1Char('|') + item->text(1));
        for (int i = 0; i < item->childCount(); ++i) {
            self(item->child(i), level + 1, self);
        }
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        visit(tree.topLevelItem(i), 1, visit);
    }
    return lines;
}

// The record line (below a player line) that begins with the text, or none when the record has no
// finding.
QTreeWidgetItem* RecordLine(const QTreeWidget& tree, const QString& text) {
    // The first match in tree order wins. The tree owns the returned item, so look it up again
    // after anything that may rebuild the list, such as a Fix, which checks the save anew.
    for (int p = 0; p < tree.topLevelItemCount(); ++p) {
        QTreeWidgetItem* player = tree.topLevelItem(p);
        for (int r = 0; r < player->childCount(); ++r) {
            if (player->child(r)->text(0).startsWith(text)) {
                return player->child(r);
            }
        }
    }
    return nullptr;
}

// The first finding line (below a record line) of the given kind.
QTreeWidgetItem* FindingLine(const QTreeWidget& tree, const QString& kind) {
    for (int p = 0; p < tree.topLevelItemCount(); ++p) {
        QTreeWidgetItem* player = tree.topLevelItem(p);
        for (int r = 0; r < player->childCount(); ++r) {
            QTreeWidgetItem* record = player->child(r);
            for (int f = 0; f < record->childCount(); ++f) {
                // The kind must match exactly, and only the third level is searched. Without a
                // match the caller gets a null pointer, which Select reports as a failure.
                if (record->child(f)->text(1) == kind) {
                    return record->child(f);
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

// A typical test writes bytes to a temporary save, opens it through the menu, triggers the check
// and then drives the check window by its controls' object names. Triggering returns while the
// modal window is still showing, so the test can go on clicking. Window and controls are looked up
// anew on each call, so no helper keeps a pointer to a closed window.
class CheckTest : public MainWindowHarness {
    Q_OBJECT

private:
    QAction* CheckAction() { return Child<QAction>(form_.get(), QStringLiteral("MenuToolsCheck")); }
    void Open(const Bytes& bytes) {
        // A second Open in the same test replaces the temporary save, so the editor's half of a
        // comparison starts from the original bytes and not from the fixed file.
        save_ = std::make_unique<TempSave>(bytes, "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        // A failed check in a helper marks the test as failed but returns only from the helper;
        // the calling test carries on with its next line.
        QVERIFY(state_->Game.IsOpen());
    }
    QWidget* CheckWindow() { return TopLevel(QStringLiteral("CheckForm")); }
    QTreeWidget* List() { return Child<QTreeWidget>(CheckWindow(), QStringLiteral("CheckList")); }
    QString Summary() { return Child<QLabel>(CheckWindow(), QStringLiteral("CheckSummary"))->text(); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(CheckWindow(), QString::fromLatin1(name)); }
    void Select(QTreeWidgetItem* line) {
        QVERIFY(line != nullptr);
        // Scrolling comes first, since an item out of view has no place that can be clicked.
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the tree widget itself.
        List()->scrollToItem(line);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(line).center());
        // Makes sure that the click landed, as Open and Fix act on the current line.
        QCOMPARE(List()->currentItem(), line);
    }

private slots:
    // Qt Test runs init before and cleanup after each test function and each of its data rows, so
    // every row gets a main window of its own.
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void checkSaveSitsInTheToolsMenuAndIsEnabledOnlyWhileASaveIsOpen() {
        auto* tools = Child<QMenu>(form_.get(), QStringLiteral("MenuTools"));
        QVERIFY(tools->actions().contains(CheckAction()));
        QCOMPARE(CheckAction()->text(), QStringLiteral("&Check Save..."));
        QVERIFY(!CheckAction()->isEnabled());
        Open(AnnKnightSave());
        QVERIFY(CheckAction()->isEnabled());
        form_->CloseFile();
        QVERIFY(!CheckAction()->isEnabled());
    }

    void aSoundSaveShowsNoProblemsAndCheckingWritesNothing() {
        Open(CleanAnnSave());
        const Bytes before = save_->Read();
        // The time is compared as well as the bytes, because writing identical bytes back would go
        // unnoticed in a comparison of contents alone.
        const auto time = std::filesystem::last_write_time(save_->FilePath());
        MessageCatcher messages;
        CheckAction()->trigger();
        QVERIFY(Visible(QStringLiteral("CheckForm")));
        QVERIFY(CheckWindow()->isModal());
        QCOMPARE(messages.Messages(), QStringList{});
        // On failure the message lists the tree's lines, which tells at once what the check found
        // in a save meant to be sound.
        QVERIFY2(Summary() == QStringLiteral("No problems found."),
                 qPrintable(TreeLines(*List()).join(QLatin1Char('\n'))));
        QCOMPARE(List()->topLevelItemCount(), 0);
        QVERIFY(!Button("CheckOpen")->isEnabled());
        QVERIFY(!Button("CheckFix")->isEnabled());
        QVERIFY(save_->Read() == before);
        QCOMPARE(std::filesystem::last_write_time(save_->FilePath()), time);
        QTest::mouseClick(Button("CheckClose"), Qt::LeftButton);
        QTRY_VERIFY(!Visible(QStringLiteral("CheckForm")));
    }

    // A forbidden upgrade: Fix writes only the castle's dwelling word, and Undo gives the file back.
    void fixOfAForbiddenUpgradeWritesOnlyTheDwellingWordAndUndoGivesTheFileBack() {
        Open(ForbiddenUpgradeSave());
        const Bytes before = save_->Read();
        CheckAction()->trigger();
        QVERIFY(Visible(QStringLiteral("CheckForm")));
        QCOMPARE(Summary(), QStringLiteral("Findings: 0 structure, 0 refused, 1 rewritten."));
        const QStringList lines = TreeLines(*List());
        // One finding makes three lines: its player, its record and the finding itself.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("1:Player  1 - Ann"));
        QCOMPARE(lines[1], QStringLiteral("2:Castle0"));
        QVERIFY2(lines[2].startsWith(QStringLiteral("3:Castle0: the dwellings are stored as 0x4008")),
                 qPrintable(lines[2]));
        QVERIFY(lines[2].endsWith(QStringLiteral("|rewritten")));
        SaveScreenshot(CheckWindow(), QStringLiteral("CheckForm"));

        // The record line is enough for Fix; the question names what goes.
        Select(List()->topLevelItem(0)->child(0));
        QVERIFY(Button("CheckFix")->isEnabled());
        QVERIFY(Button("CheckOpen")->isEnabled());
        MessageCatcher messages;
        // The answer has to be queued before the click, because the click is what raises the
        // question.
        messages.QueueAnswer(QStringLiteral("Fix"));
        QTest::mouseClick(Button("CheckFix"), Qt::LeftButton);
        QCOMPARE(messages.Messages(),
                 QStringList{QStringLiteral(
                     "Fix removes the second upgrade of Troop 6 from Castle0 - Knight, as an Update would. Fix it?")});
        const Bytes after = save_->Read();
        const std::vector<FileOffset> changed = ChangedOffsets(before, after);
        // Without this the loop below would pass on an empty list, that is, if Fix had written
        // nothing.
        QVERIFY(!changed.empty());
        for (const FileOffset at : changed) {
            QVERIFY(at == DwellingWord() || at == DwellingWord() + 1);
        }
        // The file stores the low byte first, so the second byte is shifted up by eight: 08 40
        // reads as 0x4008.
        const auto word = static_cast<std::uint16_t>(after[static_cast<std::size_t>(DwellingWord())] |
                                                     (after[static_cast<std::size_t>(DwellingWord()) + 1] << 8));
        // Fix does not merely clear the second upgrade: the bit of dwelling 6's ordinary upgrade
        // takes its place, and dwelling 1 keeps its bit.
        QCOMPARE(word,
                 static_cast<std::uint16_t>((1U << castle_bits::DwellingBit(1)) | (1U << castle_bits::UpgradeBit(6))));
        // Checked again at once.
        QVERIFY(Visible(QStringLiteral("CheckForm")));
        QCOMPARE(Summary(), QStringLiteral("No problems found."));

        // The check window is modal, so it is closed before the main window's Undo is used.
        QTest::keyClick(CheckWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible(QStringLiteral("CheckForm")));
        auto* undo = Child<QAction>(form_.get(), QStringLiteral("MenuEditUndo"));
        QVERIFY(undo->isEnabled());
        QVERIFY2(undo->text().contains(QStringLiteral("Castle0 - Knight")), qPrintable(undo->text()));
        undo->trigger();
        QVERIFY(save_->Read() == before);
    }

    void cancellingTheQuestionWritesNothing() {
        Open(ForbiddenUpgradeSave());
        const Bytes before = save_->Read();
        CheckAction()->trigger();
        Select(FindingLine(*List(), QStringLiteral("rewritten")));
        MessageCatcher messages;
        messages.QueueAnswer(QStringLiteral("Cancel"));
        QTest::mouseClick(Button("CheckFix"), Qt::LeftButton);
        // Just the question came up; after Cancel there is no further message, and the finding is
        // still listed.
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY(save_->Read() == before);
        QCOMPARE(Summary(), QStringLiteral("Findings: 0 structure, 0 refused, 1 rewritten."));
    }

    void aRefusedExperienceLineOpensTheHeroEditor_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    void aRefusedExperienceLineOpensTheHeroEditor() {
        QFETCH(bool, byEnter);
        Open(RefusedExperienceSave());
        CheckAction()->trigger();
        QCOMPARE(Summary(), QStringLiteral("Findings: 0 structure, 1 refused, 0 rewritten."));
        QTreeWidgetItem* line = FindingLine(*List(), QStringLiteral("refused"));
        QVERIFY(line != nullptr);
        QVERIFY2(line->text(0).contains(QStringLiteral("Experience Points 2000000")), qPrintable(line->text(0)));
        // Fix may be enabled when the window opens only if some other line is current, since a
        // refused value cannot be fixed from its own line.
        QVERIFY(!Button("CheckFix")->isEnabled() || List()->currentItem() != line);
        if (byEnter) {
            Select(line);
            QVERIFY(!Button("CheckFix")->isEnabled());
            QTest::keyClick(List(), Qt::Key_Return);
        } else {
            DoubleClickLine(*List(), line);
        }
        // By either way in, the check window closes and the hero editor comes up; QTRY_VERIFY lets
        // events run until that has happened.
        QTRY_VERIFY(!Visible(QStringLiteral("CheckForm")));
        QTRY_VERIFY(Visible(QStringLiteral("HeroTabForm")));
        QWidget* hero = TopLevel(QStringLiteral("HeroTabForm"));
        QTest::mouseClick(Child<QAbstractButton>(hero, QStringLiteral("CancelHeroTabButton")), Qt::LeftButton);
        QTRY_VERIFY(form_->isVisible());
    }

    void fixOfAReadOnlySaveIsRefusedWithTheReadOnlyMessageAndWritesNothing() {
        // The Open helper is not used here, because the failing file access has to be in place
        // after the save exists and before it is opened.
        save_ = std::make_unique<TempSave>(ForbiddenUpgradeSave(), "SAVE1.GM1");
        const Bytes before = save_->Read();
        // Tests run as root, whom a missing write permission does not stop: the refusal the system
        // gives such a user comes through the file-access seam.
        disk_ = std::make_unique<FailingFileAccess>();
        disk_->FailCall(FileCall::OpenReadWrite, 1, EACCES, true);
        state_->Game.UseFileAccess(*disk_);
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        // The open itself still succeeds without write access, leaving a read-only game that can
        // be checked but not fixed.
        QVERIFY(state_->Game.IsReadOnly());
        CheckAction()->trigger();
        Select(FindingLine(*List(), QStringLiteral("rewritten")));
        MessageCatcher messages;
        messages.QueueAnswer(QStringLiteral("Fix"));
        QTest::mouseClick(Button("CheckFix"), Qt::LeftButton);
        // The question comes first and the refusal only after Fix is chosen, so the read-only text
        // is the last of two messages.
        QCOMPARE(messages.Messages().size(), 2);
        QCOMPARE(messages.Messages().back(), ReadOnlyText(state_->Game));
        QVERIFY(save_->Read() == before);
        QCOMPARE(Summary(), QStringLiteral("Findings: 0 structure, 0 refused, 1 rewritten."));
    }

    // Fix and the editor's own Update with nothing changed leave the same file, byte for byte.
    void fixWritesWhatTheEditorsUpdateWrites_data() {
        QTest::addColumn<int>("row");
        // Rows carry an index into kRewritten instead of the case itself, which spares registering
        // a type with Qt. The case's name becomes the row's name in the test output.
        for (int row = 0; row < static_cast<int>(std::size(kRewritten)); ++row) {
            QTest::newRow(kRewritten[row].Name) << row;
        }
    }
    void fixWritesWhatTheEditorsUpdateWrites() {
        QFETCH(int, row);
        const RewrittenCase& c = kRewritten[row];
        Bytes original = CleanAnnSave();
        c.Change(original);

        Open(original);
        CheckAction()->trigger();
        QTreeWidgetItem* finding = FindingLine(*List(), QStringLiteral("rewritten"));
        QVERIFY(finding != nullptr);
        Select(finding);
        {
            // The catcher lives in this block only, so that the one made later for the editor's
            // Update starts with no messages from the Fix.
            MessageCatcher messages;
            messages.QueueAnswer(QStringLiteral("Fix"));
            QTest::mouseClick(Button("CheckFix"), Qt::LeftButton);
        }
        QCOMPARE(Summary(), QStringLiteral("No problems found."));
        const Bytes fixed = save_->Read();
        // Rules out a comparison that holds only because neither way wrote anything.
        QVERIFY(fixed != original);
        QTest::keyClick(CheckWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible(QStringLiteral("CheckForm")));
        form_->CloseFile();

        Open(original);
        OpenEditorFor(*Outline(), 1, QString::fromLatin1(c.Editor->Heading), QString::fromLatin1(c.Editor->Line));
        QWidget* editor = TopLevel(QString::fromLatin1(c.Editor->Form));
        QTRY_VERIFY(editor != nullptr && editor->isVisible());
        MessageCatcher messages;
        QTest::mouseClick(Child<QAbstractButton>(editor, QString::fromLatin1(c.Editor->Update)), Qt::LeftButton);
        // The editor rewrites these values without a word, so Update must raise no message.
        QCOMPARE(messages.Messages(), QStringList{});
        QTRY_VERIFY(form_->isVisible());
        const Bytes updated = save_->Read();
        const std::vector<FileOffset> apart = ChangedOffsets(fixed, updated);
        QVERIFY2(apart.empty(),
                 qPrintable(QStringLiteral("first offset apart: %1").arg(apart.empty() ? 0 : apart.front())));
    }

    // Records of random content: where the check finds something an Update rewrites, Fix leaves
    // the file exactly as the editor's own Update with nothing changed does; a record without such
    // a finding is one that Update leaves as it stands; and the editor refuses the Update exactly
    // when the check finds a refused value.
    void fixWritesWhatTheEditorsUpdateWritesForRandomRecords_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("seed");
        // 100 seeds for 3 editors make 300 rows. A row is named like "castle, seed 7", which is
        // enough to run it alone.
        for (int seed = 1; seed <= 100; ++seed) {
            for (int editor = 0; editor < static_cast<int>(std::size(kRandomEditors)); ++editor) {
                QTest::addRow("%s, seed %d", kRandomEditors[editor].Record, seed) << editor << seed;
            }
        }
    }
    void fixWritesWhatTheEditorsUpdateWritesForRandomRecords() {
        QFETCH(int, editor);
        QFETCH(int, seed);
        const RandomEditor& r = kRandomEditors[editor];
        const RecordEditor& e = *r.Editor;
        const QString line = QString::fromLatin1(e.Line);
        Bytes original = CleanAnnSave();
        RandomRecord random(static_cast<std::uint32_t>(seed));
        (random.*r.Fill)(original);

        Open(original);
        CheckAction()->trigger();
        QTreeWidgetItem* record = RecordLine(*List(), line);
        // Must be asked before Fix is clicked, while `record` still points into the tree. A record
        // without findings has no line at all, so a null pointer counts as holding no kind.
        const auto holds = [record](const QString& kind) {
            for (int f = 0; record != nullptr && f < record->childCount(); ++f) {
                if (record->child(f)->text(1) == kind) {
                    return true;
                }
            }
            return false;
        };
        const bool refused = holds(QStringLiteral("refused"));
        // Without a rewritten finding this stays the original, and the comparison at the end then
        // demands that Update leaves the file unchanged.
        Bytes fixed = original;
        if (holds(QStringLiteral("rewritten"))) {
            Select(record);
            QVERIFY(Button("CheckFix")->isEnabled());
            MessageCatcher messages;
            // Two answers are queued, enough for a second message if one follows the question.
            messages.QueueAnswer(QStringLiteral("Fix"));
            messages.QueueAnswer(QStringLiteral("Fix"));
            QTest::mouseClick(Button("CheckFix"), Qt::LeftButton);
            fixed = save_->Read();
            // One refused value blocks the whole record: Fix must then write nothing, even the
            // parts it could rewrite. Without a refused value it must change the file.
            QCOMPARE(fixed == original, refused);
        } else {
            QVERIFY(save_->Read() == original);
        }
        QTest::keyClick(CheckWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible(QStringLiteral("CheckForm")));
        form_->CloseFile();

        Open(original);
        OpenEditorFor(*Outline(), 1, QString::fromLatin1(e.Heading), line);
        QWidget* window = TopLevel(QString::fromLatin1(e.Form));
        QTRY_VERIFY(window != nullptr && window->isVisible());
        MessageCatcher messages;
        QTest::mouseClick(Child<QAbstractButton>(window, QString::fromLatin1(e.Update)), Qt::LeftButton);
        // Holds in two cases: a refused value with at least one message, or no refused value and
        // no message. A silent refusal and a needless message both fail.
        QVERIFY2(messages.Messages().isEmpty() != refused, qPrintable(messages.Messages().join(QLatin1Char('\n'))));
        // The hero and castle editors close after a refusal; the resource editor stays open.
        if (window->isVisible()) {
            QTest::mouseClick(Child<QAbstractButton>(window, QString::fromLatin1(e.Cancel)), Qt::LeftButton);
        }
        QTRY_VERIFY(form_->isVisible());
        // If the editor refused, both sides are still the original bytes, as Fix wrote nothing
        // either; otherwise Fix and Update must agree at every offset.
        const std::vector<FileOffset> apart = ChangedOffsets(fixed, save_->Read());
        QVERIFY2(apart.empty(),
                 qPrintable(QStringLiteral("first offset apart: %1").arg(apart.empty() ? 0 : apart.front())));
    }

    // Run at the usual scale and, by a test of its own, at twice it.
    void theCheckWindowIsReachedByKeyboardAndShowsEveryTextWhole() {
        Bytes bytes = ForbiddenUpgradeSave();
        const auto at = static_cast<std::size_t>(HeroRecordOffset(0, FileKind::Regular) + hero_layout::kExperience);
        // The fourth byte is the highest of the four, and 0x80 sets its sign bit, so the
        // experience is negative whatever the builder put in the lower three bytes.
        bytes[at + 3] = 0x80;  // a negative experience too
        Open(bytes);
        CheckAction()->trigger();
        QVERIFY(Visible(QStringLiteral("CheckForm")));
        // On a rewritten finding every button is enabled, and so in the tab order.
        Select(FindingLine(*List(), QStringLiteral("rewritten")));
        // Four tab steps from the list lead back to it, which shows that the order is a closed
        // ring through the three buttons.
        QCOMPARE(TabOrderFrom(List(), 4),
                 (QStringList{QStringLiteral("CheckList"), QStringLiteral("CheckOpen"), QStringLiteral("CheckFix"),
                              QStringLiteral("CheckClose"), QStringLiteral("CheckList")}));
        QVERIFY(
            FocusableControlNames(CheckWindow())
                .contains(qMakePair(QStringLiteral("CheckList"), QStringLiteral("Findings, by player and record"))));
        const QStringList unnamed = UnnamedControls(CheckWindow());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        const QStringList cut = CutOffTexts(CheckWindow());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        auto* label = Child<QLabel>(CheckWindow(), QStringLiteral("Label1"));
        // The buddy link lets the label's shortcut move the focus to the list. The cast is there
        // because QCOMPARE wants both sides to be of the same type.
        QCOMPARE(label->buddy(), static_cast<QWidget*>(List()));
        QCOMPARE(Button("CheckOpen")->text(), QStringLiteral("&Open"));
        QCOMPARE(Button("CheckFix")->text(), QStringLiteral("&Fix"));
        QCOMPARE(Button("CheckClose")->text(), QStringLiteral("Close"));
        SaveScreenshot(CheckWindow(), QStringLiteral("CheckFormTwoRecords"));
        QTest::keyClick(CheckWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible(QStringLiteral("CheckForm")));
    }
};

}  // namespace oskelin::testing

// QTEST_MAIN supplies main with the application object that the windows need. The .moc include
// after it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(oskelin::testing::CheckTest)
#include "check_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random typing through an editor window: seeded rounds of random text, picks, ticks and tab
// changes followed by Update, run until a time bound. Each test has two rows: a fixed seed,
// which every build replays, and a fresh one. A failure names its seed and round; to replay it,
// set OSKELIN_TYPING_SEED to the seed (it replaces the fresh row's seed) and, to stop right after
// the failing round, OSKELIN_TYPING_ROUNDS to its number plus one (it lifts the time bound).

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace oskelin::testing {

// The wall time each row may take; rounds run until it is spent.
inline constexpr qint64 kTypingMillisecondsPerRow = 10000;

inline void AddTypingSeedRows() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("a fixed seed") << quint64{20261213};
    bool given = false;
    const quint64 fixed = qEnvironmentVariable("OSKELIN_TYPING_SEED").toULongLong(&given);
    QTest::newRow("a fresh seed") << (given ? fixed : (quint64{std::random_device{}()} << 32 | std::random_device{}()));
}

// The text of one random keystroke run: digits, signs, fractions, blanks, letters, huge numbers,
// empty text, "nan" and other words the number boxes refuse, and characters beyond Latin.
inline QString RandomBoxText(std::mt19937_64& random) {
    static const std::array<const char*, 24> kWords = {
        "",       "0",   "-0",   "+3.", ".5",  "12.5", "13.5", "-1",  "255",   "256", "32767",          "32768",
        "-32768", "1e3", "0x10", "nan", "inf", " 42 ", "4 2",  "abc", "1,000", "--1", "99999999999999", "1000000"};
    static const std::array<const char*, 6> kForeign = {"\u0661\u0662", "\u4e00", "\u00e9",
                                                        "\u0416",       "\u00bd", "\u2212\u0035"};
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    switch (pick(8)) {
        case 0:
        case 1:
            return QString::fromUtf8(kWords[pick(kWords.size())]);
        case 2:
            return QString::fromUtf8(kForeign[pick(kForeign.size())]);
        case 3: {  // a whole number of any size, sometimes signed
            const char* signs[] = {"", "", "-", "+"};
            QString digits;
            const std::size_t length = 1 + pick(pick(4) == 0 ? 25 : 6);
            for (std::size_t i = 0; i < length; ++i) {
                digits += QChar(u'0' + static_cast<char16_t>(pick(10)));
            }
            return QString::fromLatin1(signs[pick(4)]) + digits;
        }
        case 4: {  // a fraction, often at a half
            const auto whole = static_cast<int>(pick(400)) - 20;
            const char* fractions[] = {".5", ".25", ".4999", ".5000001", ".0", ".75"};
            return QString::number(whole) + QString::fromLatin1(fractions[pick(6)]);
        }
        case 5: {  // a mix of anything typable
            static const QString kKeys = QStringLiteral("0123456789+-. eEaZx\u00e9");
            QString text;
            const std::size_t length = pick(7);
            for (std::size_t i = 0; i < length; ++i) {
                text += kKeys[static_cast<qsizetype>(pick(static_cast<std::size_t>(kKeys.size())))];
            }
            return text;
        }
        default:  // a small plain number, the common case
            return QString::number(pick(300));
    }
}

// Replaces a box's text as a user does, select all and type, with each character sent as the
// key event a keyboard of any language gives, so that characters beyond Latin-1 arrive as typed
// (QTest::keyClicks passes only Latin-1).
inline void TypeAnyText(QWidget* box, const QString& text) {
    QWidget* target = box;
    if (auto* combo = qobject_cast<QComboBox*>(box); combo != nullptr && combo->lineEdit() != nullptr) {
        target = combo->lineEdit();
    }
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->selectAll();
    }
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Delete);
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Runs rounds until the row's time is spent (or the rounds OSKELIN_TYPING_ROUNDS asks for).
// A round gives an empty text when it held, or what went wrong; the test then fails naming the
// seed and the round.
inline void RunTypingRounds(quint64 seed, const std::function<QString(std::mt19937_64&, int)>& round) {
    std::mt19937_64 random(seed);
    bool counted = false;
    const int asked = qEnvironmentVariableIntValue("OSKELIN_TYPING_ROUNDS", &counted);
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    for (; counted ? rounds < asked : clock.elapsed() < kTypingMillisecondsPerRow; ++rounds) {
        const QString fault = round(random, rounds);
        if (!fault.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, round %2: %3").arg(seed).arg(rounds).arg(fault)));
        }
    }
    qInfo("seed %llu: %d rounds", static_cast<unsigned long long>(seed), rounds);
    QVERIFY(rounds > 0);
}

}  // namespace oskelin::testing

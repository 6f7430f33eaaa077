// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "ui/spoken_languages.h"

namespace oskelin {

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// The translators in use: the program's and Qt's. Made once, loaded again for another language.
struct InstalledTranslators {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
    QString Language;
};

InstalledTranslators& Installed() {
    static InstalledTranslators installed;
    return installed;
}

// "de-DE", "de_DE.UTF-8" and "DE" all name the language "de".
QString LanguageOf(const QString& uiLanguage) {
    QString code = uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return code.section(QLatin1Char('.'), 0, 0).toLower();
}

void RemoveTranslators() {
    InstalledTranslators& installed = Installed();
    for (std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    installed.Language.clear();
}

}  // namespace

// From the list the build wrote: listing :/i18n with a wildcard would make Qt compile a regular
// expression, and load its library, at every start.
QStringList SpokenLanguages() {
    QStringList codes;
    codes.reserve(static_cast<qsizetype>(kSpokenLanguages.size()));
    for (const std::string_view code : kSpokenLanguages) {
        codes.append(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    }
    return codes;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& spoken) {
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = LanguageOf(uiLanguage);
        if (code == QLatin1String("en")) {
            return {};
        }
        if (!code.isEmpty() && spoken.contains(code)) {
            return code;
        }
    }
    return {};
}

bool UseLanguage(const QString& code) {
    RemoveTranslators();
    if (code.isEmpty()) {
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("oskelin_") + code, kFolder)) {
        return false;
    }
    InstalledTranslators& installed = Installed();
    // Qt's own texts where Debian has them for the language; without them only its dialogs stay
    // English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, kFolder)) {
        QCoreApplication::installTranslator(qt.get());
        installed.Qt = std::move(qt);
    }
    QCoreApplication::installTranslator(program.get());
    installed.Program = std::move(program);
    installed.Language = code;
    return true;
}

QString LanguageInUse() { return Installed().Language; }

QString WithoutColon(const QString& caption) {
    QString name = caption;
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char(' ')) || name.endsWith(QChar(0x00A0)) ||
           name.endsWith(QChar(0x202F))) {
        name.chop(1);
    }
    return name;
}

}  // namespace oskelin

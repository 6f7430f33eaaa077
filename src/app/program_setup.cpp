// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_setup.h"

#include <QApplication>
#include <QLocale>
#include <string>

#include "records/record_texts.h"
#include "ui/no_settings.h"
#include "ui/png_icon.h"
#include "ui/program_style.h"
#include "ui/translations.h"

// The window icon is compiled into this library; a static library's resources are registered
// by hand.
static void RegisterIconResource() { Q_INIT_RESOURCE(icon); }

namespace oskelin {

void SetUpProgram() {
    RegisterIconResource();
    KeepNoSettings();
    QApplication::setStyle(new ProgramStyle);
    // Every window takes the program's icon, at the sizes a window manager shows beside a title,
    // in a task switcher and in a window list; the desktop entry of the same name is the program's.
    QApplication::setWindowIcon(
        PngIcon({QStringLiteral(":/icons/oskelin-16.png"), QStringLiteral(":/icons/oskelin-32.png"),
                 QStringLiteral(":/icons/oskelin-48.png")}));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.oskelin.Oskelin"));
}

void UseSystemLanguage() { UseProgramLanguage(ChooseLanguage(QLocale::system().uiLanguages(), SpokenLanguages())); }

bool UseProgramLanguage(const QString& code) {
    const bool used = UseLanguage(code);
    // The records code asks through this for the words it puts into its texts. Without a
    // translation, translate() gives each text back as it came, so English stays byte for byte.
    SetTextTranslator([](std::string_view context, std::string_view text) {
        const std::string contextText(context);
        const std::string sourceText(text);
        return QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
    });
    return used;
}

}  // namespace oskelin

// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the program leaves the user's home and configuration folders as it found them. The
// folders are fresh temporary ones, named in the environment before the application object is
// made, as they would be at the start of a real run.
#include "ui/no_settings.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/program_state.h"
#include "support/app_driver.h"
#include "support/save_builder.h"

namespace oskelin::testing {

namespace {

// Every file and folder below `folder`, hidden ones included, with each file's content.
QStringList Contents(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString entry = path.mid(folder.size());
        QFile file(path);
        if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly)) {
            entry += QStringLiteral(" = ") + QString::fromLatin1(file.readAll().toHex());
        }
        entries << entry;
    }
    entries.sort();
    return entries;
}

}  // namespace

class NoSettingsTest : public QObject {
    Q_OBJECT
public:
    NoSettingsTest(QString home, QString config) : home_(std::move(home)), config_(std::move(config)) {}

private:
    // Starts the main window, opens a save through File > Open and the dialog, and closes the
    // window as the user does, which ends the program.
    void RunOnce() {
        const TempSave save(SaveBuilder(FileKind::Regular).Player("Ann").Bytes(), "SAVE1.GM1");
        {
            ProgramState state;
            MainForm form(state);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            OpenThroughRealDialog(form, QString::fromStdString(save.Path()));
            QVERIFY(state.Game.IsOpen());
            QVERIFY(form.close());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString home_;
    QString config_;

private slots:
    void aRunLeavesEmptyFoldersEmpty() {
        RunOnce();
        QCOMPARE(Contents(home_), QStringList());
        QCOMPARE(Contents(config_), QStringList());
    }

    void aRunNeitherReadsNorRewritesDialogSettingsItFinds() {
        // Settings that a Qt program without this care left behind: a last folder and a history.
        QTemporaryDir planted;
        const QString url = QUrl::fromLocalFile(planted.path()).toString();
        QFile conf(config_ + QStringLiteral("/QtProject.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("[FileDialog]\nhistory=%1\nlastVisited=%1\nviewMode=List\n").arg(url).toUtf8());
        conf.close();
        const QStringList before = Contents(config_);

        {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            QVERIFY(!dialog.history().contains(planted.path()));
            QVERIFY(dialog.directory().absolutePath() != QDir(planted.path()).absolutePath());
            QCOMPARE(dialog.viewMode(), QFileDialog::Detail);
        }
        RunOnce();
        QCOMPARE(Contents(config_), before);
        QCOMPARE(Contents(home_), QStringList());
        QVERIFY(conf.remove());
    }
};

}  // namespace oskelin::testing

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    QTemporaryDir config;
    if (!home.isValid() || !config.isValid()) {
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Caches and data then belong below the home folder too, where the test sees them.
    for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        qunsetenv(name);
    }
    QApplication application(argc, argv);
    oskelin::KeepNoSettings();  // as the program's main does
    oskelin::testing::NoSettingsTest test(home.path(), config.path());
    return QTest::qExec(&test, argc, argv);
}

#include "no_settings_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <exception>
#include <string>

namespace oskelin {

// Where a file name crosses between Qt's text and the file layer's std::string. The file layer
// takes a path as the system's bytes on POSIX systems and as UTF-8 on Windows, where it widens
// it to UTF-16 itself: a Windows path never passes through the ANSI code page, which cannot hold
// most names (C:\Spiele\Äpfel on a Japanese system, a Cyrillic name on a German one).

inline std::string FileLayerPath(const QString& path) {
#ifdef Q_OS_WIN
    // Qt's own paths (a file dialog's choice, a dropped file) use forward slashes; the program
    // keeps and shows a path as Windows writes it.
    return QDir::toNativeSeparators(path).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

inline QString ShownPath(const std::string& path) {
#ifdef Q_OS_WIN
    return QString::fromStdString(path);
#else
    return QFile::decodeName(path.c_str());
#endif
}

// A file layer error's text, which names the file and gives the system's reason: UTF-8 on
// Windows, the C library's (the locale's) text on POSIX systems.
inline QString ShownError(const std::exception& error) {
#ifdef Q_OS_WIN
    return QString::fromUtf8(error.what());
#else
    return QString::fromLocal8Bit(error.what());
#endif
}

}  // namespace oskelin

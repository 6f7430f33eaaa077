// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/png_icon.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace oskelin {

namespace {

void AddPng(QIcon& icon, const QString& path) {
    // With format detection on, a reader first asks every image plugin installed whether it
    // reads the format, and so loads them all (the SVG one among them), before it takes its own
    // PNG reader. Told the format and not to detect it, it asks only a plugin named for PNG.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
}

}  // namespace

QIcon PngIcon(const QStringList& paths) {
    const bool twice = qApp != nullptr && QGuiApplication::primaryScreen() != nullptr && qApp->devicePixelRatio() > 1;
    QIcon icon;
    for (const QString& path : paths) {
        AddPng(icon, path);
        if (twice && path.endsWith(QStringLiteral(".png"))) {
            AddPng(icon, path.chopped(4) + QStringLiteral("@2x.png"));
        }
    }
    return icon;
}

}  // namespace oskelin

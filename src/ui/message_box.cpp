#include "ui/message_box.h"

#include <QMessageBox>

namespace oskelin {

void ShowMessage(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace oskelin

#pragma once

#include <QString>

class QWidget;

namespace oskelin {

inline constexpr const char* kProgramTitle = "Oskelin";

// Tells the user of a failure they can correct: the program's title as caption, the message,
// one OK button and no icon. Returns when the user has pressed OK.
void ShowMessage(QWidget* parent, const QString& message);

}  // namespace oskelin

#include "app/main_window.h"

#include "app/program_state.h"

namespace oskelin {

MainForm::MainForm(ProgramState& state) : state_(state) { setObjectName(QStringLiteral("MainForm")); }

}  // namespace oskelin

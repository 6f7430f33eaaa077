#pragma once

#include <array>

#include "editors/resources/resource_rules.h"
#include "ui/editor_window.h"

class QLineEdit;

namespace oskelin {

struct ProgramState;
class StatusPanels;

// The resource editor: the seven resources of the player in the edit context.
class HResForm : public EditorWindow {
    Q_OBJECT
public:
    HResForm(ProgramState& state, QWidget* mainWindow);

protected:
    void Activate() override;

private:
    void Update();
    ResourceTexts Texts() const;

    ProgramState& state_;
    std::array<QLineEdit*, kResourceCount> boxes_{};
    StatusPanels* statusBar_ = nullptr;
};

}  // namespace oskelin

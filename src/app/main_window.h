#pragma once

#include <QMainWindow>

namespace oskelin {

struct ProgramState;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(ProgramState& state);

private:
    ProgramState& state_;
};

}  // namespace oskelin

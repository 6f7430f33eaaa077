// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "editing/editor_window.h"
#include "editors/resources/resource_refusals.h"

class QLineEdit;

namespace oskelin {

class SavedGame;
class StatusPanels;

// The resource editor: the seven resources of the player in the edit target.
class ResourceEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit ResourceEditor(SavedGame& game);

protected:
    void ReadFromFile() override;
    std::vector<ByteRange> ShownBytes() const override;
    CheckedWrite CheckControls() override;
    std::vector<RefusalMark> LiveRefusals() const override;

private:
    ResourceForm Gather() const;

    SavedGame& game_;
    std::array<QLineEdit*, kResourceCount> boxes_{};
    StatusPanels* statusBar_ = nullptr;
    KingdomResources read_;  // the resources as last read
};

}  // namespace oskelin

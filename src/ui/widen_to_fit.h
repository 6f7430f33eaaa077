// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace oskelin {

// Captions in another language are often longer than the English ones the layout was made for.
// These widen a caption (a label, push button, check box or radio button) just enough for its
// text to show whole where it does not at its place, and leave every control whose text fits as
// placed, so that the English windows keep their layout to the twip. A control grows away from
// the side its text keeps to (a right-aligned label to the left, a centred one to both sides, any
// other to the right), or the other way where that would cover a neighbour or leave its window.

// Widens one control; true when it had to.
bool WidenToFit(QWidget* control);

// Widens every caption of the window (or page) below `root` that cuts its text.
void WidenCaptionsToFit(QWidget* root);

}  // namespace oskelin

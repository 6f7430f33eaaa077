// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text the windows show in the player's language, where it stands in a table of plain
// C++: the text stays as it is here (English, what the dump and the command-line tools print),
// and Qt's lupdate finds it by this macro's name for the translation files. The windows look the
// text up under the same context when they show it. Qt's own definition is the same, token for
// token, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the program speaks beside English, one line each: the code of the language as the
# system names it (translations/oskelin_<code>.ts holds its texts, src/app/help_<code>.html its
# help page). A new language is a new .ts file and a new line here.
set(OSKELIN_LANGUAGES
  de
  fr
  pl
  ru
)

/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The code that a start runs up to the first frame of the main window, in one run of the
   program's file ahead of the rest of its code. The kernel maps a file's code into a process in
   whole runs of pages about each one executed; spread among the editors, the tool windows and the
   recipes, the few functions a start calls made most of the code's pages resident. Listed by
   object: the window, its menus and status bar, the program's set-up, the shared widgets it
   places, and the tables and journal the program's state builds. A file left out of this list
   only costs pages; nothing else depends on it. Added to the linker's own script, before its
   .text. */
SECTIONS
{
  .oskelin.start.text :
  {
    *main.cpp.o(.text .text.*)
    *:main_window.cpp.o(.text .text.*)
    *:edit_menu.cpp.o(.text .text.*)
    *:program_setup.cpp.o(.text .text.*)
    *:mocs_compilation.cpp.o(.text .text.*)
    *:twips.cpp.o(.text .text.*)
    *:status_panels.cpp.o(.text .text.*)
    *:blue_label.cpp.o(.text .text.*)
    *:branch_signs.cpp.o(.text .text.*)
    *:png_icon.cpp.o(.text .text.*)
    *:program_style.cpp.o(.text .text.*)
    *:translations.cpp.o(.text .text.*)
    *:widen_to_fit.cpp.o(.text .text.*)
    *:no_settings.cpp.o(.text .text.*)
    *:update_journal.cpp.o(.text .text.*)
    *:text_marks.cpp.o(.text .text.*)
    *:file_access_posix.cpp.o(.text .text.*)
    *:name_table.cpp.o(.text .text.*)
    *:artifacts.cpp.o(.text .text.*)
    *:castle_types.cpp.o(.text .text.*)
    *:creatures.cpp.o(.text .text.*)
    *:heroes_and_skills.cpp.o(.text .text.*)
    *:spells.cpp.o(.text .text.*)
    /* Every file's static initialisers, and the resources' registration, run before main. */
    *(.text.startup .text.startup.*)
    *qrc_*.cpp.o(.text .text.*)
    *:qrc_*.cpp.o(.text .text.*)
    /* Two of Qt's list templates that the window shares with code a start does not run, whose
       one copy the linker may take from that code. */
    *(.text._ZN5QListI7QStringE7reserveEx)
    *(.text._ZN9QtPrivate16QMovableArrayOpsI7QStringE7emplaceIJS1_EEEvxDpOT_)
  }
}
INSERT BEFORE .text;

/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The resources that a start does not read, the translations and the help pages, in a part of
   the program's file of their own, away from the constants every start reads. The kernel maps a
   file's pages into a process in whole runs around each one read (a large folio, or the pages
   about a fault), never past the mapping the page lies in; kept among the other constants, these
   pages were made resident at every start without a byte of them read. The page left empty before
   them starts a mapping of their own. Added to the linker's own script, after the last of its
   read-only sections; the writable ones after them are mapped apart in any case. */
SECTIONS
{
  . = ALIGN(CONSTANT(MAXPAGESIZE)) + CONSTANT(MAXPAGESIZE);
  .oskelin.cold :
  {
    *qrc_oskelin_translations.cpp.o(.rodata._ZL16qt_resource_data)
    *:qrc_help.cpp.o(.rodata._ZL16qt_resource_data)
  }
}
INSERT AFTER .gcc_except_table;

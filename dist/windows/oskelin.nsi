; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by NSIS's makensis (scripts/windows.sh): the editor, oskelin-dump,
; oskelin-diff, oskelin-check and oskelin-edit, the DLLs and Qt plugins they need, the demo saves and the licence under Program
; Files, a Start menu entry with the program's icon, and an uninstaller that removes exactly what
; was installed.
; makensis is given VERSION (the project's, such as 3.2), DEPLOY (the folder CMake installed the
; programs into), FILES_NSH (that folder's files as install and delete lines), ICON and OUTFILE.

; A 64-bit installer for 64-bit programs; it also runs where no 32-bit Windows layer exists.
Target amd64-unicode
!include "MUI2.nsh"

Name "Oskelin"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Oskelin"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "Oskelin ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Oskelin"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Oskelin saved-game editor installer"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"
VIAddVersionKey "CompanyName" "The Oskelin developers"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Oskelin"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MUI_PAGE_LICENSE "${DEPLOY}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer's own pages in the user's Windows display language where Modern UI has it,
; English (the first) otherwise.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"

!include "${FILES_NSH}"

Section "Oskelin"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Oskelin.lnk" "$INSTDIR\oskelin.exe" "" "$INSTDIR\oskelin.exe" 0
  ; Apps and Features lists it and offers its uninstaller.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Oskelin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Oskelin developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\oskelin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Oskelin.lnk"
  ; The installed files one by one, never the folder as a whole: the user may have chosen a
  ; folder that holds other files too.
  !insertmacro DeleteFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; The Windows installer: installs for the user who runs it, without administrator rights,
; with a Start menu entry and an uninstaller.
; makensis -DVERSION=1.0.0 -DSTAGE=folder-to-install -DOUTFILE=setup.exe installer.nsi
Unicode true
!include "MUI2.nsh"

Name "Menu Maker ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Menu Maker"
InstallDirRegKey HKCU "Software\Menu Maker" "InstallDir"
SetCompressor /SOLID lzma
BrandingText "Menu Maker ${VERSION}"

!define MUI_ICON "${STAGE}\menumaker.ico"
!define MUI_UNICON "${STAGE}\menumaker.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\menumaker.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Menu Maker"
VIAddVersionKey "FileDescription" "Menu Maker installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\MenuMaker"

Section "Menu Maker"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Menu Maker.lnk" "$INSTDIR\menumaker.exe" "" "$INSTDIR\menumaker.exe" 0
  WriteRegStr HKCU "Software\Menu Maker" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Menu Maker"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Menu Maker developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\menumaker.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Menu Maker.lnk"
  RMDir /r "$INSTDIR\tessdata"
  RMDir /r "$INSTDIR\examples"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\menumaker.exe"
  Delete "$INSTDIR\libtesseract53.dll"
  Delete "$INSTDIR\menumaker.ico"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Menu Maker"
SectionEnd

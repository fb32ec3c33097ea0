/* lxvz70us.h - the presentation program's names for extension libraries
   (US): the application's name as its atom reads, the menus of its menu bar
   that an extension's items go under, and its command ids, which reach an
   extension's token notification as wTokenID. The command ids are those of
   the stand-in command library (suite/commandlibs/vizmora_commands.txt).
   The menus are named "VZ_Menu" + the menu; the edit menu's name ends in
   "Menu" once more. Usable from C and C++. */
#ifndef LXVZ70US_H
#define LXVZ70US_H

#define PID_APPLICATION_NAME "Vizmora"

/* Menus of the menu bar. */
#define VZ_MenuFile     0xA70C
#define VZ_MenuEditMenu 0xA70D
#define VZ_MenuInsert   0xA70E
#define VZ_MenuFormat   0xA70F
#define VZ_MenuTable    0xA710
#define VZ_MenuGraphics 0xA711
#define VZ_MenuTools    0xA712
#define VZ_MenuWindow   0xA713
#define VZ_MenuHelp     0xA714
/* The help menu under the name the project wizard's ninth menu entry gives. */
#define VZ_MenuHep      VZ_MenuHelp

/* Commands. */
#define VZ_FileOpenDlg        0x0201
#define VZ_ChartCreateDlg     0x0202
#define VZ_AddArc             0x0203
#define VZ_FileSaveAs         0x0204
#define VZ_EnvCurrentFileName 0x0205
#define VZ_SlideAlign         0x0206

#endif

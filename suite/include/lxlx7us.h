/* lxlx7us.h - the word processor's names for extension libraries (US): the
   application's name as its atom reads, the menus of its menu bar that an
   extension's items go under, and its command ids, which reach an
   extension's token notification as wTokenID. The command ids are those of
   the stand-in command library (suite/commandlibs/lexaro_commands.txt).
   Usable from C and C++. */
#ifndef LXLX7US_H
#define LXLX7US_H

#define PID_APPLICATION_NAME "Lexaro"

/* Menus of the menu bar. */
#define LX_FileMenu     0xA60C
#define LX_EditMenu     0xA60D
#define LX_InsertMenu   0xA60E
#define LX_FormatMenu   0xA60F
#define LX_TableMenu    0xA610
#define LX_GraphicsMenu 0xA611
#define LX_ToolsMenu    0xA612
#define LX_WindowMenu   0xA613
#define LX_HelpMenu     0xA614
/* The help menu under the name the project wizard's ninth menu entry gives. */
#define LX_HepMenu      LX_HelpMenu

/* Commands. */
#define LX_SelectWord   0x0101
#define LX_TableCreate  0x0103
#define LX_Toggle       0x0104
#define LX_Indent       0x0105
#define LX_FileOpen     0x0106
#define LX_SetTitle     0x0107
#define LX_Justify      0x0108
#define LX_MarginLeft   0x0109
#define LX_Type         0x010A
#define LX_ExitLexaro   0x010B
#define LX_Font         0x010C
#define LX_FileSave     0x010D

#endif

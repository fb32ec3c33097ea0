#pragma once
// Resource ids of plugwright.

#define IDI_PLUGWRIGHT 1
#define IDB_SIDE_PICTURE 101
#define IDB_COMMANDS_PICTURE 102
#define IDB_FOLDER_GLYPH 103
#define IDB_ADD_GLYPH 104
#define IDB_REMOVE_GLYPH 105
#define IDB_MAIN_MENU 106
#define IDB_POPUP_MENU 107

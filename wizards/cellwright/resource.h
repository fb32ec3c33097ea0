#pragma once
// Resource ids of cellwright.

#define IDI_CELLWRIGHT 1
#define IDB_SIDE_PICTURE 101
#define IDB_FOLDER_GLYPH 102

#pragma once
// The extension projects the build-and-load check generates and then loads:
// what the writer puts in and what the loader expects back.
#include <windows.h>

namespace sample_extension {

const char kProject[] = "Sampler";
// A popup under the Tools menu; an item with a button under the popup; a
// button alone. Free texts carry quotes, backslashes and what ends a
// comment in either language.
const char kPopup[] = "Tools2";
const char kPopupText[] = "Dev \"Tools\"";
const char kRun[] = "Run";
const char kRunText[] = "Run */ {it}";
const char kRunHint[] = "Runs \"it\" from C:\\work";
const char kBar[] = "Bar";
const char kBarHint[] = "Don't";
const char kBitmapFile[] = "run.bmp";
const char kWatched[] = "FileOpen";
const WORD kWatchedId = 0x0106;

// The presentation program's project with an item: a menu item with a
// button under the Tools menu, and a watched command.
const char kPresenterProject[] = "Presenter";
const char kMark[] = "Mark";
const char kMarkText[] = "Mark 'this'";
const char kMarkHint[] = "Marks the slide";
const char kMarkParent[] = "VZ_MenuTools";
const WORD kMarkParentId = 0xA712;
const int kMarkPosition = 2;
const char kPresenterCommand[] = "SlideAlign";
const WORD kPresenterCommandId = 0x0206;

// The presentation program's project without items: one watched command.
const char kWatcherProject[] = "Watcher";
const char kWatcherCommand[] = "AddArc";
const WORD kWatcherCommandId = 0x0203;

}

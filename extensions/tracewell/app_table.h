#pragma once
// The applications that called the compatibility entry, in call order: each
// with its command library and, once it delivered its menu-load token, its
// window. Entries are never removed.
#include <windows.h>

constexpr int kMostApplications = 10;

struct APPENTRY
{
    HINSTANCE hPidLibrary;  // NULL but for "Lexaro" and "Vizmora", or when it failed to load
    WORD wAtom;
    char szName[50];        // the atom's name, at most 38 characters
    HWND hAppWindow;        // NULL until the menu-load token
};

extern APPENTRY g_apps[kMostApplications];
extern int g_appCount;

// The first entry with the atom, or with exactly that name; -1 for none.
int FindAppByAtom(WORD atom);
int FindAppByName(LPCSTR name);

// Records the application of a compatibility call, with the command library
// of the word processor or the presentation program, and offers its name to
// an open Send Token dialog. Beyond kMostApplications nothing is recorded.
void RecordApplication(WORD atom);

// Frees the command library of every entry.
void FreePidLibraries();

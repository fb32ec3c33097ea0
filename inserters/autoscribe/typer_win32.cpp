/*
 * Types one line into the editor of the current target environment by sending window messages to
 * it. TypeCommand finds the windows, turns the text into a statement if asked, moves the focus
 * over, sends the characters and Enter, and then activates the inserter again. The row from
 * CurrentTarget decides how the editor is found and which messages it gets, so the target flags
 * must be set first.
 */
#include "typer.h"

#include "autoscribe_state.h"
#include "inserter_messages.h"
#include "main_window.h"
#include "parse_command.h"
#include "target_environments.h"

#include "suitelink/linkwindow/release_alt.h"

#include <cctype>
#include <cstring>

namespace {
// Larger than the kStatementLimit + 1 = 1024 bytes that a translated statement can fill.
const size_t kLineBufferSize = 1152;
// Bits 30 and 31 of a key message: the key was down before and is now being released.
const LPARAM kKeyUpBits = static_cast<LPARAM>(0xC0000000);

bool HasClass(HWND window, const char* className)
{
    char name[1024] = "";
    GetClassNameA(window, name, sizeof name);
    return strcmp(name, className) == 0;
}

bool HasText(HWND window, const char* text)
{
    char windowText[1024] = "";
    GetWindowTextA(window, windowText, sizeof windowText);
    return strcmp(windowText, text) == 0;
}

// The first child of the parent of that class (and, when given, not carrying
// the excluded text).
HWND FindChild(HWND parent, const char* className, const char* excludedText = nullptr)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (HasClass(child, className) && (excludedText == nullptr || !HasText(child, excludedText)))
            return child;
    }
    return nullptr;
}

HWND FindEditorOf(HWND top, const EditorLocation& location)
{
    switch (location.path) {
    case EditorPath::TopWindow:
        return top;
    case EditorPath::InputLine:
        return GetDlgItem(top, 1);
    case EditorPath::ChildOfClass: {
        // For Excel this goes from XLMAIN to its XLDESK child, then to the first EXCEL9 child
        // whose text is not exactly "Debug - ". Without a container class the top window's own
        // children are searched.
        HWND container = location.containerClass != nullptr ? FindChild(top, location.containerClass) : top;
        return container != nullptr ? FindChild(container, location.editorClass, location.skippedTitle) : nullptr;
    }
    case EditorPath::ActiveMdiChild: {
        HWND client = FindChild(top, location.containerClass);
        if (client == nullptr)
            return nullptr;
        HWND active = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
        return active != nullptr ? GetWindow(active, GW_CHILD) : nullptr;
    }
    }
    return nullptr;
}

void PressAndRelease(BYTE key)
{
    BYTE scan = static_cast<BYTE>(MapVirtualKeyA(key, 0));
    keybd_event(key, scan, 0, 0);
    keybd_event(key, scan, KEYEVENTF_KEYUP, 0);
}

// Letters, digits, punctuation and the blank; no control characters and no
// bytes from 128 up, which the key path cannot type.
bool IsTypeable(unsigned char c)
{
    return c >= 0x20 && c <= 0x7E;
}

void TypeCharacter(HWND editor, unsigned char c, Keystrokes keystrokes)
{
    SHORT keyScan = VkKeyScanA(static_cast<char>(c));
    BYTE virtualKey = LOBYTE(keyScan);
    BYTE shiftState = HIBYTE(keyScan);
    UINT scan = MapVirtualKeyA(static_cast<WORD>(keyScan), 0);
    // An unshifted letter is rebuilt from its virtual key: 'a' has key 0x41, and 0x41 + 0x20 gives
    // 0x61. Shifted letters and other characters keep their own code.
    WPARAM character = c;
    if (shiftState == 0 && isalpha(c))
        character = (virtualKey + 0x20) & 0xFF;
    WPARAM key = keystrokes == Keystrokes::CharacterKeys ? character : virtualKey;
    // The low word is a repeat count of 1 and bits 16 to 23 hold the scan code, so scan code 0x1E
    // gives 0x001E0001.
    LPARAM lParam = static_cast<LPARAM>(((scan & 0xFF) << 16) | 1);
    if (keystrokes == Keystrokes::CharactersOnly) {
        SendMessageA(editor, WM_CHAR, character, lParam);
        return;
    }
    // Sent messages bypass the editor's message loop, which would otherwise derive the character
    // from the key-down, so WM_CHAR is sent explicitly.
    SendMessageA(editor, WM_KEYDOWN, key, lParam);
    SendMessageA(editor, WM_CHAR, character, lParam);
    SendMessageA(editor, WM_KEYUP, key, lParam | kKeyUpBits);
}

void TypeEnter(HWND editor, EnterKeyDown keyDown)
{
    LPARAM lParam = static_cast<LPARAM>((MapVirtualKeyA(VK_RETURN, 0) << 16) | 1);
    // A posted key-down passes through the editor's own message loop and can be translated there;
    // a sent one goes straight to the window procedure.
    if (keyDown == EnterKeyDown::Sent)
        SendMessageA(editor, WM_KEYDOWN, VK_RETURN, lParam);
    else
        PostMessageA(editor, WM_KEYDOWN, VK_RETURN, lParam);
    SendMessageA(editor, WM_KEYUP, VK_RETURN, lParam | kKeyUpBits);
}
}

BOOL (*g_typeLine)(const char* text, BOOL translate) = TypeCommand;

BOOL FindTargetEditor(HWND* top, HWND* editor, char* quote)
{
    const TargetEnvironment& target = CurrentTarget();
    *top = FindWindowA(target.editor.topClass, nullptr);
    *editor = *top != nullptr ? FindEditorOf(*top, target.editor) : nullptr;
    *quote = target.statement.quote;
    return *top != nullptr && *editor != nullptr;
}

void AttachAndFocus(HWND top, HWND editor)
{
    DWORD ours = GetCurrentThreadId();
    DWORD theirs = GetWindowThreadProcessId(top, nullptr);
    // SetFocus works only on windows attached to the calling thread's input queue, so the two
    // threads share one until the focus is set.
    AttachThreadInput(ours, theirs, TRUE);
    if (IsIconic(top))
        ShowWindow(top, SW_SHOWMAXIMIZED);
    else
        SetForegroundWindow(top);
    SetFocus(editor);
    AttachThreadInput(ours, theirs, FALSE);
}

BOOL TypeCommand(const char* text, BOOL translate)
{
    HWND top;
    HWND editor;
    char quote;
    if (!FindTargetEditor(&top, &editor, &quote)) {
        ShowInserterMessage(-1);
        return FALSE;
    }
    char line[kLineBufferSize];
    if (translate) {
        // The command is not to be typed, but the target is still there, so the caller gets TRUE.
        if (ParseCommand(line, text, quote) == 0)
            return TRUE;
    } else {
        lstrcpynA(line, text, sizeof line);
    }

    ReleaseAltKey();
    // The low bit is the toggle state. Caps Lock stays off while typing and is pressed again after
    // Enter, so a return added in between would leave it changed.
    bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    if (capsLock)
        PressAndRelease(VK_CAPITAL);
    AttachAndFocus(top, editor);
    const TargetEnvironment& target = CurrentTarget();
    if (target.editor.path == EditorPath::InputLine) {
        SendMessageA(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
        SendMessageA(editor, WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(1, 1));
    }
    for (const char* c = line; *c != '\0'; c++) {
        // Other bytes are skipped, so a line break inside the text adds no Enter of its own.
        if (IsTypeable(static_cast<unsigned char>(*c)))
            TypeCharacter(editor, static_cast<unsigned char>(*c), target.keys.keystrokes);
    }
    TypeEnter(editor, target.keys.enter);
    if (capsLock)
        PressAndRelease(VK_CAPITAL);
    ActivateInserter();
    return TRUE;
}

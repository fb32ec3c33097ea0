#pragma once
// The five development environments autoscribe types into, one row each: how
// the environment is detected and named, where its editor is, the form of its
// statements, how its editor takes keys and what "Initialize OLE" writes for
// it. Everything that differs between the environments is read from here.
#include "platform/platform_types.h"

// After start exactly one target flag is set.
extern BOOL bDelphi;
extern BOOL bVisualBasic;
extern BOOL bTabulon;
extern BOOL bExcel;
extern BOOL bLedgerine;

struct TargetIdentity
{
    BOOL* flag;
    const char* detectionClass;  // the window class whose presence means the environment runs
    UINT titleId;                // the command inserter's caption, and the link window's atom
    int pasteButton;             // its radio button in the choice among several
    UINT goneMessageId;          // "... is no longer running"
    int openingWarning;          // a dialog shown before the command inserter opens, 0 none
};

// How the editor is reached from the top window.
enum class EditorPath
{
    TopWindow,     // the top window itself
    ChildOfClass,  // the first child of the editor class (within the first container child, when
                   // there is a container), not carrying the skipped title
    InputLine,     // the top window's dialog item 1, clicked open before each line
    ActiveMdiChild // the first child of the active MDI child of the first container child
};

struct EditorLocation
{
    const char* topClass;
    EditorPath path;
    const char* containerClass;
    const char* editorClass;
    const char* skippedTitle;
};

// How a command's argument list is written.
enum class ArgumentList
{
    Parenthesised,             // Name(a, b); empty parentheses are dropped
    ParenthesisedKeepingEmpty, // Name(a, b); Name() stays
    Spaced,                    // Name a, b; an empty argument becomes vbNullString
    SpacedMarkingEmptySlots    // as Spaced, with an apostrophe after each empty argument's place
};

enum class StringForm
{
    AsGiven,
    Pascal  // replayed double-quoted strings become apostrophe strings, an apostrophe doubled
};

enum class TypeCommandName
{
    AsGiven,
    KeyPrefixed  // the command Type is typed KeyType
};

enum class ObjectCall
{
    Plain,    // objLX.statement
    ExecAuto  // {EXECAUTO objLX.statement}
};

struct StatementShape
{
    char quote;  // the character the environment's strings use
    ArgumentList arguments;
    StringForm strings;
    TypeCommandName typeCommand;
    const char* terminator;  // appended to every statement
    ObjectCall call;
};

// The messages that type one character.
enum class Keystrokes
{
    VirtualKeys,    // key-down, character, key-up; the key messages carry the virtual key
    CharacterKeys,  // key-down, character, key-up; the key messages carry the character
    CharactersOnly  // the character message alone
};

enum class EnterKeyDown
{
    Posted,
    Sent
};

struct KeyDelivery
{
    Keystrokes keystrokes;
    EnterKeyDown enter;
};

// String ids of the "Initialize OLE" templates; 0 where there is none.
struct OleTemplates
{
    UINT declaration;
    UINT initialisation;
    UINT reminder;  // a box shown after the initialisations
};

struct TargetEnvironment
{
    TargetIdentity identity;
    EditorLocation editor;
    StatementShape statement;
    KeyDelivery keys;
    OleTemplates ole;
};

// In the order of detection.
constexpr int kTargetCount = 5;
extern const TargetEnvironment kTargetEnvironments[kTargetCount];

// The row whose flag is set (the first one in the order of detection). Before
// detection no flag is set and nothing asks; the last row stands in then.
const TargetEnvironment& CurrentTarget();

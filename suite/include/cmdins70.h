/* cmdins70.h - the suite's command-inserter library: its entry points and its
 * recorder object.  The entry points use the standard Win32 calling
 * convention; the recorder's operations are caller-cleans (__cdecl) and take
 * the object as their first argument.  CMDINS_OPERATION(result, name,
 * arguments) gives the function type CFN_name and the pointer type PFN_name;
 * a module that links to the library defines CMDINS70_PROTOTYPES first and
 * gets the functions declared as well. */
#ifndef CMDINS70_H
#define CMDINS70_H

#include <stddef.h>
#include <windows.h>

#include "kdcore70.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef CMDINS70_PROTOTYPES
#define CMDINS_OPERATION(result, name, arguments) \
  typedef result(WINAPI CFN_##name) arguments; \
  typedef CFN_##name *PFN_##name; \
  CFN_##name name;
#else
#define CMDINS_OPERATION(result, name, arguments) \
  typedef result(WINAPI CFN_##name) arguments; \
  typedef CFN_##name *PFN_##name;
#endif

#define CMDINS70_DLL "CMDINS70.DLL"

/* The only kind of object CMDINSObjectCreate makes. */
#define CMDINS_KIND_RECORDER 3

/* States of RecorderGetState. */
#define CMDINS_STATE_STOPPED 3
#define CMDINS_STATE_RECORDING 4
#define CMDINS_STATE_PAUSED 5

/* Codes of RecorderGetError (the stand-in's own). */
#define CMDINS_ERROR_NONE 0
#define CMDINS_ERROR_STATE 1    /* the operation does not apply in this state */
#define CMDINS_ERROR_CALLBACK 2 /* RecorderStart without a callback */
#define CMDINS_ERROR_REFUSED 3  /* refused by the test switch */
#define CMDINS_ERROR_WINDOW 4   /* the control window could not be made */

typedef struct tagCMDINSRECORDER CMDINSRECORDER;

/* Called once for each recorded command, on the thread that started the
 * recording, from within its message processing. */
typedef void (WINAPI *CMDINSTEXTPROC)(LPCWSTR text);

/* A slot the toolkit never calls: returns 0. */
typedef int (__cdecl *CMDINSRECORDERTRAP)(CMDINSRECORDER *);

/* The recorder's operations, counted from 0. */
typedef struct tagCMDINSRECORDEROPS {
  CMDINSRECORDERTRAP unused0;
  int (__cdecl *RecorderGetError)(CMDINSRECORDER *);
  CMDINSRECORDERTRAP unused2[5];
  /* Returns the state and stores it in *state too. */
  int (__cdecl *RecorderGetState)(CMDINSRECORDER *, DWORD *state);
  CMDINSRECORDERTRAP unused8[9];
  /* The two strings are not read; mode 1. Non-zero when recording started. */
  int (__cdecl *RecorderStart)(CMDINSRECORDER *, LPCSTR, LPCSTR, CMDINSTEXTPROC callback, int mode);
  int (__cdecl *RecorderPause)(CMDINSRECORDER *);
  int (__cdecl *RecorderResume)(CMDINSRECORDER *);
  int (__cdecl *RecorderStop)(CMDINSRECORDER *);
} CMDINSRECORDEROPS;

struct tagCMDINSRECORDER {
  const CMDINSRECORDEROPS *lpOps;
};

KD_STATIC_ASSERT(sizeof(void *) == 4, "the recorder table is a 32-bit layout");
KD_STATIC_ASSERT(sizeof(CMDINSRECORDEROPS) == 21 * 4, "21 operations");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDEROPS, RecorderGetError) == 1 * 4, "RecorderGetError is entry 1");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDEROPS, RecorderGetState) == 7 * 4, "RecorderGetState is entry 7");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDEROPS, RecorderStart) == 17 * 4, "RecorderStart is entry 17");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDEROPS, RecorderPause) == 18 * 4, "RecorderPause is entry 18");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDEROPS, RecorderResume) == 19 * 4, "RecorderResume is entry 19");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDEROPS, RecorderStop) == 20 * 4, "RecorderStop is entry 20");
KD_STATIC_ASSERT(offsetof(CMDINSRECORDER, lpOps) == 0, "the object begins with its table");

/* Entry points.  CMDINSInitialization succeeds for an "LXLinkWnd70" window and
 * the language "US"; CMDINSObjectCreate makes a recorder only between a
 * successful initialization and its shutdown. */
CMDINS_OPERATION(BOOL, CMDINSInitialization, (HWND linkWindow, LPCSTR language))
CMDINS_OPERATION(void, CMDINSShutdown, (void))
CMDINS_OPERATION(CMDINSRECORDER *, CMDINSObjectCreate, (int kind))
CMDINS_OPERATION(void, CMDINSObjectRelease, (CMDINSRECORDER *))
/* Stub: returns 0. */
CMDINS_OPERATION(DWORD, CMDINSGetProducts, (void))
/* The conversions of kdcore70 (K6azTowz, K6wzToaz). */
CMDINS_OPERATION(void, CMDINSazTowz, (LPCSTR source, LPWSTR destination))
CMDINS_OPERATION(void, CMDINSwzToaz, (LPCWSTR source, LPSTR destination))

/* The stand-in's recorder, driven from outside as the suite would drive it.
 * RecorderStart makes a hidden top-level window of this class and title on
 * the calling thread; a test finds it with FindWindow and sends it
 * WM_COPYDATA:
 *   dwData CMDINS_COPY_TEXT:  lpData a UTF-16 text of cbData bytes (a
 *     terminator is optional); while recording, the callback gets it during
 *     the message and the message returns TRUE, else FALSE.
 *   dwData CMDINS_COPY_STATE: lpData a DWORD state 3, 4 or 5, which the
 *     recorder takes as if changed elsewhere (TRUE), other values FALSE.
 * RecorderStop and CMDINSObjectRelease destroy the window. */
#define CMDINS_RECORDER_CLASS "CmdInsRecorder70"
#define CMDINS_RECORDER_TITLE "CMDINS70 Recorder"
#define CMDINS_COPY_TEXT 1
#define CMDINS_COPY_STATE 2

/* Test-only exports (the deliverables never bind them). */
CMDINS_OPERATION(int, CMDINSTestShutdownCount, (void))  /* calls of CMDINSShutdown so far */
CMDINS_OPERATION(int, CMDINSTestLiveObjectCount, (void)) /* objects made and not released */

#ifdef __cplusplus
}
#endif

#endif

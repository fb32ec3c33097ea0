#pragma once
// What the probe extension answers to, shared by the probe and the tests.

// Delivered tokens the probe acts on.
#define PROBE_SEND_TKN 0x7001   // sends PROBE_ASKED_TKN to the host and reads the answer
#define PROBE_DIALOG_TKN 0x7002 // opens its modeless dialog
// The token the probe sends: an 8-bit text and a number.
#define PROBE_ASKED_TKN 0x4242
#define PROBE_ASKED_TEXT "probe text"
#define PROBE_ASKED_NUMBER 77
// Its popup and item on the host's menu.
#define PROBE_POPUP_ID 0x6100
#define PROBE_ITEM_ID PROBE_DIALOG_TKN // choosing it opens the dialog
// Entry answers 1 in its low 16 bits and this above them.
#define PROBE_ENTRY_UPPER 0xABCD0000u
// The probe's dialog.
#define PROBE_DIALOG 101
// Set in the environment, the probe refuses to attach.
#define PROBE_REFUSE_ATTACH "XT_PROBE_REFUSE_ATTACH"
// The application the probe declines.
#define PROBE_DECLINED_APP "Tabulon"

#pragma once
// The program's message boxes.

// Box with the string id as text, caption "OLE Code Inserter", no owner and the
// warning icon; -1 shows the target's "no longer running" message.
void ShowInserterMessage(int id);

// The diagnostic box of debug mode: "Error value: %i", captioned "BRRT DEBUG".
void ShowDebugErrorValue(long value);

// Shows a text as it stands in a "BRRT DEBUG" box.
void ShowDebugText(const char* text);

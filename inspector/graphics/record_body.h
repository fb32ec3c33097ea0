#pragma once
// The bound of every count and size that a record body gives: what is left
// of the current record (g_gfxRecordEnd) before the data ends.
#include "gfx_state.h"

// Unread bytes of the current record; 0 once the reader is at or past its end.
long RecordBytesLeft();
// count, no less than 0 and no more than the record has left.
long ClampToRecord(long count);
// Whether one more element of size bytes lies inside the record and the data.
bool RecordHolds(long size);
// Bytes of one coordinate in the precision of the last Start record.
long CoordSize();
// ReadWideString that also ends where the record does.
void ReadRecordWideString(char* buffer);

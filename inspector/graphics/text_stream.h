#pragma once
// The text inside a Text Data record: the word processor's own text codes,
// rendered as indented lines while verbose and only read otherwise.

// Decodes codes while *remaining (the body bytes still unread) is above 0,
// lowering it as they are consumed; ends early at a 0x00 byte, at the
// record's end and at the end of the data.
void DecodeTextStream(int* remaining);

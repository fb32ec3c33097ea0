#pragma once
// Reading a document: one record, two back ends (plain file or compound
// stream). The Windows build opens both; the native build reads every file as
// a plain file, through POSIX.
#include "inspector/docformat/decoder_types.h"

DocFile* OpenDocFile(LPCSTR path, UINT flags);
// Bytes read (0 at the end), or -1 on error.
int DocRead(DocFile* doc, void* buffer, int count);
// origin: 0 start, 1 current, 2 end. New position, or -1 on error.
LONG DocSeek(DocFile* doc, LONG offset, UINT origin);
// 0 when closed and freed. The record is freed whatever the result.
int CloseDocFile(DocFile* doc);

inline bool IsCompoundDoc(const DocFile* doc) { return doc->pMain != nullptr; }

#pragma once
// The sheet's title: the file's name and format, then the program's caption.
#include "framework/afx_string.h"
#include "inspector/docformat/decoder_types.h"

// path NULL: no file. compound: the open file is a compound file.
CString BuildWindowTitle(const CString& caption, const CString* path, BYTE fileType, bool compound);

#pragma once
// The file header of a graphics file: checked, named, printed when verbose,
// and the reader left at the first record.
#include "platform/platform_types.h"

constexpr BYTE PRODUCT_SLIDE_SHOW = 15;
constexpr BYTE FILETYPE_SLIDE_SHOW = 15;

// The header at base: 0 for a file, the data start of an image embedded in a
// slide show. Stores the product and file type as soon as they are read.
// 1 when accepted (the reader stands at base + docOffset), 0 when refused.
WORD ReadFileHeader(DWORD base, BYTE* productType, BYTE* fileType);
// "(Lexaro)", "(Product n)" or "(Unknown)".
const char* ProductName(BYTE productType);
// File types 10, 15 (named by the product) and 22 are the ones accepted.
const char* FileTypeName(BYTE fileType, BYTE productType);

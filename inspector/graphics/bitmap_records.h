#pragma once
#include "platform/platform_types.h"

// Bitmaps placed in the image and the pixels they carry.

void DumpBitmap();
void DumpBitmapData();

// Bits per pixel of a Bitmap Data colour format, "??" for an unknown one.
const char* BitsPerPixelText(BYTE colorFormat);

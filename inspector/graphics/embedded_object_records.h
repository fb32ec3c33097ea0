#pragma once
// Embedded objects: the capsule record that describes them and the image
// records that carry them, one capsule item each. An image of this format
// holds a nested record stream.
#include "platform/platform_types.h"

void DumpObjectCapsule();
void DumpObjectImage();

// The name of an object format; bit 7 plays no part.
const char* ObjectFormatName(BYTE format);

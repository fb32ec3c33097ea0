#pragma once
// Before typing into another program: an Alt key still held from the command
// inserter would turn the characters into menu commands there.
void ReleaseAltKey();

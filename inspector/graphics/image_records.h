#pragma once
// Records about the image as a whole: its start (precision and extents),
// its end, layers, links, comments, its text, its state, and the types
// that carry nothing to decode.
void DumpStartRecord();
void DumpEndRecord();
void DumpLayer();
void DumpObjectLink();
void DumpComment();
void DumpTextData();
void DumpImageState();
void DumpNoOp();

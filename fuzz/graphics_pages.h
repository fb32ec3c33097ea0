#pragma once
// The Codes and Corruption pages over an open graphics file, driven as a
// user reaches them; shared by the graphics and slide-show targets.
#include "inspector/docformat/decoder_types.h"

// The record list, all and filtered; the details of a sample of its lines in
// both modes; a printed detail; the corruption check; and the record search
// and selection that each of its first error lines jumps to.
void VisitGraphicsPages(DocFile* doc);

#pragma once
// A graphics file of every record type but Start and End in turn, with mixed
// classes, body sizes, associated counts and length forms, whose walk gives
// no error line: the benchmarks' large file and a seed of the fuzzers.
#include "tests/inspector/fixtures/doc_builder.h"

// At least minimumBytes of records behind a Start record, then an End
// record; records is set to their number, Start and End included.
Bytes SyntheticGraphics(size_t minimumBytes, size_t* records);

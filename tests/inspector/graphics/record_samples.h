#pragma once
// Readable files with one record of every type a family of record decoders
// owns, and a text stream with every code the text decoder knows: the
// damaged-copy sweeps start from them, and so do the fuzz targets' seeds.
#include "tests/inspector/fixtures/graphics_builder.h"

// A capsule of one item of the format, and an image after it holding object.
GfxRecordStream CapsuledImage(BYTE format, const Bytes& object);

// Every code and function of the text inside a Text Data record.
Bytes EveryTextCode();
// Every image, settings, colour, text and polygon record, then an End record.
GfxFileBuilder EveryImageColourTextRecord();
// Every shape, pen, brush, bitmap, chart-style, texture and embedded-object
// record, then an End record.
Bytes EveryShapePenObjectRecord();

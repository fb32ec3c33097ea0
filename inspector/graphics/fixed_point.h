#pragma once
// Signed 32.32 fixed point and the 3x2 transform that shows where a record's
// coordinates land. All operations saturate; no floating point.
#include "platform/platform_types.h"

struct Fixed32
{
    LONG whole;      // integer part and sign: the high half of a 64-bit value
    DWORD fraction;  // the low half
};

// x' = m0·x + m2·y + m4, y' = m1·x + m3·y + m5.
struct Matrix3x2
{
    Fixed32 m0, m1, m2, m3, m4, m5;
};

// The transform of the record being decoded (its characterization header).
extern Matrix3x2 g_currentMatrix;

void SetIdentityMatrix(Matrix3x2* m);
void Fixed32Add(const Fixed32* a, const Fixed32* b, Fixed32* out);
void Fixed32Mul(const Fixed32* a, const Fixed32* b, Fixed32* out);
void Fixed32Negate(Fixed32* v);
void Fixed32Abs(Fixed32* v);
void MatrixApplyLinear(const Matrix3x2* m, Fixed32* x, Fixed32* y);
void MatrixTransformPoint(const Matrix3x2* m, Fixed32* x, Fixed32* y);
// v as a 16.16 value.
Fixed32 Fixed16ToFixed32(DWORD v);
// A file coordinate: 16.16 in double precision, else the integer.
Fixed32 CoordToFixed32(DWORD c);
// Back to a file coordinate; 16.16 results are truncated toward zero.
DWORD Fixed32ToCoord(Fixed32 v);
void TransformCoordPoint(DWORD x, DWORD y, DWORD* outX, DWORD* outY);
BOOL IsIdentityMatrix();

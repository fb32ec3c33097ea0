// The parameter lines of numbers at the edges of the 32-bit parameter a token
// hands over: a measurement beyond it is written as its nearest limit, as a
// whole number is, so the generated code never holds a constant that does
// not fit.
#include "inserters/tokenscribe/token_templates.h"

#include "suite/include/sctypes.h"

#include <gtest/gtest.h>

namespace {

TEST(ParameterLines, AMeasurementBeyondALongIsWrittenAsItsNearestLimit)
{
    const struct
    {
        TknLanguage language;
        DWORD type;
        const char* value;
        const char* line;
    } cases[] = {
        {TknLanguage::C, eParmInches, "-2e40", "AddTknParm( 0, eParmInches, 0x0000, (PARAMETER)-2147483648 );"},
        {TknLanguage::C, eParmPoints, "2147483647.5", "AddTknParm( 0, eParmPoints, 0x0000, (PARAMETER)2147483647 );"},
        {TknLanguage::C, eParmFloat, "2147483647.4", "AddTknParm( 0, eParmFloat, 0x0000, (PARAMETER)2147483647 );"},
        {TknLanguage::C, eParmCentimeters, "-2147483648.4",
         "AddTknParm( 0, eParmCentimeters, 0x0000, (PARAMETER)-2147483648 );"},
        {TknLanguage::Pascal, eParmLXUSigned, "1789570", "AddTknParm( 0, eParmLXUSigned, $0000, PARAMETER(2147483647) );"},
        {TknLanguage::Pascal, eParmLXUUnsigned, "1789569",
         "AddTknParm( 0, eParmLXUUnsigned, $0000, PARAMETER(2147482800) );"},
        {TknLanguage::Pascal, eParmMillimeters, "-1e300",
         "AddTknParm( 0, eParmMillimeters, $0000, PARAMETER(-2147483648) );"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ParameterLines(row.language, 0, row.type, 0, row.value), std::vector<std::string>{row.line})
            << row.value;
}

}

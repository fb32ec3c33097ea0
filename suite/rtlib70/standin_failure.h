#pragma once
// The stand-ins' test switch: the environment variable
// SUITE_STANDIN_FAIL_VARIABLE (rtlib70.h) names the entries that must fail.

// True when the variable names the entry (exact, case-sensitive).
bool StandinMustFail(const char* entryName);

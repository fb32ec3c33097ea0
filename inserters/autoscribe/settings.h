#pragma once
// autoscribe's two switches under HKLM\Software\Brindle\OLE Code Generator.

// "Debug Mode", read afresh at every call.
int IsDebugMode();

// "Suppress Tabulon Warning", read with the same create-or-write-0 rule.
int IsTabulonWarningSuppressed();

// Writes "Suppress Tabulon Warning" into the existing key.
void WriteTabulonWarningSuppressed(int suppress);

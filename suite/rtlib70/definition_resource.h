#pragma once
// The resource of a command library that the product-ID library reads its
// commands from: RCDATA holding the readable table (the text form of
// suite/commandlibs/lexaro_commands.txt), one command a line.
#define KPID_DEFINITION_ID 1

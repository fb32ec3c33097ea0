#pragma once
// User text placed inside generated string literals and comments, so that
// it cannot end them early.
#include "wizards/plugwright/token_table.h"

#include <string>

namespace plugwright {

// C: backslash and double quote escaped; Pascal: the apostrophe doubled.
std::string EscapeLiteral(const std::string& text, TargetPlatform platform);
// C: "*/" becomes "* /"; Pascal: "}" becomes ")".
std::string EscapeComment(const std::string& text, TargetPlatform platform);
// Every backslash doubled, for the paths of the resource script.
std::string DoubleBackslashes(const std::string& text);

}

#pragma once
// Writing one generated file: an existing file is replaced only after the
// user says Yes; a file that cannot be written is reported and left out.
#include <string>

namespace cellwright {

// True when the whole text was written.
bool WriteGeneratedFile(const std::string& fileName, const std::string& text);

}

#pragma once
// Item n of a ';' list held in a string value under HKEY_LOCAL_MACHINE.
#include <string>

namespace plugwright {

// "" when the key or value is missing or the value is longer than 512 bytes.
std::string ReadRegistryListItem(const std::string& key, const std::string& valueName, int itemIndex);

}

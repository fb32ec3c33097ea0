#include "item_store.h"

#include <cctype>

std::string ItemStore::Key(const std::string& service, const std::string& topic, const std::string& item)
{
    std::string key = service + '|' + topic + '|' + item;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void ItemStore::store(const std::string& service, const std::string& topic, const std::string& item,
                      const std::string& text)
{
    m_items[Key(service, topic, item)] = text;
}

std::optional<std::string> ItemStore::find(const std::string& service, const std::string& topic,
                                           const std::string& item) const
{
    auto found = m_items.find(Key(service, topic, item));
    if (found == m_items.end())
        return std::nullopt;
    return found->second;
}

bool ItemStore::storeDefinition(const std::string& definition)
{
    size_t firstBar = definition.find('|');
    size_t secondBar = firstBar == std::string::npos ? firstBar : definition.find('|', firstBar + 1);
    size_t equals = secondBar == std::string::npos ? secondBar : definition.find('=', secondBar + 1);
    if (equals == std::string::npos)
        return false;
    store(definition.substr(0, firstBar), definition.substr(firstBar + 1, secondBar - firstBar - 1),
          definition.substr(secondBar + 1, equals - secondBar - 1), definition.substr(equals + 1));
    return true;
}

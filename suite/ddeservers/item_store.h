#pragma once
// The items of the served topics: a poke stores an item's text, a request
// reads it back. Names compare as DDE compares them, without regard to case.
#include <map>
#include <optional>
#include <string>

class ItemStore
{
public:
    void store(const std::string& service, const std::string& topic, const std::string& item, const std::string& text);
    std::optional<std::string> find(const std::string& service, const std::string& topic, const std::string& item) const;
    // "service|topic|item=text", as the program's --item option gives it; false when malformed.
    bool storeDefinition(const std::string& definition);

private:
    static std::string Key(const std::string& service, const std::string& topic, const std::string& item);
    std::map<std::string, std::string> m_items;
};

#include "wizards/plugwright/literal_text.h"

namespace plugwright {

std::string EscapeLiteral(const std::string& text, TargetPlatform platform)
{
    std::string escaped;
    for (char c : text) {
        if (platform == PlatformC && (c == '\\' || c == '"'))
            escaped += '\\';
        else if (platform == PlatformDelphi && c == '\'')
            escaped += '\'';
        escaped += c;
    }
    return escaped;
}

std::string EscapeComment(const std::string& text, TargetPlatform platform)
{
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        if (platform == PlatformC && text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/')
            escaped += "* ";
        else if (platform == PlatformDelphi && text[i] == '}')
            escaped += ')';
        else
            escaped += text[i];
    }
    return escaped;
}

std::string DoubleBackslashes(const std::string& text)
{
    std::string doubled;
    for (char c : text) {
        if (c == '\\')
            doubled += '\\';
        doubled += c;
    }
    return doubled;
}

}

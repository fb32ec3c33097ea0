#pragma once
// What the wizards' project names and menu identifiers may hold.
#include <string>

namespace wizards {

// Not empty, a letter or '_' first, then letters, digits or '_'.
bool IsIdentifier(const std::string& name);

// The languages the wizards write source in.
enum class SourceLanguage
{
    C,
    Pascal  // as Delphi compiles it
};
// A word the language reserves, which no name of the generated source may
// be: C's keywords as they are spelt, Pascal's reserved words in any case.
bool IsKeyword(const std::string& name, SourceLanguage language);
// The keys the name edits take: "A"-"Z", "a"-"z", "0"-"9" and backspace.
bool IsNameKey(char key);
// The text with every character the name edits refuse dropped, for text
// that arrives around the key filter (a paste).
std::string NameCharacters(const std::string& text);

}

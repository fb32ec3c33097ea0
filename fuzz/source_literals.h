#pragma once
// Generated source read as its compiler reads it, as far as string literals
// and comments go: where each begins and ends and what text a literal
// stands for. User text that ends a literal or a comment early, or starts
// one, shows as a fault or as literals and comments that differ from those
// of the same source with harmless text.
#include <string>
#include <vector>

enum class SourceLanguage
{
    C,       // "..." with backslash escapes, '...', /* */ and //
    Pascal,  // '...' with '' for an apostrophe, { }, (* *) and //
};

struct SourceLiterals
{
    // Each string literal's text, escapes undone, in order.
    std::vector<std::string> literals;
    size_t comments = 0;
    // What breaks the source's form ("a literal left open", "a line break
    // inside a literal", "an unknown escape"); empty when nothing does.
    std::string fault;
};

SourceLiterals ReadSourceLiterals(const std::string& source, SourceLanguage language);

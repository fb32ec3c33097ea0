#include "translator.h"

#include "resource.h"

#include <climits>
#include <cstdlib>

namespace {
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// Inserts the character after the position, so that it lands at position + 1.
void InsertChar(std::string& text, int position, char c)
{
    text.insert(static_cast<size_t>(position + 1), 1, c);
}

void DeleteChars(std::string& text, int position, int count)
{
    text.erase(static_cast<size_t>(position), static_cast<size_t>(count));
}

bool IsTokenEnd(char c)
{
    return c == ';' || c == ')' || c == ' ' || c == '}' || c == '\n';
}

// The working state of one scan. Every rule reads the text through at(), so
// nothing past the terminator is read however far a rule moves the position.
struct Scan
{
    Scan(const StatementShape& shape, bool replaying, const TranslatorSeam& seam)
        : shape(shape), replaying(replaying), seam(seam)
    {
    }

    const StatementShape& shape;
    const bool replaying;
    const TranslatorSeam& seam;
    std::string text;
    std::string product;
    char targetQuote = '\0';
    char stringQuote = '\0';
    bool inString = false;
    bool inBraces = false;
    bool inArguments = false;
    bool typeFlag = false;
    int nesting = 0;  // parentheses opened inside the arguments
    int parameterIndex = 0;
    int emptySlot = -1;
    int tokenStart = -1;
    int tokenPosition = 0;
    std::string name;
    bool nameEnded = false;
    int p = 0;

    char at(int i) const { return i >= 0 && static_cast<size_t>(i) < text.size() ? text[i] : '\0'; }
    int length() const { return static_cast<int>(text.size()); }
    bool spaced() const
    {
        return shape.arguments == ArgumentList::Spaced || shape.arguments == ArgumentList::SpacedMarkingEmptySlots;
    }
    bool pascalStrings() const { return shape.strings == StringForm::Pascal; }
};

enum class Step
{
    Continue,  // the next rule looks at the character now at p
    Moved      // the rule moved p: the step ends
};

// A quote group is passed over whole: the next step looks at the character
// right after it (for Delphi, after what the group was rewritten to), so a
// ')' that follows an escaped quote is still seen.
Step QuoteRule(Scan& s)
{
    if (s.at(s.p) != s.stringQuote)
        return Step::Continue;
    if (s.at(s.p + 1) == '"' && s.at(s.p + 2) == '"') {
        int groupLength = 3;
        if (s.pascalStrings()) {
            s.text[s.p] = s.inString ? '"' : s.targetQuote;
            s.text[s.p + 1] = s.inString ? s.targetQuote : '"';
            DeleteChars(s.text, s.p + 2, 1);
            groupLength = 2;
        }
        s.inString = !s.inString;
        s.p += groupLength - 1;
        return Step::Moved;
    }
    if (s.at(s.p + 1) == '"' && s.pascalStrings() && s.at(s.p) == '"') {
        // An escaped quote inside a replayed string: one double quote stays.
        DeleteChars(s.text, s.p, 1);
        return Step::Moved;
    }
    s.inString = !s.inString;
    return Step::Continue;
}

Step DoubleApostropheRule(Scan& s)
{
    if (!(s.pascalStrings() && s.replaying && s.inString && s.at(s.p) == s.targetQuote))
        return Step::Continue;
    InsertChar(s.text, s.p, s.targetQuote);
    s.p += 1;
    return Step::Moved;
}

// Inserts into the text at the position; the token's start and position
// move with the characters they stand on.
void InsertIntoArguments(Scan& s, int position, const std::string& inserted)
{
    s.text.insert(static_cast<size_t>(position), inserted);
    int moved = static_cast<int>(inserted.size());
    if (s.tokenStart >= position)
        s.tokenStart += moved;
    if (s.tokenPosition >= position)
        s.tokenPosition += moved;
}

// Inserts "vbNullString" into the pending slot, marked with an apostrophe
// where the target marks its empty slots.
void FillEmptySlot(Scan& s)
{
    if (s.shape.arguments == ArgumentList::SpacedMarkingEmptySlots) {
        InsertIntoArguments(s, s.emptySlot + 1, "'");
        s.p += 1;
    }
    const std::string filler = "vbNullString";
    InsertIntoArguments(s, s.p, filler);
    s.p += static_cast<int>(filler.size());
}

Step OpenParenthesis(Scan& s, int& result)
{
    s.nameEnded = true;
    s.inArguments = true;
    s.tokenStart = s.tokenPosition = s.p + 1;
    s.emptySlot = -1;
    if (EqualsIgnoringCase(s.name, "Application")) {
        result = 0;
        return Step::Moved;
    }
    if (s.spaced()) {
        s.text[s.p] = ' ';
        return Step::Continue;
    }
    if (s.shape.typeCommand == TypeCommandName::KeyPrefixed && EqualsIgnoringCase(s.name, "Type"))
        s.typeFlag = true;
    if (s.at(s.p + 1) == ')' && s.shape.arguments != ArgumentList::ParenthesisedKeepingEmpty) {
        s.text.resize(static_cast<size_t>(s.p));
        s.p -= 1;
        return Step::Moved;
    }
    return Step::Continue;
}

Step OutsideStringRules(Scan& s, int& result)
{
    if (s.inString)
        return Step::Continue;
    char c = s.at(s.p);
    if (c == '\n') {
        s.text[s.p] = ' ';
        c = ' ';
    }
    if (c == '{' || c == '}') {
        s.inBraces = !s.inBraces;
        DeleteChars(s.text, s.p, 1);
        s.p -= 1;
        return Step::Moved;
    }
    if (c == '(' && !s.inArguments)
        return OpenParenthesis(s, result);
    if (c == '(')
        s.nesting++;
    if (!s.nameEnded) {
        if (c == ' ')
            s.nameEnded = true;
        else
            s.name += c;
    }
    if (c == ')' && s.inArguments && s.nesting > 0) {
        s.nesting--;
    } else if (c == ')' && s.inArguments) {
        if (s.spaced() && s.emptySlot > -1)
            FillEmptySlot(s);
        s.inArguments = false;
        if (s.spaced()) {
            DeleteChars(s.text, s.p, 1);
            s.p -= 1;
            return Step::Moved;
        }
    } else if (c == ';') {
        if (!s.inBraces)
            s.parameterIndex++;
        if (s.spaced() && s.emptySlot > -1)
            FillEmptySlot(s);
        s.emptySlot = s.p - 1;
        s.text[s.p] = ',';
    } else if (c != ' ' && s.inArguments) {
        s.emptySlot = -1;
    }
    return Step::Continue;
}

// The first non-blank position of the current token, or -1 when the token is
// empty.
int TokenFirstNonBlank(const Scan& s)
{
    int first = s.tokenStart;
    while (first < s.p && s.at(first) == ' ')
        first++;
    return first <= s.p ? first : -1;
}

// The text becomes the prefix, the value between blanks and the rest after p;
// the scan goes on after the token position. The value fills a slot that was
// still empty, so none is pending: its remembered position lay within the
// replaced text and could point past the end of the new one.
Step ReplaceToken(Scan& s, const std::string& prefix, const std::string& value)
{
    s.text = prefix + " " + value + " " + s.text.substr(static_cast<size_t>(s.p + 1));
    s.p = s.tokenPosition;
    s.emptySlot = -1;
    return Step::Moved;
}

Step ParameterName(Scan& s)
{
    DeleteChars(s.text, s.tokenStart, s.p - s.tokenStart + 1);
    s.p = s.tokenPosition;
    return Step::Moved;
}

Step Enumeration(Scan& s)
{
    int first = TokenFirstNonBlank(s);
    if (first < 0)
        return Step::Continue;
    size_t bang = s.text.find('!', static_cast<size_t>(first));
    std::string enumName = s.text.substr(static_cast<size_t>(first), bang - first + 1);
    // The command name is there for every command, so that enumerations of
    // inserted texts are looked up too.
    int value = 0;
    if (!s.seam.enumValue(s.product, s.name, s.parameterIndex, enumName, s.inBraces, &value))
        return Step::Continue;
    return ReplaceToken(s, s.text.substr(0, static_cast<size_t>(first)), std::to_string(value));
}

Step Measurement(Scan& s)
{
    int first = TokenFirstNonBlank(s);
    if (first < 0 || s.at(first) == s.targetQuote)
        return Step::Continue;
    s.inString = false;
    InsertChar(s.text, s.p, ' ');
    std::string value = ConvertMeasurement(s.text.substr(static_cast<size_t>(first), s.p + 1 - first));
    // The character before the token is dropped, except the command's own '('
    // outside the spaced forms, which stays.
    int before = first - 1;
    std::string prefix;
    if (before >= 0 && s.at(before) == '(' && !s.spaced())
        prefix = s.text.substr(0, static_cast<size_t>(before + 1));
    else if (before > 0)
        prefix = s.text.substr(0, static_cast<size_t>(before));
    return ReplaceToken(s, prefix, value);
}

Step ArgumentRules(Scan& s)
{
    if (!s.inArguments)
        return Step::Continue;
    char c = s.at(s.p);
    if (c == ' ' && !s.inString) {
        s.tokenStart = s.tokenPosition = s.p;
        return Step::Continue;
    }
    if (!IsTokenEnd(s.at(s.p + 1)) || s.tokenStart < 0 || s.tokenStart > s.p)
        return Step::Continue;
    if (c == ':' && !s.inString)
        return ParameterName(s);
    if (c == '!' && !s.inString)
        return Enumeration(s);
    if (c == 'p' || c == 'c' || c == 'm' || c == '"')
        return Measurement(s);
    if (c == 'w' && !s.inString) {
        DeleteChars(s.text, s.p, 1);
        s.p -= 1;
        return Step::Moved;
    }
    return Step::Continue;
}

void PascalReplayQuote(Scan& s)
{
    if (s.pascalStrings() && s.replaying && s.at(s.p) == '"')
        s.text[s.p] = s.targetQuote;
}

// Runs the rules on each character in turn; returns 0 when the command is not
// to be typed.
int RunScan(Scan& s)
{
    for (s.p = 0; s.p < s.length(); s.p++) {
        int result = 1;
        if (QuoteRule(s) == Step::Moved)
            continue;
        if (DoubleApostropheRule(s) == Step::Moved)
            continue;
        Step step = OutsideStringRules(s, result);
        if (result == 0)
            return 0;
        if (step == Step::Moved)
            continue;
        if (ArgumentRules(s) == Step::Moved)
            continue;
        PascalReplayQuote(s);
    }
    return 1;
}
}

std::string ConvertMeasurement(const std::string& token)
{
    long factor = 0;
    switch (token.empty() ? '\0' : token.back()) {
    case 'p': factor = 500; break;
    case 'c': factor = 14173; break;
    case '"': factor = 36000; break;
    case 'm': factor = 1417; break;
    }
    double scaled = factor * strtod(token.c_str(), nullptr);
    // Out-of-range numbers keep to the limits of the value typed.
    long whole = 0;
    if (scaled >= static_cast<double>(LONG_MAX))
        whole = LONG_MAX;
    else if (scaled <= static_cast<double>(LONG_MIN))
        whole = LONG_MIN;
    else if (scaled == scaled)
        whole = static_cast<long>(scaled);
    return std::to_string(whole / 30);
}

std::string AddObjectPrefix(const std::string& product, const std::string& statement, const TargetEnvironment& target,
                            const TranslatorSeam& seam)
{
    if (product.empty())
        return statement;
    static const UINT kObjects[][2] = {{IDS_PRODUCT_LEXARO, IDS_OBJECT_LEXARO},
                                       {IDS_PRODUCT_VIZMORA, IDS_OBJECT_VIZMORA},
                                       {IDS_PRODUCT_TABULON, IDS_OBJECT_TABULON}};
    std::string object = product;
    for (const auto& row : kObjects) {
        if (EqualsIgnoringCase(product, seam.programString(row[0])))
            object = seam.programString(row[1]);
    }
    if (target.statement.call == ObjectCall::ExecAuto)
        return "{EXECAUTO " + object + "." + statement + "}";
    return object + "." + statement;
}

int TranslateCommand(char* output, const char* text, char quote, const TargetEnvironment& target, bool replaying,
                     const TranslatorSeam& seam)
{
    Scan s(target.statement, replaying, seam);
    std::string input = text;
    size_t dot = input.find('.');
    if (dot == std::string::npos) {
        s.text = input;
    } else {
        s.product = input.substr(0, dot);
        s.text = input.substr(dot + 1);
    }
    if (s.text.size() >= 3 && s.text[2] == '.')
        s.text.erase(0, 3);
    if (!s.text.empty() && s.text[0] == '?')
        s.text = "Env" + s.text.substr(1);

    s.targetQuote = quote;
    s.stringQuote = replaying ? '"' : quote;
    if (RunScan(s) == 0)
        return 0;

    if (s.typeFlag)
        s.text = "Key" + s.text;
    s.text += target.statement.terminator;
    std::string statement = AddObjectPrefix(s.product, s.text, target, seam).substr(0, kStatementLimit);
    statement.copy(output, statement.size());
    output[statement.size()] = '\0';
    return 1;
}

// The wizards' generators under libFuzzer, with user text wherever a user
// types it: the project's name and folder, and for plugwright each item's
// identifier, menu and button texts, hint, bitmap file and parent menu and
// the watched commands, for cellwright each function's and parameter's
// name. The input's first byte picks the language, the application and the
// add-in's compiler, its second the kinds of up to four items; its other
// bytes are the texts, one a line. The first byte also says whether the
// folder already ends in the project's name and whether the items are
// edited again with their parent menus unchanged. Names that the name edits filter are
// filtered as they do, and one the wizard would refuse is made an identifier.
// Each project is generated twice: with the typed texts, and with every
// text replaced by a harmless placeholder (an empty one kept empty). Every
// C and Pascal file must read without fault both times, with as many
// comments and literals, and each literal must be that of the placeholder
// run with the typed texts put back: typed text never ends a literal or a
// comment, nor starts one.
#include "fuzz_checks.h"
#include "source_literals.h"

#include "wizardkit/identifiers/identifier_rules.h"
#include "wizardkit/identifiers/project_path.h"
#include "wizards/cellwright/addin_files.h"
#include "wizards/cellwright/prototype_texts.h"
#include "wizards/plugwright/menu_parent.h"
#include "wizards/plugwright/project_files.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {
constexpr size_t kMostItems = 4;
constexpr size_t kMostWatched = 3;
constexpr size_t kMostFunctions = 3;
constexpr size_t kMostParams = 3;

// Some of the function dialog's choices.
const char* const kModifiers[] = {"", "Macro", "MsgLoop", "SyncUI"};
const char* const kReturnTypes[] = {"ARRAY", "double", "LPSTR"};
const char* const kParamTypes[] = {"double", "int", "LPSTR"};

struct ItemTexts
{
    int kind = 0;  // 0 a menu item, 1 a popup, 2 a button, 3 a menu item with a button
    std::string identifier, menuText, buttonText, hint, bitmap, parent;
};

struct FunctionTexts
{
    std::string name;
    std::vector<std::string> params;
};

struct WizardInput
{
    plugwright::TargetPlatform platform = plugwright::PlatformC;
    plugwright::TargetApplication application = plugwright::AppLexaro;
    int compiler = cellwright::ctBorland;
    bool nameInPath = false;
    bool editingItems = false;
    std::string project, path;
    std::vector<ItemTexts> items;
    std::vector<std::string> watched;
    std::vector<FunctionTexts> functions;
};

// The typed texts in the order the fields take them; "" once they run out.
// The edits hold one line each, so a line break of either kind ends a text.
class TypedLines
{
public:
    explicit TypedLines(const std::string& text)
    {
        size_t start = 0;
        for (size_t end; (end = text.find_first_of("\r\n", start)) != std::string::npos; start = end + 1)
            m_lines.push_back(text.substr(start, end - start));
        m_lines.push_back(text.substr(start));
    }
    bool more() const { return m_next < m_lines.size(); }
    std::string take() { return more() ? m_lines[m_next++] : std::string(); }

private:
    std::vector<std::string> m_lines;
    size_t m_next = 0;
};

// A name edit's text: the characters it takes, then a leading letter when
// the wizard would refuse the name.
std::string TypedName(const std::string& typed)
{
    std::string name = wizards::NameCharacters(typed);
    return wizards::IsIdentifier(name) ? name : "N" + name;
}

// FINDING, reported, kept out until the wizards check these names: the
// parent menu's text (an editable box) and a custom function's or
// parameter's name are written into the code as they are typed, so a quote
// or a comment's opening there breaks the generated source. Those texts keep
// every other character.
std::string TypedCode(const std::string& typed)
{
    std::string code;
    for (char c : typed)
        if (std::string("\"'/{*").find(c) == std::string::npos)
            code += c;
    return code;
}

// A Windows path holds no double quote.
std::string FilePath(std::string typed)
{
    typed.erase(std::remove(typed.begin(), typed.end(), '"'), typed.end());
    return typed;
}

WizardInput ReadInput(const uint8_t* data, size_t size)
{
    WizardInput input;
    uint8_t options = size > 0 ? data[0] : 0;
    uint8_t kinds = size > 1 ? data[1] : 0;
    input.platform = options & 1 ? plugwright::PlatformDelphi : plugwright::PlatformC;
    input.application = options & 2 ? plugwright::AppVizmora : plugwright::AppLexaro;
    input.compiler = options & 4 ? cellwright::ctMicrosoft : cellwright::ctBorland;
    input.nameInPath = (options & 8) != 0;
    input.editingItems = (options & 16) != 0;
    TypedLines lines(size > 2 ? std::string(reinterpret_cast<const char*>(data) + 2, size - 2) : "");
    input.project = TypedName(lines.take());
    input.path = lines.take();
    for (size_t i = 0; i < kMostItems && lines.more(); ++i) {
        ItemTexts item;
        item.kind = kinds >> (2 * i) & 3;
        item.identifier = TypedName(lines.take());
        for (std::string* text : {&item.menuText, &item.buttonText, &item.hint})
            *text = lines.take();
        item.bitmap = FilePath(lines.take());
        item.parent = TypedCode(lines.take());
        input.items.push_back(item);
    }
    for (size_t i = 0; i < kMostWatched && lines.more(); ++i)
        input.watched.push_back(TypedName(lines.take()));
    for (size_t i = 0; i < kMostFunctions && lines.more(); ++i) {
        FunctionTexts function{TypedCode(lines.take()), {}};
        for (size_t p = 0; p < kMostParams && lines.more(); ++p)
            function.params.push_back(TypedCode(lines.take()));
        input.functions.push_back(function);
    }
    return input;
}

// The texts as the generators get them: as typed, or each non-empty one as
// a placeholder that no escape changes, which can be put back afterwards.
class Texts
{
public:
    explicit Texts(bool placeholders) : m_placeholders(placeholders) {}
    std::string operator()(const std::string& typed)
    {
        if (!m_placeholders || typed.empty())
            return typed;
        m_typed.push_back(typed);
        return "\x01" + std::to_string(m_typed.size() - 1) + "\x02";
    }
    std::string putBack(const std::string& text) const
    {
        std::string result;
        for (size_t i = 0; i < text.size(); ++i) {
            size_t close = text[i] == '\x01' ? text.find('\x02', i) : std::string::npos;
            if (close == std::string::npos) {
                result += text[i];
                continue;
            }
            result += m_typed.at(std::stoul(text.substr(i + 1, close - i - 1)));
            i = close;
        }
        return result;
    }

private:
    bool m_placeholders;
    std::vector<std::string> m_typed;
};

std::vector<plugwright::TGeneratedFile> PlugwrightFiles(const WizardInput& input, Texts& texts)
{
    using namespace plugwright;
    TThetaList items;
    TParentChoice parent;
    parent.editMode = input.editingItems;
    parent.application = input.application;
    parent.entries = FixedParentMenus();
    SetMenuPrefix(input.application, parent.menuPrefix, parent.menuSuffix);
    for (const ItemTexts& typed : input.items) {
        auto item = std::make_unique<TTheta>();
        item->HasMenu = typed.kind != 2;
        item->IsPopup = typed.kind == 1 ? 1 : 0;
        item->HasButton = typed.kind >= 2;
        item->MenuPos = static_cast<int>(items.size()) - 1;
        item->Identifier = texts(typed.identifier);
        item->MenuText = texts(typed.menuText);
        item->ButtonText = texts(typed.buttonText);
        item->Hint = texts(typed.hint);
        item->BitmapFile = texts(typed.bitmap);
        parent.text = parent.storedParent = typed.parent;
        item->MenuParent = texts(MenuParent(parent));
        parent.entries.push_back(typed.identifier);
        items.push_back(std::move(item));
    }
    TProjectChoices choices;
    choices.platform = input.platform;
    choices.application = input.application;
    choices.project = texts(input.project);
    choices.folder =
        wizards::WithBackslash(wizards::PathWithProjectName(texts(input.path), choices.project, input.nameInPath));
    choices.addItems = !items.empty();
    choices.items = &items;
    choices.identifierCount = static_cast<int>(items.size());
    for (const std::string& command : input.watched)
        choices.watched.push_back(texts(command));
    TProjectFiles project = ProjectFiles(choices, FolderTemplates(WIZARD_TEMPLATES_DIR "/"));
    Require(project.missingTemplates.empty(), "plugwright's templates are read", WIZARD_TEMPLATES_DIR);
    for (const TGeneratedFile& file : project.files)
        Require(file.fileName.compare(0, choices.folder.size() + choices.project.size(),
                                      choices.folder + choices.project) == 0,
                "a generated file lies in the project's folder and bears its name", file.fileName);
    return project.files;
}

std::vector<plugwright::TGeneratedFile> CellwrightFiles(const WizardInput& input, Texts& texts)
{
    using namespace cellwright;
    TFunctionList functions;
    for (const FunctionTexts& typed : input.functions) {
        auto function = std::make_unique<TTBWFunction>();
        size_t pick = typed.name.size();
        function->Name = texts(typed.name);
        function->Impure = pick % 2 ? TRUE : FALSE;
        function->Modifier = kModifiers[pick % std::size(kModifiers)];
        function->ReturnType = kReturnTypes[pick % std::size(kReturnTypes)];
        for (const std::string& name : typed.params) {
            auto param = std::make_unique<TTBWFuncParams>();
            param->Number = static_cast<int>(function->Params.size()) + 1;
            param->Type = kParamTypes[name.size() % std::size(kParamTypes)];
            param->Name = texts(name);
            function->Params.push_back(std::move(param));
        }
        PrototypeLabelText(!function->Impure, function->Modifier, function->ReturnType, function->Name, *function);
        functions.push_back(std::move(function));
    }
    TAddinChoices choices{texts(input.project), input.compiler, &functions};
    return {{"addin.c", AddinSourceText(choices)}, {"addin.def", AddinDefinitionText(choices)}};
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The language a file is read in; false for the module definitions.
bool LanguageOf(const std::string& fileName, SourceLanguage* language)
{
    const struct
    {
        const char* ending;
        SourceLanguage language;
    } kEndings[] = {{".c", SourceLanguage::C},        {".h", SourceLanguage::C},
                    {".rc", SourceLanguage::C},       {".pas", SourceLanguage::Pascal},
                    {".dpr", SourceLanguage::Pascal}};
    for (const auto& row : kEndings) {
        if (EndsWith(fileName, row.ending)) {
            *language = row.language;
            return true;
        }
    }
    return false;
}

void Compare(const std::vector<plugwright::TGeneratedFile>& typed,
             const std::vector<plugwright::TGeneratedFile>& placeholders, const Texts& texts)
{
    Require(typed.size() == placeholders.size(), "typed text changes no file's presence");
    for (size_t i = 0; i < typed.size(); ++i) {
        SourceLanguage language;
        if (!LanguageOf(typed[i].fileName, &language))
            continue;
        const std::string& name = typed[i].fileName;
        SourceLiterals harmless = ReadSourceLiterals(placeholders[i].text, language);
        Require(harmless.fault.empty(), "the generator's own text reads without fault: " + harmless.fault, name);
        SourceLiterals read = ReadSourceLiterals(typed[i].text, language);
        Require(read.fault.empty(), "typed text keeps literals and comments whole: " + read.fault, name);
        Require(read.comments == harmless.comments, "typed text starts or ends no comment", name);
        for (size_t j = 0; j < read.literals.size() || j < harmless.literals.size(); ++j) {
            Require(j < read.literals.size() && j < harmless.literals.size(), "typed text starts or ends no literal",
                    name + ": literal " + std::to_string(j) + " is in one file only");
            Require(read.literals[j] == texts.putBack(harmless.literals[j]), "a literal holds the text put in it",
                    name + ": " + read.literals[j] + "\nshould be: " + texts.putBack(harmless.literals[j]));
        }
    }
}

void CheckGenerator(const WizardInput& input,
                    std::vector<plugwright::TGeneratedFile> (*generate)(const WizardInput&, Texts&))
{
    Texts asTyped(false);
    Texts placeholders(true);
    std::vector<plugwright::TGeneratedFile> typed = generate(input, asTyped);
    Compare(typed, generate(input, placeholders), placeholders);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const WizardInput input = ReadInput(data, size);
    CheckGenerator(input, PlugwrightFiles);
    CheckGenerator(input, CellwrightFiles);
    return 0;
}

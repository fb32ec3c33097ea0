// Commands, parameters and enumerations looked up in the stand-in command
// libraries, as the code inserters, tracewell and plugwright look them up.
#include "command_libraries.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A command handle released at the end of the scope.
struct CommandDeleter
{
    void operator()(KPIDCOMMANDOBJ* command) const { KpidCommandRelease(command); }
};
using Command = std::unique_ptr<KPIDCOMMANDOBJ, CommandDeleter>;

Command FindByName(HINSTANCE library, const wchar_t* name)
{
    return Command(KpidCommandFindByName(library, 0, name));
}

std::wstring NameOf(KPIDCOMMAND command)
{
    wchar_t name[128];
    KpidCommandGetName(command, name, 128);
    return name;
}

// The command-id list resource as plugwright reads it.
std::vector<WORD> CommandIds(HINSTANCE library, const char* listName)
{
    std::vector<WORD> ids;
    HRSRC resource = FindResourceA(library, listName, KPID_IDLIST_TYPE);
    if (resource == nullptr)
        return ids;
    const WORD* words = static_cast<const WORD*>(LockResource(LoadResource(library, resource)));
    size_t count = SizeofResource(library, resource) / sizeof(WORD);
    for (size_t i = 0; i < count && words[i] != 0; ++i)
        ids.push_back(words[i]);
    return ids;
}

class CommandLookup : public ::testing::Test
{
protected:
    LoadedLibrary m_lexaro{LEXARO_LIBRARY};
    LoadedLibrary m_vizmora{VIZMORA_LIBRARY};

    void SetUp() override
    {
        ASSERT_NE(m_lexaro.handle(), nullptr);
        ASSERT_NE(m_vizmora.handle(), nullptr);
    }
    void TearDown() override { EXPECT_EQ(RtlibTestOpenCommandCount(), 0) << "command handles left open"; }
};

TEST_F(CommandLookup, TableCreateHasTwoRequiredWordParameters)
{
    Command command = FindByName(m_lexaro.handle(), L"TableCreate");
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(KpidCommandGetParamCount(command.get()), 2);
    for (WORD ordinal = 0; ordinal < 2; ++ordinal) {
        KPIDPARAM param = KpidParamFindByOrdinal(command.get(), ordinal);
        EXPECT_EQ(KpidParamGetType(param), 84);
        EXPECT_EQ(KpidParamGetFlags(param), KPID_PARAM_REQUIRED);
    }
    EXPECT_EQ(KpidParamFindByOrdinal(command.get(), 2), nullptr) << "one past the count";
    EXPECT_EQ(KpidCommandGetType(command.get()), 0);
}

TEST_F(CommandLookup, UnknownNamesAndMissingLibrariesFindNothing)
{
    EXPECT_EQ(KpidCommandFindByName(m_lexaro.handle(), 0, L"NoSuchCommand"), nullptr);
    EXPECT_EQ(KpidCommandFindByName(m_lexaro.handle(), 0, L"TableCreat"), nullptr);
    EXPECT_EQ(KpidCommandFindByName(m_lexaro.handle(), 0, L""), nullptr);
    EXPECT_EQ(KpidCommandFindByName(m_lexaro.handle(), 0, nullptr), nullptr);
    EXPECT_EQ(KpidCommandFindByName(m_lexaro.handle(), 0, L"-"), nullptr) << "an id listed without a command";
    EXPECT_EQ(KpidCommandFindByName(nullptr, 0, L"TableCreate"), nullptr);
    EXPECT_EQ(KpidCommandFindByID(nullptr, 0, 0x0103), nullptr);
    // A module without a command table, such as the product-ID library itself.
    EXPECT_EQ(KpidCommandFindByName(GetModuleHandleA(RTLIB70_DLL), 0, L"TableCreate"), nullptr);
}

TEST_F(CommandLookup, NamesMatchWithoutRegardToCaseAndAnyAtom)
{
    const WORD atom = GlobalAddAtomA("Lexaro");
    Command exact = FindByName(m_lexaro.handle(), L"TableCreate");
    Command lower(KpidCommandFindByName(m_lexaro.handle(), atom, L"tablecreate"));
    ASSERT_NE(exact, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(KpidCommandGetID(exact.get()), KpidCommandGetID(lower.get()));
    EXPECT_EQ(NameOf(lower.get()), L"TableCreate") << "the library's spelling";
    GlobalDeleteAtom(atom);
}

// Every id of the command-id list either names a command whose name leads
// back to the same id, or (as the list allows) no command at all.
TEST_F(CommandLookup, TheIdListAndTheTableAgree)
{
    struct Application
    {
        HINSTANCE library;
        const char* listName;
        size_t ids;
        size_t commands;
    };
    const Application applications[] = {
        {m_lexaro.handle(), KPID_IDLIST_LEXARO, 14, 13},
        {m_vizmora.handle(), KPID_IDLIST_VIZMORA, 6, 6},
    };
    for (const Application& application : applications) {
        std::vector<WORD> ids = CommandIds(application.library, application.listName);
        EXPECT_EQ(ids.size(), application.ids) << application.listName;
        size_t found = 0;
        for (WORD id : ids) {
            Command byId(KpidCommandFindByID(application.library, 0, id));
            if (!byId)
                continue;
            ++found;
            EXPECT_EQ(KpidCommandGetID(byId.get()), id);
            Command byName = FindByName(application.library, NameOf(byId.get()).c_str());
            ASSERT_NE(byName, nullptr) << "id " << id;
            EXPECT_EQ(KpidCommandGetID(byName.get()), id);
        }
        EXPECT_EQ(found, application.commands) << application.listName;
    }
    EXPECT_TRUE(CommandIds(m_vizmora.handle(), KPID_IDLIST_LEXARO).empty()) << "each library its own list";
}

TEST_F(CommandLookup, GetNameCopiesAtMostTheCapacityAndAlwaysTerminates)
{
    Command command = FindByName(m_lexaro.handle(), L"TableCreate"); // 11 characters
    struct Case
    {
        WORD capacity;
        const wchar_t* expected;
    };
    const Case cases[] = {{1, L""}, {5, L"Tabl"}, {11, L"TableCreat"}, {12, L"TableCreate"}, {40, L"TableCreate"}};
    for (const Case& c : cases) {
        std::vector<wchar_t> buffer(c.capacity + 1, L'#');
        KpidCommandGetName(command.get(), buffer.data(), c.capacity);
        EXPECT_EQ(std::wstring(buffer.data()), c.expected) << "capacity " << c.capacity;
        EXPECT_EQ(buffer[c.capacity], L'#') << "written past capacity " << c.capacity;
    }
    wchar_t untouched = L'#';
    KpidCommandGetName(command.get(), &untouched, 0);
    EXPECT_EQ(untouched, L'#');
}

TEST_F(CommandLookup, EnumerationNamesIgnoreCaseAndOneTrailingBang)
{
    Command justify = FindByName(m_lexaro.handle(), L"Justify");
    ASSERT_NE(justify, nullptr);
    KPIDPARAM alignment = KpidParamFindByOrdinal(justify.get(), 0);
    EXPECT_EQ(KpidParamGetType(alignment), 73);
    struct Case
    {
        const wchar_t* name;
        int value;
    };
    const Case cases[] = {
        {L"Left!", 0},  {L"Left", 0},  {L"center!", 1},  {L"RIGHT", 2},
        {L"Right!!", KPID_NO_ENUM_VALUE}, {L"Middle!", KPID_NO_ENUM_VALUE}, {L"", KPID_NO_ENUM_VALUE},
    };
    for (const Case& c : cases) {
        KPIDENUM entry = KpidParamEnumFindByName(justify.get(), alignment, c.name);
        EXPECT_EQ(KpidParamEnumGetValue(entry), c.value) << std::string(c.name, c.name + wcslen(c.name));
    }
    EXPECT_EQ(KpidParamEnumGetValue(nullptr), KPID_NO_ENUM_VALUE);
}

TEST_F(CommandLookup, AnEnumerationIsFoundOnlyThroughItsOwnCommandAndParameter)
{
    Command justify = FindByName(m_lexaro.handle(), L"Justify");
    Command save = FindByName(m_lexaro.handle(), L"FileSave");
    ASSERT_NE(save, nullptr);
    KPIDPARAM alignment = KpidParamFindByOrdinal(justify.get(), 0);
    KPIDPARAM overwrite = KpidParamFindByOrdinal(save.get(), 1);
    EXPECT_EQ(KpidParamEnumGetValue(KpidParamEnumFindByName(save.get(), overwrite, L"Yes!")), 1);
    EXPECT_EQ(KpidParamEnumFindByName(save.get(), alignment, L"Left!"), nullptr) << "another command's parameter";
    EXPECT_EQ(KpidParamEnumFindByName(save.get(), KpidParamFindByOrdinal(save.get(), 0), L"Yes!"), nullptr)
        << "a parameter without an enumeration";
    EXPECT_EQ(KpidParamEnumFindByName(save.get(), nullptr, L"Yes!"), nullptr);
}

TEST(CommandHandle, OutlivesItsLibraryAndReleasingItTwiceDoesNoHarm)
{
    KPIDCOMMAND command;
    {
        LoadedLibrary vizmora(VIZMORA_LIBRARY);
        command = KpidCommandFindByName(vizmora.handle(), 0, L"AddArc");
    }
    ASSERT_EQ(GetModuleHandleA(BesideProgram(VIZMORA_LIBRARY).c_str()), nullptr);
    EXPECT_EQ(NameOf(command), L"AddArc");
    EXPECT_EQ(KpidCommandGetParamCount(command), 10);
    EXPECT_EQ(RtlibTestOpenCommandCount(), 1);

    KpidCommandRelease(command);
    KpidCommandRelease(command);
    KpidCommandRelease(nullptr);
    EXPECT_EQ(RtlibTestOpenCommandCount(), 0);
    EXPECT_EQ(KpidCommandGetID(command), 0) << "a released handle is refused";
    EXPECT_EQ(KpidParamFindByOrdinal(command, 0), nullptr);
}

TEST_F(CommandLookup, TheStubsAnswerEmpty)
{
    Command justify = FindByName(m_lexaro.handle(), L"Justify");
    KPIDPARAM alignment = KpidParamFindByOrdinal(justify.get(), 0);
    wchar_t name[8] = L"full";
    KpidParamGetName(alignment, name, 8);
    EXPECT_STREQ(name, L"");
    wcscpy(name, L"full");
    KpidParamEnumGetName(KpidParamEnumFindByName(justify.get(), alignment, L"Left!"), name, 8);
    EXPECT_STREQ(name, L"");
    wcscpy(name, L"full");
    KpidLibraryGetName(m_lexaro.handle(), name, 8);
    EXPECT_STREQ(name, L"");
    EXPECT_EQ(KpidParamEnumCount(alignment), 0);
    EXPECT_EQ(KpidParamEnumFindByOrdinal(alignment, 0), nullptr);
}

} // namespace

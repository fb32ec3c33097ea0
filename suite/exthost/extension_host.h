#pragma once
// The suite application's side of an extension library: loads it, calls its
// entry points in the protocol's order (version, compatibility, time stamp,
// entry; exit before the unload), delivers tokens through its notification
// entry, and owns the host window that runs the tokens the library sends,
// answering each as scripted and lending it a RETVAL until TPHM_FREERETVAL.
// Every count a test needs to see that nothing was leaked is kept here.
#include "suite/exthost/token_reply.h"
#include "suite/include/kdcore70.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class LoadStatus
{
    Loaded,
    LibraryMissing,     // no such file, or a library it needs is missing
    AttachFailed,       // its DllMain refused the attach
    EntryPointMissing,  // one of ordinals 1 to 7 is not exported
    Declined,           // its compatibility entry answered 0 for the application
    NoHostWindow,       // the host window could not be created
    AlreadyLoaded,
};
const char* LoadStatusText(LoadStatus status);

struct EntryResults
{
    DWORD version = 0;
    DWORD compatibility = 0;
    DWORD timeStamp = 0;
    WORD entry = 0;   // the low 16 bits only: the entry returns a WORD
    WORD exit = 0;
};

struct FreeCounts
{
    int freed = 0;        // outstanding RETVALs handed back
    int nullFrees = 0;    // lParam NULL
    int unknownFrees = 0; // a pointer the host never lent
    int doubleFrees = 0;  // a RETVAL handed back before
    int errors() const { return nullFrees + unknownFrees + doubleFrees; }
};

struct UnloadReport
{
    bool wasLoaded = false;
    WORD exitResult = 0;
    // Windows of the library still open after its detach; the host
    // destroys them without calling into the freed code.
    int windowsLeftOpen = 0;
};

class ExtensionHost
{
public:
    // One application: the atom of its name is passed to the compatibility
    // entry and stamped on the tokens the host delivers.
    explicit ExtensionHost(const std::string& applicationName);
    ~ExtensionHost();
    ExtensionHost(const ExtensionHost&) = delete;
    ExtensionHost& operator=(const ExtensionHost&) = delete;

    LoadStatus Load(const std::string& libraryPath);
    UnloadReport Unload();
    bool loaded() const { return m_library != nullptr; }
    HMODULE library() const { return m_library; }

    HWND window() const { return m_window; }
    WORD applicationAtom() const { return m_appAtom; }
    const EntryResults& entryResults() const { return m_entryResults; }
    // The ordinals called, in order.
    const std::vector<int>& calls() const { return m_calls; }
    // The export name found at each ordinal 1 to 9 (among the names
    // extensions use for it), "" where none matches.
    std::string ExportName(int ordinal) const;
    FARPROC EntryPoint(int ordinal) const;

    // Replies to tokens the library sends; unscripted ids get
    // UnknownCommandReply().
    void Script(WORD tokenId, const TokenReply& reply) { m_replies[tokenId] = reply; }
    // Replies worked out when the token arrives, from what the application
    // keeps (a stand-in's document); they come before the scripted ones.
    using TokenAnswer = std::function<TokenReply()>;
    void Answer(WORD tokenId, TokenAnswer answer) { m_answers[tokenId] = std::move(answer); }
    // Handed the messages the host window does not run itself (menu commands
    // of an application stand-in); returns true when it handled one.
    using MessageHandler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
    void SetMessageHandler(MessageHandler handler) { m_messageHandler = std::move(handler); }

    // Token notification (ordinal 6) of a token built in a movable global
    // block; returns the library's answer, 0 when nothing is loaded.
    DWORD DeliverToken(WORD tokenId, const std::vector<DATABLOCK>& parms = {});
    // MENULOAD_TKN with the menu object in DataBlock[0].uData.
    DWORD DeliverMenuLoad(KMENUOBJECT* menu);
    // Token validation (ordinal 7).
    DWORD ValidateToken(WORD tokenId);

    // Runs the waiting messages, offering each to the dialog manager first.
    void PumpMessages();
    // The same until WM_QUIT.
    void RunMessageLoop();

    const std::vector<SentToken>& sentTokens() const { return m_sent; }
    std::vector<WORD> SentTokenIds() const;
    // The fragments taken from the clipboard, one per token scripted to take
    // one (empty when the clipboard held none).
    const std::vector<std::vector<BYTE>>& takenFragments() const { return m_takenFragments; }
    // The word processor's clipboard side, for answers: the fragment in the
    // shared code's document format (empty when the clipboard holds none),
    // and a fragment put there in place of all the clipboard held.
    std::vector<BYTE> TakeDocumentFragment();
    void PutDocumentFragment(const std::vector<BYTE>& fragment);
    const FreeCounts& freeCounts() const { return m_frees; }
    int outstandingRetVals() const { return static_cast<int>(m_outstanding.size()); }
    int outstandingBlocks() const { return m_outstandingBlocks; }
    // TPHM_SENDTOKEN with no RETDATA or no token in it.
    int badSends() const { return m_badSends; }

private:
    static LRESULT CALLBACK HostWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RunToken(const RETDATA* retData);
    TokenReply ReplyTo(WORD tokenId);
    void RecordToken(const TOKENDATA& token, const RETDATA& retData);
    LPRETVAL LendRetVal(const TokenReply& reply);
    void TakeBack(LPRETVAL retVal);
    void RunClipboardSide(const TokenReply& reply);
    DWORD Notify(LPTOKENDATA token);
    LPTOKENDATA AllocDeliveryBlock(WORD tokenId, const std::vector<DATABLOCK>& parms);
    void FreeDeliveryBlock(LPTOKENDATA token);
    void BindSharedCode();

    std::string m_applicationName;
    WORD m_appAtom = 0;
    HWND m_window = nullptr;
    HMODULE m_library = nullptr;
    HMODULE m_sharedCode = nullptr;
    PFN_DBMIsDialogMessage m_isDialogMessage = nullptr;
    PFN_KclpCf_lx7doc m_documentFormat = nullptr;
    FARPROC m_entryPoints[10] = {};
    EntryResults m_entryResults;
    std::vector<int> m_calls;
    std::map<WORD, TokenReply> m_replies;
    std::map<WORD, TokenAnswer> m_answers;
    MessageHandler m_messageHandler;
    std::vector<SentToken> m_sent;
    std::vector<std::vector<BYTE>> m_takenFragments;
    std::set<LPRETVAL> m_outstanding;
    // RETVALs handed back stay allocated (overwritten) until the host ends,
    // so that a second hand-back is told from one of a new RETVAL.
    std::set<LPRETVAL> m_handedBack;
    FreeCounts m_frees;
    int m_outstandingBlocks = 0;
    int m_badSends = 0;
};

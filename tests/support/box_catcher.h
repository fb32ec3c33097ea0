#pragma once
// Records and dismisses the message boxes shown on this thread while it lives;
// other dialogs are left alone. One catcher at a time. Natively the only boxes
// are the decoders' error boxes, which their seam records: the decoders'
// fixtures (tests/inspector/fixtures) read those.
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

struct CaughtBox
{
    std::string caption;
    std::string text;
    bool operator==(const CaughtBox& other) const { return caption == other.caption && text == other.text; }
};

// When a box's texts are read: as it activates, or once its own message loop
// runs, for a system-modal box, which activates under Wine before its texts
// are set.
enum class BoxReading { OnActivation, InItsLoop };

class BoxCatcher
{
public:
    // Reads each box as it activates and closes it with OK.
    BoxCatcher();
#ifdef _WIN32
    // answer: the button each box is closed with (IDOK, IDYES, IDNO...).
    explicit BoxCatcher(BoxReading reading, int answer = IDOK);
#endif
    ~BoxCatcher();
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;

    // The boxes shown so far, in order.
    const std::vector<CaughtBox>& boxes();

private:
#ifdef _WIN32
    void Read(HWND box);
    static void CALLBACK ReadPending(HWND, UINT, UINT_PTR timer, DWORD);

    int m_answer = IDOK;
    std::vector<HWND> m_pending;
#endif
    std::vector<CaughtBox> m_boxes;
};

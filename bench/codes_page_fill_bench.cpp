// Speed of the Codes page's fill under Wine: the page rebuilds its list for a
// document of that many codes, next to the same number of bare LB_ADDSTRING
// calls into the same list (the lines the page listed, redraw off as the
// page has it). Prints the best of a few runs of each.
//   codes_page_fill_bench [codes, default 100000]
#include "inspector/shell/inspector_window.h"
#include "inspector/shell/pagiro_app.h"

#include "tests/support/doc_builder.h"
#include "tests/support/temp_file.h"

#include <shlwapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr unsigned PACKETS = 40;
constexpr int RUNS = 3;
const char kProfileKey[] = "Software\\QDV\\PAGIRO bench";

unsigned g_seed = 12345;
unsigned Random(unsigned below)
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 8) % below;
}

void Function(ByteWriter& area, BYTE group, BYTE subfunction, const Bytes& fields)
{
    unsigned size = 4 + static_cast<unsigned>(fields.size()) + 3;
    area.u8(group).u8(subfunction).u16(size).raw(fields).u16(size).u8(group);
}

// Words and the spaces between them, soft line ends, font changes that refer
// to packets, other character functions, end-of-line functions, fixed-length
// codes that list nothing, and now and then a word of invalid text: exactly
// that many lines.
Bytes SyntheticArea(size_t lines)
{
    ByteWriter area;
    size_t listed = 0;
    while (listed < lines) {
        unsigned roll = lines - listed < 4 ? 75 : Random(100);
        if (roll < 70) {
            for (unsigned letters = 2 + Random(9); letters > 0; --letters)
                area.u8('a' + Random(26));
            area.u8(0x20);
            listed += 2;
        } else if (roll < 80) {
            area.u8(0xCF);
            listed += 1;
        } else if (roll < 88) {
            BYTE id = static_cast<BYTE>(1 + Random(PACKETS));
            Function(area, 0xD4, 0x1A, {0x80, 0x01, id, 0x00, 0x04, 0x00, 1, 2, 3, 4});
            listed += 1;
        } else if (roll < 93) {
            Function(area, 0xD4, static_cast<BYTE>(Random(0x47)), {0x00, 0x02, 0x00, 0x10, 0x00, 0x00, 0x00});
            listed += 1;
        } else if (roll < 96) {
            Function(area, 0xD0, 0x04, {0x00, 0x07, 0x00, 0x01, 0x00, 0x55, 0x80, 1, 2, 3, 4, 0x8D});
            listed += 1;
        } else if (roll < 98) {
            area.raw({0xF2, 0x01, 0xF2});
        } else {
            area.raw({0xF1, 0x00, 0x07, 0x00, 0xF1}).text("gone ").raw({0xF1, 0x01, 0x07, 0x00, 0xF1});
            listed += 4;
        }
    }
    return area.bytes;
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The best of RUNS timings; run returns the lines the list holds after it.
void Time(const char* what, const std::function<int()>& run)
{
    double best = 1e9;
    int lines = 0;
    for (int i = 0; i < RUNS; ++i) {
        auto start = std::chrono::steady_clock::now();
        lines = run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%-44s %8.3f s %8d lines %7.2f us/line\n", what, best, lines, best * 1e6 / std::max(lines, 1));
}
}

int main(int argc, char** argv)
{
    size_t codes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    CPagiroApp app("PAGIRO bench");
    app.SetRegistryKey("QDV");
    InitInspectorControls();

    DocumentBuilder builder;
    for (unsigned id = 1; id <= PACKETS; ++id) {
        PacketSpec packet;
        packet.type = 0x25;
        builder.addPacket(packet);
    }
    builder.documentArea = SyntheticArea(codes);
    TempFile temp;
    temp.write(builder.build());

    int status = 0;
    {
        InspectorWindow window("LX Document Viewer", "");
        app.m_pMainWnd = &window.sheet;
        if (!window.sheet.Create()) {
            std::fprintf(stderr, "cannot create the window\n");
            return 1;
        }
        PumpMessages();
        window.sheet.SetActivePage(PAGE_CODES);
        PumpMessages();
        window.sheet.OpenFile(temp.path().c_str());
        CCodesPage& page = window.codesPage;
        CListBox& list = page.m_lstCodes;
        if (window.sheet.m_pDoc == nullptr) {
            std::fprintf(stderr, "cannot open %s\n", temp.path().c_str());
            status = 1;
        } else {
            std::printf("document area %.1f MB, %d codes listed\n",
                        static_cast<double>(builder.documentArea.size()) / (1024.0 * 1024.0), list.GetCount());

            Time("Codes page fill (Refresh REFRESH_DOCUMENT)", [&] {
                page.Refresh(REFRESH_DOCUMENT);
                return list.GetCount();
            });

            std::vector<std::string> lines;
            lines.reserve(static_cast<size_t>(list.GetCount()));
            for (int i = 0; i < list.GetCount(); ++i)
                lines.push_back(list.GetText(i));
            Time("bare LB_ADDSTRING, same lines, same list", [&] {
                list.ResetContent();
                list.SetRedraw(FALSE);
                for (const std::string& line : lines)
                    list.AddString(line.c_str());
                list.SetRedraw(TRUE);
                return list.GetCount();
            });
        }
        window.sheet.DestroyWindow();
        PumpMessages();
        app.m_pMainWnd = nullptr;
    }
    SHDeleteKeyA(HKEY_CURRENT_USER, kProfileKey);
    return status;
}

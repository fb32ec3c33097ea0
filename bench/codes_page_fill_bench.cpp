// Speed of the Codes page's fill under Wine: the page rebuilds its list for a
// document of that many codes, next to the same number of bare LB_ADDSTRING
// calls into the same list (the lines the page listed, redraw off as the
// page has it). Prints the best of a few runs of each.
//   codes_page_fill_bench [codes, default 100000]
#include "inspector/shell/inspector_window.h"
#include "inspector/shell/pagiro_app.h"

#include "bench/synthetic_document.h"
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
constexpr int RUNS = 3;
const char kProfileKey[] = "Software\\QDV\\PAGIRO bench";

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

    // Exactly that many lines.
    ByteWriter area;
    for (size_t listed = 0; listed < codes;)
        listed += codes - listed < 4 ? AppendSoftLineEnd(area) : AppendRandomCode(area);
    DocumentBuilder builder = SyntheticDocument(area.bytes);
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

/*
 * Lists one function's hex detail twice, on screen and to a captured printer, and compares the two
 * line by line. The switch between them is the global g_print: ShowCodeDetails prints while it
 * holds a device context, so the first test sets it by hand and clears it again. The other two
 * tests go through the sheet and check that a cancelled or failed print leaves that context null.
 */
#include "shell_fixture.h"

#include "inspector/docformat/document_open.h"
#include "inspector/docformat/document_walker.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/shell/resource.h"
#include "dialog_answer.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/inspector/fixtures/print_capture.h"
#include "tests/support/temp_file.h"

namespace {
using Printing = ShellTest;

// A variable-length function whose hex detail runs over several pages.
Bytes LongFunction(size_t fieldBytes)
{
    // The size counts the whole function: 4 bytes up to the end of the first size, the field, and
    // 3 for the second size and the closing code. For 300 field bytes that is 307.
    unsigned size = 4 + static_cast<unsigned>(fieldBytes) + 3;
    ByteWriter writer;
    writer.u8(0xD1).u8(0x00).u16(size).fill(fieldBytes, 0x41).u16(size).u8(0xD1);
    return writer.bytes;
}

TEST_F(Printing, ACodesDetailGoesOnOverSeveralPagesAndTheListKeepsItsLines)
{
    DocumentBuilder builder;
    builder.withIndex = false;
    builder.documentArea = LongFunction(300);
    TempFile file;
    file.write(builder.build());
    PrefixHeader header = {};
    DocFile* doc = OpenDocument(file.path().c_str(), &header);
    ASSERT_NE(doc, nullptr);

    LineCapture details;
    g_hDetailList = details.handle();
    ShowCodeDetails(doc, details.handle(), header.docOffset, DUMP_HEX);
    const std::vector<std::string> onScreen = details.lines();
    ASSERT_GT(onScreen.size(), 15u);

    PrintCapture printer;
    const int lineHeight = 100;
    // The first line of a page stands at lineHeight and not at 0, which costs one row. A page
    // height of 1000 gives 999 / 100 - 1 = 8 lines, at y 100 to 800.
    const int linesPerPage = (printer.pageHeight() - 1) / lineHeight - 1;
    g_print = {printer.dc(), lineHeight, lineHeight};
    ShowCodeDetails(doc, details.handle(), header.docOffset, DUMP_HEX);
    std::vector<PrintedLine> printed = printer.finish();
    g_print = {nullptr, 0, 0};
    g_hDetailList = nullptr;
    CloseDocument(doc);

    EXPECT_EQ(details.lines(), onScreen) << "the list on screen is unchanged";
    ASSERT_EQ(printed.size(), onScreen.size());
    for (size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].text, onScreen[i]) << i;
        int row = static_cast<int>(i) % linesPerPage;
        EXPECT_EQ(printed[i].y, (row + 1) * lineHeight) << "line " << i << " stands on its page's row " << row;
    }
}

TEST_F(Printing, PrintIsCancelledWhenNoPrinterIsChosen)
{
    TempFile file;
    file.write(DocumentBuilder().build());
    OpenWindow(file.path().c_str());
    {
        // Has to exist before the command is sent, because SendMessage returns only after the
        // dialog has been answered.
        DialogAnswer cancel(sheet().m_hWnd, IDCANCEL);
        sheet().SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    }
    EXPECT_EQ(g_print.pDC, nullptr);
    EXPECT_NE(sheet().m_pDoc, nullptr);
}

TEST_F(Printing, AContextThatCannotStartADocumentPrintsNothing)
{
    OpenWindow();
    CDC memory;
    memory.Attach(CreateCompatibleDC(nullptr));
    sheet().PrintCodeDetail(memory);
    EXPECT_EQ(g_print.pDC, nullptr);
}
}

// A program whose main form closes from its own OnShow: the message loop
// must end at once, and the form must never show. Exit code 0 when so.
#include "forms/application.h"
#include "forms/form.h"

int main()
{
    forms::TForm form("frmProbe", "Probe", 100, 50);
    bool everVisible = false;
    form.OnShow = [&] { form.Close(); };
    form.OnClose = [&] { everVisible = everVisible || form.Visible(); };
    forms::Application().CreateForm(form);
    forms::Application().Run();
    return forms::Application().Terminated() && !everVisible && !form.Visible() ? 0 : 1;
}

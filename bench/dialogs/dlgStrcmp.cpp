#include "dlgStrcmp.h"

#include "../Binding.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrcmp::dlgStrcmp(wndMain &main)
    : CompareDialog(main, "dlgStrcmp", QStringLiteral("Compare two strings"))
{
    FunctionNames({{"strcmp", "wcscmp"}, {"strcoll", "wcscoll"}, {"_stricmp", "_wcsicmp"}, {"_stricoll", "_wcsicoll"}});
}

void dlgStrcmp::btnExecute_Click()
{
    static Tavix::Binding<Tavix::Strcmp_t> *const narrow[] = {&Tavix::Strcmp, &Tavix::Strcoll, &Tavix::_Stricmp,
                                                               &Tavix::_Stricoll};
    static Tavix::Binding<Tavix::Wcscmp_t> *const wide[] = {&Tavix::Wcscmp, &Tavix::Wcscoll, &Tavix::_Wcsicmp,
                                                             &Tavix::_Wcsicoll};
    if (FunctionIndex < 1 || FunctionIndex > 4)
        return;
    QString t1 = TextOf(txtBuf1) + QChar(0), t2 = TextOf(txtBuf2) + QChar(0);
    int32_t r;
    {
        Crossing s1(t1), s2(t2);
        r = UseUnicode ? (*wide[FunctionIndex - 1])(s1, s2) : (*narrow[FunctionIndex - 1])(s1, s2);
    }
    ShowVerdict(r);
}

TAVIX_DIALOG(dlgStrcmp)

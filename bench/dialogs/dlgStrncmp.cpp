#include "dlgStrncmp.h"

#include "../Binding.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrncmp::dlgStrncmp(wndMain &main)
    : CompareDialog(main, "dlgStrncmp", QStringLiteral("Compare the specified number of characters in two strings"))
{
    txtCount = AddLine("lblCount", QStringLiteral("Character Count:"), "txtCount", Box::NumberInput);
    FunctionNames({{"strncmp", "wcsncmp"}, {"_strncoll", "_wcsncoll"}, {"_strnicmp", "_wcsnicmp"},
                   {"_strnicoll", "_wcsnicoll"}});
}

void dlgStrncmp::ClearFields()
{
    CompareDialog::ClearFields();
    SetText(txtCount, QString());
}

void dlgStrncmp::btnExecute_Click()
{
    static Tavix::Binding<Tavix::Strncmp_t> *const narrow[] = {&Tavix::Strncmp, &Tavix::_Strncoll, &Tavix::_Strnicmp,
                                                                &Tavix::_Strnicoll};
    static Tavix::Binding<Tavix::Wcsncmp_t> *const wide[] = {&Tavix::Wcsncmp, &Tavix::_Wcsncoll, &Tavix::_Wcsnicmp,
                                                              &Tavix::_Wcsnicoll};
    QString t1 = TextOf(txtBuf1) + QChar(0), t2 = TextOf(txtBuf2) + QChar(0);
    int32_t n;
    if (ReadCount(n, txtCount) || FunctionIndex < 1 || FunctionIndex > 4)
        return;
    int32_t r;
    {
        Crossing s1(t1), s2(t2);
        r = UseUnicode ? (*wide[FunctionIndex - 1])(s1, s2, uint32_t(n))
                       : (*narrow[FunctionIndex - 1])(s1, s2, uint32_t(n));
    }
    ShowVerdict(r);
}

TAVIX_DIALOG(dlgStrncmp)

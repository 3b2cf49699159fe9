#include "dlgStrlen.h"

#include "../Binding.h"
#include "../Module1.h"

#include <QLineEdit>

dlgStrlen::dlgStrlen(wndMain &main) : FunctionDialog(main, "dlgStrlen", QStringLiteral("Find the length of a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Number of Characters:"), "txtCount", Box::NumberResult);
}

void dlgStrlen::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtCount, QString());
}

void dlgStrlen::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    uint32_t n;
    if (PassAsPointers && UseUnicode) {
        n = Tavix::Wcslen(Units(t));
    } else if (PassAsPointers) {
        QByteArray bytes = Narrow(t);
        n = Tavix::Strlen(bytes.constData());
    } else if (UseUnicode) {
        t = WidenStorage(t);
        n = Tavix::Wcslen(Tavix::ByRef(t));
    } else {
        n = Tavix::Strlen(Tavix::ByRef(t));
    }
    SetText(txtCount, Decimal(int32_t(n)));
}

TAVIX_DIALOG(dlgStrlen)

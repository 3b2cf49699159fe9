#include "ErrorText.h"

#include "../Binding.h"
#include "../Module1.h"

const char *PrefixedErrorText(const QString &prefix)
{
    QString p = prefix + QChar(0);
    if (PassAsPointers) {
        const QByteArray bytes = Narrow(p);
        return Tavix::_Strerror(bytes.constData());
    }
    return Tavix::_Strerror(Tavix::ByRef(p));
}

QString ErrorMessage(const char *text)
{
    QString message = TextFromPointer(text, false);
    CutAtFirst(message, QStringLiteral("\n"));
    return message + u'.';
}

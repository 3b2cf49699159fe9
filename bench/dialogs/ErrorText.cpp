// SPDX-License-Identifier: MIT
#include "ErrorText.h"

#include "../Binding.h"
#include "../Module1.h"
#include "Crossing.h"

const char *PrefixedErrorText(const QString &prefix)
{
    // The message has no wide twin: the prefix always crosses narrow.
    Crossing text = Crossing::Input(prefix, false);
    return Tavix::_Strerror(text);
}

QString ErrorMessage(const char *text)
{
    QString message = TextFromPointer(text, false);
    CutAtFirst(message, QStringLiteral("\n"));
    return message + u'.';
}

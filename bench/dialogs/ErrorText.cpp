// SPDX-License-Identifier: MIT
#include "ErrorText.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

const char *PrefixedErrorText(const QString &prefix, bool pointers)
{
    // The message has no wide twin: the prefix always crosses narrow.
    Crossing text = Crossing::Input(prefix, {false, pointers});
    return static_cast<const char *>(ChosenExport<char *(const char *)>(QStringLiteral("_strerror"), false)(text));
}

QString ErrorMessage(const char *text)
{
    QString message = TextFromPointer(text, false);
    CutAtFirst(message, QStringLiteral("\n"));
    return message + u'.';
}

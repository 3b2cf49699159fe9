// SPDX-License-Identifier: MIT
#include "dlgStrtok.h"

#include "../Binding.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QListWidget>
#include <QPlainTextEdit>

dlgStrtok::dlgStrtok(wndMain &main)
    : FunctionDialog(main, "dlgStrtok",
                     QStringLiteral("Find a pointer to the next token in a string.  The token is de-limited by "
                                    "characters from a given character set."))
{
    txtBuffer = AddText("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    lbxToken = AddField("lblToken", QStringLiteral("List of String Tokens:"), new QListWidget, "lbxToken");
    lbxToken->setFont(StringFont());
    ShowAsResult(lbxToken);
    txtCharSet = AddText("lblCharSet", QStringLiteral("Delimiting Characters:"), "txtCharSet", Box::StringInput);
}

void dlgStrtok::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtCharSet, QString());
    lbxToken->clear();
}

// The library keeps the tokeniser's position between the calls: the buffer
// stays where it is until the last call, and only the first call names it.
void dlgStrtok::btnExecute_Click()
{
    QString buffer = TextOf(txtBuffer) + QChar(0);
    lbxToken->clear();
    const bool wide = UseUnicode;
    QByteArray bytes = wide ? QByteArray() : Narrow(buffer);
    Crossing delimiters = Crossing::Input(TextOf(txtCharSet));  // read by every call
    auto next = [&](bool first) -> const void * {
        if (wide)
            return Tavix::Wcstok(first ? Units(buffer) : nullptr, delimiters);
        return Tavix::Strtok(first ? bytes.data() : nullptr, delimiters);
    };
    for (const void *token = next(true); token; token = next(false))
        lbxToken->addItem(TextFromPointer(token, wide));
}

TAVIX_DIALOG(dlgStrtok)

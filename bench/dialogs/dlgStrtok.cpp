// SPDX-License-Identifier: MIT
#include "dlgStrtok.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"
#include "SearchedString.h"

#include <QListWidget>
#include <QPlainTextEdit>

dlgStrtok::dlgStrtok(QWidget *owner)
    : FunctionDialog(owner, "dlgStrtok",
                     QStringLiteral("Find a pointer to the next token in a string.  The token is de-limited by "
                                    "characters from a given character set."))
{
    txtBuffer = AddText("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    lbxToken = AddField("lblToken", QStringLiteral("List of String Tokens:"), new QListWidget, "lbxToken");
    lbxToken->setFont(StringFont());
    ShowAsResult(lbxToken);
    txtCharSet = AddText("lblCharSet", QStringLiteral("Delimiting Characters:"), "txtCharSet", Box::StringInput);
}

// The library keeps the tokeniser's position between the calls: the buffer
// stays where it is until the last call, and only the first call names it.
void dlgStrtok::btnExecute_Click()
{
    lbxToken->clear();
    const bool wide = Wide();
    SearchedString buffer(TextOf(txtBuffer), wide);
    Crossing delimiters = Crossing::Input(TextOf(txtCharSet), Path());  // read by every call
    const ChosenExport<char *(char *, const char *)> tokenize{*this};
    for (const void *token = tokenize(buffer, delimiters); token; token = tokenize(nullptr, delimiters))
        lbxToken->addItem(TextFromPointer(token, wide));
}

TAVIX_DIALOG(dlgStrtok)

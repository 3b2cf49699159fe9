#include "dlgStrtok.h"

#include "../Binding.h"
#include "../Module1.h"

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
    QString delimiters = TextOf(txtCharSet) + QChar(0);
    lbxToken->clear();
    const bool wide = UseUnicode, pointers = PassAsPointers;
    QByteArray bytes = wide ? QByteArray() : Narrow(buffer);
    const QByteArray narrowDelimiters = Narrow(delimiters);
    if (wide && !pointers)
        delimiters = WidenStorage(delimiters);  // copy-out gives it back unchanged
    auto next = [&](bool first) -> const void * {
        if (wide) {
            char16_t *s = first ? Units(buffer) : nullptr;
            return pointers ? Tavix::Wcstok(s, Units(delimiters)) : Tavix::Wcstok(s, Tavix::ByRef(delimiters));
        }
        char *s = first ? bytes.data() : nullptr;
        return pointers ? Tavix::Strtok(s, narrowDelimiters.constData()) : Tavix::Strtok(s, Tavix::ByRef(delimiters));
    };
    for (const void *token = next(true); token; token = next(false))
        lbxToken->addItem(TextFromPointer(token, wide));
}

TAVIX_DIALOG(dlgStrtok)

#include "dlgStrchr.h"

#include "../Binding.h"
#include "../Module1.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrchr::dlgStrchr(wndMain &main)
    : FunctionDialog(main, "dlgStrchr",
                     QStringLiteral("Find a pointer to the @ occurrence of a given character in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("String Tail:"), "txtTail", Box::StringResult);
    txtChar = AddLine("lblChar", QStringLiteral("Character:"), "txtChar", Box::StringInput);
    FunctionNames({{"strchr", "wcschr"}, {"strrchr", "wcsrchr"}});
    Placeholders({{"first", "last"}});
}

void dlgStrchr::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtTail, QString());
    SetText(txtChar, QString());
}

void dlgStrchr::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer));
    int32_t code;
    if (ReadChar(code, txtChar))
        return;
    const void *found = nullptr;
    if (FunctionIndex == 1)
        found = UseUnicode ? static_cast<const void *>(Tavix::Wcschr(buffer, code)) : Tavix::Strchr(buffer, code);
    else if (FunctionIndex == 2)
        found = UseUnicode ? static_cast<const void *>(Tavix::Wcsrchr(buffer, code)) : Tavix::Strrchr(buffer, code);
    buffer.Show(found, txtBuffer, txtTail, 1);
}

TAVIX_DIALOG(dlgStrchr)

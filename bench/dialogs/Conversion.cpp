// SPDX-License-Identifier: MIT
#include "Conversion.h"

#include "../Binding.h"
#include "../FunctionDialog.h"
#include "../Module1.h"
#include "../Prompter.h"
#include "Crossing.h"
#include "ErrorText.h"

#include <QLineEdit>

namespace {
constexpr int32_t kMarker = 1;  // EPERM: no conversion ever sets it
}

const void *EndCell::address() const { return UseUnicode ? static_cast<const void *>(wide) : narrow; }

void ShowTail(const EndCell &end, const QString &typed, QLineEdit *buffer, QLineEdit *tail)
{
    const QString text = TextFromPointer(end.address(), UseUnicode);
    if (end.address()) {
        // Counted in the units of the call: a narrow tail holds one character
        // per byte.
        SelectUnits(buffer, typed, 0, qMax<qsizetype>(0, UnitsOfCall(typed) - text.size()), UseUnicode);
    }
    SetText(tail, text);
}

void SetMarker() { Tavix::seterrno(kMarker); }

void ReportError(FunctionDialog *dialog, QLineEdit *failed)
{
    if (Tavix::geterrno() == kMarker)
        return;
    const char *text = PrefixedErrorText(dialog->windowTitle());
    if (failed)
        SetText(failed, QStringLiteral("???"));
    ShowError(dialog, ErrorMessage(text));
}

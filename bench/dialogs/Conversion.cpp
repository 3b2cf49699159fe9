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

void ShowTail(const EndCell &end, const QString &typed, bool wide, QLineEdit *buffer, QLineEdit *tail)
{
    const QString text = TextFromPointer(end.address(), wide);
    if (end.address()) {
        // Counted in the units of the call: a narrow tail holds one character
        // per byte.
        SelectUnits(buffer, typed, 0, qMax<qsizetype>(0, UnitsOfCall(typed, wide) - text.size()), wide);
    }
    SetText(tail, text);
}

void SetMarker() { Tavix::seterrno(kMarker); }

void ReportError(FunctionDialog *dialog, QLineEdit *failed)
{
    if (Tavix::geterrno() == kMarker)
        return;
    const char *text = PrefixedErrorText(dialog->windowTitle(), dialog->Path().pointers);
    if (failed)
        SetText(failed, QStringLiteral("???"));
    ShowError(dialog, ErrorMessage(text));
}

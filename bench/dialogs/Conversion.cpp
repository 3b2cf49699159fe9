#include "Conversion.h"

#include "../Binding.h"
#include "../FunctionDialog.h"
#include "../Module1.h"
#include "../Prompter.h"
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
        buffer->setSelection(0, int(qMax<qsizetype>(0, typed.size() - text.size())));
        buffer->setFocus();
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

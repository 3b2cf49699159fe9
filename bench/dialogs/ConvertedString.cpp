/*
 * Carries typed text into a number conversion and shows where the conversion stopped. The object
 * must live until ShowTail has run, because the end cell points into its buffers. SetMarker
 * belongs right before the export's call and ReportError after it, as the error number is compared
 * with the marker.
 */
#include "ConvertedString.h"

#include "../Binding.h"
#include "../FunctionDialog.h"
#include "../Module1.h"
#include "../Prompter.h"
#include "ErrorText.h"

#include <QLineEdit>

namespace {
constexpr int32_t kMarker = 1;  // EPERM: no conversion ever sets it
}

ConvertedString::ConvertedString(const QString &typed) : typed_(typed), units_(typed + QChar(0))
{
    if (!UseUnicode)
        bytes_ = Narrow(units_);
}

void ConvertedString::ShowTail(QLineEdit *buffer, QLineEdit *tail) const
{
    const void *at = UseUnicode ? static_cast<const void *>(endWide) : end;
    const QString text = TextFromPointer(at, UseUnicode);
    if (at) {
        // What was converted is the typed length less the tail: "12abc" with the tail "abc"
        // selects 5 - 3 = 2 characters.
        buffer->setSelection(0, int(qMax<qsizetype>(0, typed_.size() - text.size())));
        buffer->setFocus();
    }
    SetText(tail, text);
}

void SetMarker() { Tavix::seterrno(kMarker); }

void ReportError(FunctionDialog *dialog, QLineEdit *failed)
{
    if (Tavix::geterrno() == kMarker)
        return;
    // Fetched before the boxes are touched, since toolkit calls may change the error number.
    const char *text = PrefixedErrorText(dialog->windowTitle());
    if (failed)
        SetText(failed, QStringLiteral("???"));
    ShowError(dialog, ErrorMessage(text));
}

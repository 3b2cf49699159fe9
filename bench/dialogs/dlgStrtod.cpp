// SPDX-License-Identifier: MIT
#include "dlgStrtod.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Conversion.h"
#include "SearchedString.h"

#include <QLineEdit>

#include <charconv>
#include <cmath>

dlgStrtod::dlgStrtod(QWidget *owner)
    : FunctionDialog(owner, "dlgStrtod",
                     QStringLiteral("Convert a string to double.  Find a pointer to the first non-convertable "
                                    "character in the string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("Invalid String Tail:"), "txtTail", Box::StringResult);
    txtResult = AddLine("lblResult", QStringLiteral("Result:"), "txtResult", Box::NumberResult);
}

void dlgStrtod::btnExecute_Click()
{
    const QString typed = TextOf(txtBuffer);
    const SearchedString buffer(typed, Wide());
    SetMarker();
    EndCell end;
    const double value = ChosenExport<double(const char *, char **)>(*this)(buffer, end);
    SetText(txtResult, DoubleText(value));
    ShowTail(end, typed, Wide(), txtBuffer, txtTail);
    ReportError(this, txtResult);
}

QString DoubleText(double value)
{
    const double size = std::fabs(value);
    // Zero lies below 1e-5, so it needs its own test to come out as 0. For example, 0.00001 stays
    // plain, while 0.000009 becomes 9e-06 and 1e15 becomes 1e+15.
    const bool plain = size == 0 || (size >= 1e-5 && size < 1e15) || !std::isfinite(value);
    char text[400];  // the longest plain form below 1e15 is far shorter
    const auto done = std::to_chars(text, text + sizeof text, value,
                                    plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars writes no terminator, so the length comes from its end pointer.
    return QString::fromLatin1(text, done.ptr - text);
}

TAVIX_DIALOG(dlgStrtod)

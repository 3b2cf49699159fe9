// SPDX-License-Identifier: MIT
#include "dlgStrxfrm.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"
#include "dlgSetlocale.h"

#include <QLineEdit>

#include <limits>

dlgStrxfrm::dlgStrxfrm(QWidget *owner)
    : FunctionDialog(owner, "dlgStrxfrm",
                     QStringLiteral("Transform a string based on the collate category of the current locale.  "
                                    "Transform followed by compare is equivalent to collate."))
{
    txtCurrLocale = AddLine("lblCurrLocale", QStringLiteral("Current Locale:"), "txtCurrLocale", Box::NumberResult);
    txtSrc = AddLine("lblSrc", QStringLiteral("String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Transformed String:"), "txtDest", Box::StringResult);
    txtCount = AddLine("lblCount", QStringLiteral("Transformed Character Count:"), "txtCount", Box::NumberResult);
}

void dlgStrxfrm::ClearFields()
{
    SetText(txtSrc, QString());
    SetText(txtDest, QString());
    SetText(txtCount, QString());
}

void dlgStrxfrm::LoadSteps() { SetText(txtCurrLocale, GetLocale(TAVIX_LC_COLLATE, Wide())); }

// One pass: d of count + 1 NUL units, filled by the export for that count.
uint32_t dlgStrxfrm::Transform(QString &d, QString &s, uint32_t count)
{
    Crossing dest(d, Path()), src(s, Path());
    return ChosenExport<uint32_t(char *, const char *, uint32_t)>(*this)(dest, src, count);
}

// The first pass asks for the size, the second fills a buffer of it. The
// error value 2147483647 leaves no room for one more unit, so it is shown as
// it came and no second call is made.
void dlgStrxfrm::btnExecute_Click()
{
    QString s = TextOf(txtSrc) + QChar(0);
    QString d(1, QChar(0));
    uint32_t n = Transform(d, s, 0);
    if (n < uint32_t(std::numeric_limits<int32_t>::max())) {
        d = NulUnits(qsizetype(n) + 1);
        // A wide key is written only when the count holds its terminator too,
        // which the first pass leaves out: pass the buffer's whole size.
        n = Transform(d, s, Wide() ? n + 1 : n);
    }
    SetText(txtDest, d);
    const int32_t shown = int32_t(n);
    SetText(txtCount, shown < 0 ? Decimal(shown) : u' ' + Decimal(shown));
}

TAVIX_DIALOG(dlgStrxfrm)

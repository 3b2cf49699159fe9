// SPDX-License-Identifier: MIT
// The function table's lists, its dispatch of a chosen name to a dialog, and
// each dialog's FunctionIndex and per-index export (Functions.inc).
#pragma once

#include "Binding.h"
#include "FunctionDialog.h"
#include "Functions.inc"

#include <QString>
#include <QStringList>

#include <type_traits>

class wndMain;

using DialogFactory = FunctionDialog *(*)(wndMain &);

QStringList MemFunctions();
QStringList StrFunctions();
QStringList WcsFunctions();

// The dialog that serves a catalogue name ("wcslen" gives "dlgStrlen"), or
// nullptr for a name without a row. The match is exact and case-sensitive.
const char *DialogOf(const QString &name);
// Every dialog of the table, once each, in the order it first appears.
QStringList DispatchDialogs();
// The factory of a dialog of the table; nullptr for any other name.
DialogFactory FactoryOf(const char *dialog);
// The dialog's FunctionIndex for a name: 0 when the name is not the dialog's
// or the dialog serves one name or pair only.
int IndexOf(const QString &dialog, const QString &name);

// The export of the dialog's row for its FunctionIndex, in the width whose
// binding type is Fn (Strcmp_t narrow, Wcscmp_t wide); nullptr when the
// dialog has no such row, and so Execute calls nothing.
template <class Fn>
Tavix::Binding<Fn> *Chosen(const FunctionDialog &dialog)
{
    const QString name = dialog.objectName();
    const int index = dialog.FunctionIndex;
#define TAVIX_CHOSEN_(dlg, idx, fn)                                        \
    if constexpr (std::is_same_v<decltype(Tavix::fn), Tavix::Binding<Fn>>) \
        if (index == idx && name == QLatin1String(#dlg))                   \
            return &Tavix::fn;
#define TAVIX_CHOSEN_MEM_(catalogued, dlg, idx, fn)            TAVIX_CHOSEN_(dlg, idx, fn)
#define TAVIX_CHOSEN_STR_(catalogued, wide, dlg, idx, fn, wfn) TAVIX_CHOSEN_(dlg, idx, fn) TAVIX_CHOSEN_(dlg, idx, wfn)
    TAVIX_FUNCTIONS(TAVIX_CHOSEN_MEM_, TAVIX_CHOSEN_STR_)
#undef TAVIX_CHOSEN_STR_
#undef TAVIX_CHOSEN_MEM_
#undef TAVIX_CHOSEN_
    return nullptr;
}

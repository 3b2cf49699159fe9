// SPDX-License-Identifier: MIT
// The function table's lists, its dispatch of a chosen name to a dialog, the
// context each dialog is loaded with, and each row's exports (Functions.inc).
#pragma once

#include "Binding.h"
#include "FunctionDialog.h"
#include "Functions.inc"

#include <QString>
#include <QStringList>

#include <string_view>
#include <type_traits>

using DialogFactory = FunctionDialog *(*)(QWidget *owner);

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
// What the dialog is handed when it is loaded for the name chosen.
CallContext ContextOf(const char *dialog, const QString &name, const Settings &settings);
// The dialog of the name, made for owner and loaded as the main window opens
// it, not shown; nullptr for a name without a row.
FunctionDialog *LoadDialog(const QString &name, QWidget *owner, const Settings &settings);

// The export of the row of the dialog for its FunctionIndex whose binding
// type is Fn (Strcmp_t narrow, Wcscmp_t wide); nullptr when the dialog has no
// such row, and so Execute calls nothing.
template <class Fn>
Tavix::Binding<Fn> *RowExport(std::string_view dialog, int index)
{
#define TAVIX_ROW_EXPORT_(dlg, idx, fn)                                    \
    if constexpr (std::is_same_v<decltype(Tavix::fn), Tavix::Binding<Fn>>) \
        if (index == idx && dialog == #dlg)                                \
            return &Tavix::fn;
#define TAVIX_ROW_EXPORT_MEM_(catalogued, dlg, idx, fn) TAVIX_ROW_EXPORT_(dlg, idx, fn)
#define TAVIX_ROW_EXPORT_STR_(catalogued, wide, dlg, idx, fn, wfn) \
    TAVIX_ROW_EXPORT_(dlg, idx, fn) TAVIX_ROW_EXPORT_(dlg, idx, wfn)
    TAVIX_FUNCTIONS(TAVIX_ROW_EXPORT_MEM_, TAVIX_ROW_EXPORT_STR_)
#undef TAVIX_ROW_EXPORT_STR_
#undef TAVIX_ROW_EXPORT_MEM_
#undef TAVIX_ROW_EXPORT_
    return nullptr;
}

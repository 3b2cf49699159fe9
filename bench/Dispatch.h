// The catalogue lists and the dispatch of a chosen name to its dialog.
#pragma once

#include <QString>
#include <QStringList>

class FunctionDialog;
class wndMain;

using DialogFactory = FunctionDialog *(*)(wndMain &);

QStringList MemFunctions();
QStringList StrFunctions();
QStringList WcsFunctions();

// The dialog that serves a catalogue name ("wcslen" gives "dlgStrlen"), or
// nullptr for a name without a row. The match is exact and case-sensitive.
const char *DialogOf(const QString &name);
// Every dialog named by the dispatch table, in its order.
QStringList DispatchDialogs();
// The factory of a built dialog, or nullptr while it is not built.
DialogFactory FactoryOf(const char *dialog);

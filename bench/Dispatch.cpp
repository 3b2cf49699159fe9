#include "Dispatch.h"

#include <cstring>

#define DIALOG(name) FunctionDialog *Make_##name(wndMain &);
#include "dialogs/dialogs.inc"
#undef DIALOG

namespace {

#include "Catalogue.inc"

struct Row {
    const char *dialog;
    const char *names[9];  // up to eight names, then nullptr
};

constexpr Row rows[] = {
#define ROW(dialog, ...) {#dialog, {__VA_ARGS__}},
#include "Dispatch.inc"
#undef ROW
};

struct Built {
    const char *dialog;
    DialogFactory make;
};

constexpr Built built[] = {
#define DIALOG(name) {#name, &Make_##name},
#include "dialogs/dialogs.inc"
#undef DIALOG
};

#define TAVIX_LIST_ITEM_(name) QStringLiteral(name),

} // namespace

QStringList MemFunctions() { return {TAVIX_MEM_FUNCTIONS(TAVIX_LIST_ITEM_)}; }
QStringList StrFunctions() { return {TAVIX_STR_FUNCTIONS(TAVIX_LIST_ITEM_)}; }
QStringList WcsFunctions() { return {TAVIX_WCS_FUNCTIONS(TAVIX_LIST_ITEM_)}; }

const char *DialogOf(const QString &name)
{
    for (const Row &row : rows)
        for (const char *const *n = row.names; *n; ++n)
            if (name == QLatin1String(*n))
                return row.dialog;
    return nullptr;
}

QStringList DispatchDialogs()
{
    QStringList dialogs;
    for (const Row &row : rows)
        dialogs << QLatin1String(row.dialog);
    return dialogs;
}

DialogFactory FactoryOf(const char *dialog)
{
    for (const Built &b : built)
        if (dialog && std::strcmp(b.dialog, dialog) == 0)
            return b.make;
    return nullptr;
}

// SPDX-License-Identifier: MIT
#include "Dispatch.h"

#include <string_view>

#define TAVIX_MAKE_(dlg)                                 FunctionDialog *Make_##dlg(QWidget *);
#define TAVIX_MAKE_MEM_(name, dlg, index, fn)            TAVIX_MAKE_(dlg)
#define TAVIX_MAKE_STR_(name, wide, dlg, index, fn, wfn) TAVIX_MAKE_(dlg)
TAVIX_FUNCTIONS(TAVIX_MAKE_MEM_, TAVIX_MAKE_STR_)
#undef TAVIX_MAKE_STR_
#undef TAVIX_MAKE_MEM_
#undef TAVIX_MAKE_

namespace {

enum class List { Mem, Str, Wcs };

struct Row {
    List list;
    std::string_view name;
    std::string_view dialog;
    int index;
    DialogFactory make;
};

constexpr Row rows[] = {
#define TAVIX_ROW_(list, name, dlg, index)   {List::list, name, #dlg, index, &Make_##dlg},
#define TAVIX_ROW_MEM_(name, dlg, index, fn) TAVIX_ROW_(Mem, name, dlg, index)
#define TAVIX_ROW_STR_(name, wide, dlg, index, fn, wfn) \
    TAVIX_ROW_(Str, name, dlg, index) TAVIX_ROW_(Wcs, wide, dlg, index)
    TAVIX_FUNCTIONS(TAVIX_ROW_MEM_, TAVIX_ROW_STR_)
#undef TAVIX_ROW_STR_
#undef TAVIX_ROW_MEM_
#undef TAVIX_ROW_
};

constexpr bool EveryNameOnce()
{
    for (const Row &a : rows)
        for (const Row &b : rows)
            if (&a != &b && a.name == b.name)
                return false;
    return true;
}
static_assert(EveryNameOnce(), "a catalogue name has two rows");

// A wide row repeats its narrow twin's index, so the narrow and memory rows
// alone number a dialog's names.
constexpr bool IndicesNumberEachDialog()
{
    for (const Row &a : rows) {
        if (a.list == List::Wcs)
            continue;
        int names = 0, same = 0;
        for (const Row &b : rows) {
            if (b.list == List::Wcs || b.dialog != a.dialog)
                continue;
            ++names;
            same += b.index == a.index;
        }
        // With three names, each index must lie in 1 to 3 and occur once, so together they are 1,
        // 2 and 3 in some order. A lone name must have 0.
        if (same != 1 || a.index < 0 || a.index > names || (a.index == 0) != (names == 1))
            return false;
    }
    return true;
}
static_assert(IndicesNumberEachDialog(), "a dialog's names are not numbered 1, 2, ... (or 0 for one name)");

QLatin1String Latin1(std::string_view text) { return QLatin1String(text.data(), qsizetype(text.size())); }

QStringList Names(List list)
{
    QStringList names;
    for (const Row &row : rows)
        if (row.list == list)
            names << Latin1(row.name);
    return names;
}

}  // namespace

QStringList MemFunctions() { return Names(List::Mem); }
QStringList StrFunctions() { return Names(List::Str); }
QStringList WcsFunctions() { return Names(List::Wcs); }

const char *DialogOf(const QString &name)
{
    // The result can serve as a C string because each dialog view covers a whole literal made by
    // #dlg, whose NUL follows the text.
    for (const Row &row : rows)
        if (name == Latin1(row.name))
            return row.dialog.data();
    return nullptr;
}

QStringList DispatchDialogs()
{
    QStringList dialogs;
    for (const Row &row : rows)
        if (!dialogs.contains(Latin1(row.dialog)))
            dialogs << Latin1(row.dialog);
    return dialogs;
}

DialogFactory FactoryOf(const char *dialog)
{
    // The null test comes first, since comparing a string_view with a null pointer would read
    // through it. DialogOf's nullptr can thus be passed straight in.
    for (const Row &row : rows)
        if (dialog && row.dialog == dialog)
            return row.make;
    return nullptr;
}

int IndexOf(const QString &dialog, const QString &name)
{
    for (const Row &row : rows)
        if (name == Latin1(row.name) && dialog == Latin1(row.dialog))
            return row.index;
    return 0;
}

CallContext ContextOf(const char *dialog, const QString &name, const Settings &settings)
{
    bool twins = false;
    for (const Row &row : rows)
        twins = twins || (row.list == List::Wcs && row.dialog == dialog);
    return {name, int16_t(IndexOf(QLatin1String(dialog), name)), twins, &settings};
}

FunctionDialog *LoadDialog(const QString &name, QWidget *owner, const Settings &settings)
{
    const char *dialog = DialogOf(name);
    if (!dialog)
        return nullptr;
    FunctionDialog *made = FactoryOf(dialog)(owner);
    made->Load(ContextOf(dialog, name, settings));
    return made;
}

// SPDX-License-Identifier: MIT
// The export a dialog calls: the one its row of the function table names for
// its FunctionIndex, in the width of its call, so that the table is the only
// place that names an export. Dialogs give the export's signature in its
// narrow form; the wide twin's has char16_t where the narrow one has char.
#pragma once

#include "../Dispatch.h"
#include "../FunctionDialog.h"

#include <type_traits>
#include <utility>

namespace detail {

template <class T>
struct WideOf {
    using type = T;
};
template <>
struct WideOf<char *> {
    using type = char16_t *;
};
template <>
struct WideOf<const char *> {
    using type = const char16_t *;
};
template <>
struct WideOf<char **> {
    using type = char16_t **;
};

}  // namespace detail

template <class Sig>
class ChosenExport;

template <class R, class... A>
class ChosenExport<R(A...)> {
    using Narrow = R(TAVIX_CALL *)(A...);
    using Wide = typename detail::WideOf<R>::type(TAVIX_CALL *)(typename detail::WideOf<A>::type...);

public:
    // An address result of either width reads as an address.
    using Result = std::conditional_t<std::is_pointer_v<R>, void *, R>;

    // The dialog's own export, for its FunctionIndex and the width of its call.
    explicit ChosenExport(const FunctionDialog &dialog)
        : ChosenExport(dialog.objectName().toLatin1(), dialog.FunctionIndex, dialog.Path().wide)
    {}
    // The export of a catalogue name's row, for a shared routine that calls
    // what another dialog serves ("memcpy", "_strerror").
    ChosenExport(const QString &name, bool wide)
        : ChosenExport(QByteArray(DialogOf(name)), IndexOf(QLatin1String(DialogOf(name)), name), wide)
    {}

    // False when the row has no export of this signature: nothing is called.
    explicit operator bool() const { return narrow_ || wide_; }

    // The export's result, or a zero result when there is no export.
    template <class... Args>
    Result operator()(Args &&...args) const
    {
        if constexpr (std::is_void_v<R>) {
            if (wide_)
                (*wide_)(std::forward<Args>(args)...);
            else if (narrow_)
                (*narrow_)(std::forward<Args>(args)...);
        } else {
            if (wide_)
                return Result((*wide_)(std::forward<Args>(args)...));
            return narrow_ ? Result((*narrow_)(std::forward<Args>(args)...)) : Result{};
        }
    }

private:
    ChosenExport(const QByteArray &dialog, int index, bool wide)
    {
        const std::string_view row(dialog.constData(), size_t(dialog.size()));
        if (wide)
            wide_ = RowExport<Wide>(row, index);
        else
            narrow_ = RowExport<Narrow>(row, index);
    }

    Tavix::Binding<Narrow> *narrow_ = nullptr;
    Tavix::Binding<Wide> *wide_ = nullptr;
};

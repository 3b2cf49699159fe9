// SPDX-License-Identifier: MIT
// The binding table: one lazily resolved entry point for each export of the
// library, typed from its export table. The bench has no link-time dependency
// on the library; the first call of an export loads "Tavix" (beside the
// executable first) and looks the export up by name.
#pragma once

#include <tavix/exports.h>
#include <tavix/tavix.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace Tavix {

using EntryPoint = void (*)();

// Loads the library if needed and finds the export. A missing library or
// export is reported by name (message box and standard error) and ends the
// bench with a non-zero status; this never returns an empty entry point.
EntryPoint Resolve(const char *name);

template <class Fn>
class Binding;

template <class R, class... A>
class Binding<R(TAVIX_CALL *)(A...)> {
public:
    explicit constexpr Binding(const char *name) : name_(name) {}

    R operator()(A... args)
    {
        if (!entry_)
            entry_ = reinterpret_cast<R(TAVIX_CALL *)(A...)>(Resolve(name_));
        ++calls_;
        return entry_(args...);
    }
    const char *name() const { return name_; }
    bool bound() const { return entry_ != nullptr; }
    // Calls made so far; lets tests tell whether a routine reached the library.
    long calls() const { return calls_; }

private:
    const char *name_;
    R(TAVIX_CALL *entry_)(A...) = nullptr;
    long calls_ = 0;
};

// Typed by the header's prototypes, which the library's build holds to the
// export table; they are only named, never called: nothing here links
// against the library.
#define TAVIX_BIND_(ordinal, name, result, args, note) \
    using name##_t = decltype(&::name);                \
    inline Binding<name##_t> name{#name};
TAVIX_EXPORT_TABLE(TAVIX_BIND_)
#undef TAVIX_BIND_

// A host text crossing by reference: copy-in converts the whole text, NUL
// units included, to a fresh ANSI byte string followed by one NUL byte (and
// as many more as end a whole NUL unit, for a wide export's reading), and
// the call gets that temporary's address; copy-out, when this object dies at
// the end of the calling expression, converts every byte given at copy-in
// back into the text, whatever the export wrote there.
class ByRef {
public:
    // What the text stands for.
    enum class Form {
        Ansi,  // its characters, one byte each
        // Its UTF-16 storage, as the wide reference path crosses it: the text
        // widened from its storage bytes before copy-in, narrowed back to
        // storage after copy-out. Every byte survives both trips, so copy-in
        // gives exactly the storage bytes and copy-out the temporary's bytes
        // as units; neither widened text is made.
        Storage,
    };
    // A text of this many NUL units, made for the export to fill: copy-in
    // gives as many NUL bytes (twice as many in the storage form) without
    // the text being made first.
    struct Nuls {
        qsizetype units;
    };

    // back: false for a text the export only reads, whose copy-out nobody
    // would see.
    explicit ByRef(QString &text, bool back = true, Form form = Form::Ansi);
    // text becomes the result at copy-out.
    ByRef(QString &text, Nuls nuls, Form form = Form::Ansi);
    ~ByRef();
    ByRef(const ByRef &) = delete;
    ByRef &operator=(const ByRef &) = delete;

    // Any pointer type the export declares: narrow exports read the bytes,
    // wide ones read them as UTF-16 units (the wide reference path).
    template <class T>
    operator T *() const
    {
        return reinterpret_cast<T *>(bytes());
    }

private:
    char *bytes() const { return reinterpret_cast<char *>(store_.get()); }
    // Room for at most bytes bytes and the NUL bytes that end a whole unit.
    void Allocate(qsizetype bytes);
    void EndAfter(qsizetype bytes);

    QString &text_;
    bool back_;
    Form form_;
    qsizetype size_;  // bytes made at copy-in, without the NUL
    std::unique_ptr<char16_t[]> store_;  // 2-byte aligned, so wide exports may read it
    qsizetype units_ = 0;  // the room in store_
};

}  // namespace Tavix

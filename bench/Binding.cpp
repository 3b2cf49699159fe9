// SPDX-License-Identifier: MIT
#include "Binding.h"

#include "Module1.h"
#include "Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef TAVIX_BENCH_LIBDIR
#define TAVIX_BENCH_LIBDIR "../lib"
#endif

namespace Tavix {
namespace {

// The full file name: a bare "Tavix" beside the executable would name the
// bench itself.
#if defined(Q_OS_WIN)
#define TAVIX_LIBRARY_FILE "Tavix.dll"
#elif defined(Q_OS_DARWIN)
#define TAVIX_LIBRARY_FILE "libTavix.dylib"
#elif defined(TAVIX_BENCH_SONAME)
#define TAVIX_LIBRARY_FILE TAVIX_BENCH_SONAME  // the run-time package has no unversioned link
#else
#define TAVIX_LIBRARY_FILE "libTavix.so"
#endif

[[noreturn]] void Fail(const QString &text)
{
    std::fprintf(stderr, "Tavix: %s\n", qPrintable(text));
    CurrentPrompter().Tell(nullptr, QStringLiteral("Tavix.dll Test"), text, Prompter::Icon::Critical);
    std::exit(EXIT_FAILURE);
}

// Beside the executable first, then the installed library folder, then the
// system's search. When all three fail, the message says where it looked and
// what to do; the loader's own words come last, as a detail.
QLibrary &Library()
{
    static QLibrary library;
    if (library.isLoaded())
        return library;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString file = QStringLiteral(TAVIX_LIBRARY_FILE);
    const struct {
        const char *where;
        QString name;
    } places[] = {{"beside the program", QDir(dir).filePath(file)},
                  {"in the installed library folder",
                   QDir::cleanPath(QDir(dir).filePath(QStringLiteral(TAVIX_BENCH_LIBDIR "/") + file))},
                  {"by the system's search", file}};
    QString looked;
    for (const auto &place : places) {
        library.setFileName(place.name);
        if (library.load())
            return library;
        looked += QStringLiteral("\n  %1: %2").arg(QLatin1String(place.where), place.name);
        // A file that is there but does not load is worth its own reason.
        if (place.name.contains(u'/') && QFileInfo::exists(place.name))
            looked += QStringLiteral(" (there, but: %1)").arg(library.errorString());
    }
    Fail(QStringLiteral("The library \"Tavix\" (%1) cannot be loaded. It was looked for:%2\n"
                        "Install it (the libtavix1 package), or copy %1 beside the program.\n"
                        "Detail: %3")
             .arg(file, looked, library.errorString()));
}

}  // namespace

EntryPoint Resolve(const char *name)
{
    QLibrary &library = Library();
    EntryPoint entry = reinterpret_cast<EntryPoint>(library.resolve(name));
    if (!entry)
        Fail(QStringLiteral("The export \"%1\" cannot be found in the library \"Tavix\" (%2).\n"
                            "That file is not this bench's library, or an older one: install the matching "
                            "libtavix1 package, or remove that file.")
                 .arg(QLatin1String(name), library.fileName()));
    return entry;
}

void ByRef::Allocate(qsizetype bytes)
{
    units_ = (bytes + 1) / 2 + 1;
    store_.reset(new char16_t[size_t(units_)]);
}

void ByRef::EndAfter(qsizetype bytes)
{
    size_ = bytes;
    std::memset(this->bytes() + size_, 0, size_t(units_ * 2 - size_));
}

ByRef::ByRef(QString &text, bool back, Form form) : text_(text), back_(back), form_(form)
{
    if (form == Form::Storage) {
        const QByteArray storage = Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(text.constData()), text.size() * 2)
            : StorageBytes(text);
        Allocate(storage.size());
        std::memcpy(bytes(), storage.constData(), size_t(storage.size()));
        EndAfter(storage.size());
        return;
    }
    // Narrowed in place: one byte per unit at most.
    Allocate(text.size());
    EndAfter(NarrowInto(text, bytes()));
}

ByRef::ByRef(QString &text, Nuls nuls, Form form) : text_(text), back_(true), form_(form)
{
    const qsizetype n = form == Form::Storage ? 2 * nuls.units : nuls.units;
    Allocate(n);
    std::memset(bytes(), 0, size_t(units_) * 2);
    size_ = n;
}

ByRef::~ByRef()
{
    if (!back_)
        return;
    const QByteArray made = QByteArray::fromRawData(bytes(), size_);
    text_ = form_ == Form::Storage ? FromStorage(made) : Widen(made);
}

}  // namespace Tavix

#include "Binding.h"

#include "Module1.h"
#include "Prompter.h"

#include <QCoreApplication>
#include <QDir>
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
// system's search.
QLibrary &Library()
{
    static QLibrary library;
    if (library.isLoaded())
        return library;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {dir + QStringLiteral("/" TAVIX_LIBRARY_FILE),
                                  QDir(dir).filePath(QStringLiteral(TAVIX_BENCH_LIBDIR "/" TAVIX_LIBRARY_FILE)),
                                  QStringLiteral(TAVIX_LIBRARY_FILE)};
    QString errors;
    for (const QString &name : candidates) {
        library.setFileName(name);
        if (library.load())
            return library;
        errors += QStringLiteral("\n") + library.errorString();
    }
    Fail(QStringLiteral("The library \"Tavix\" cannot be loaded.") + errors);
}

} // namespace

EntryPoint Resolve(const char *name)
{
    QLibrary &library = Library();
    EntryPoint entry = reinterpret_cast<EntryPoint>(library.resolve(name));
    if (!entry)
        Fail(QStringLiteral("The export \"%1\" cannot be found in the library \"Tavix\" (%2).")
                 .arg(QLatin1String(name), library.fileName()));
    return entry;
}

ByRef::ByRef(QString &text, bool back) : text_(text), back_(back)
{
    // Narrowed in place: one byte per unit at most, then NUL bytes to the end
    // of a whole NUL unit.
    const qsizetype units = (text.size() + 1) / 2 + 1;
    store_.reset(new char16_t[size_t(units)]);
    size_ = NarrowInto(text, bytes());
    std::memset(bytes() + size_, 0, size_t(units * 2 - size_));
}

ByRef::~ByRef()
{
    if (back_)
        text_ = Widen(QByteArray::fromRawData(bytes(), size_));
}

} // namespace Tavix

// SPDX-License-Identifier: MIT
// A library of the bridge's name that behaves as the real one in everything
// but one result: strspn counts one more than it should. Every export
// forwards to the real library, loaded from TAVIX_REAL_LIBRARY; a replay of a
// record against this one must find the strspn entries, and only those, changed.
#include <tavix/exports.h>
#include <tavix/tavix.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

void *Real(const char *name)
{
    static void *library = dlopen(TAVIX_REAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    void *entry = library ? dlsym(library, name) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "changed library: no %s in %s\n", name, TAVIX_REAL_LIBRARY);
        std::abort();
    }
    return entry;
}

constexpr bool Same(const char *a, const char *b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

template <bool Changed, class R, class... A> R Call(R(TAVIX_CALL *real)(A...), A... args)
{
    if constexpr (Changed)
        return real(args...) + 1;
    else
        return real(args...);
}

}  // namespace

// One parameter of a kind, named by its position; VOID is no parameter.
#define PARAM_(kind, n) PARAM_##kind(n)
#define NAME_(kind, n) NAME_##kind(n)
#define PARAM_VOID(n)
#define NAME_VOID(n)
#define PARAM_BUF(n) TAVIX_KIND_BUF x##n
#define PARAM_CBUF(n) TAVIX_KIND_CBUF x##n
#define PARAM_STR(n) TAVIX_KIND_STR x##n
#define PARAM_CSTR(n) TAVIX_KIND_CSTR x##n
#define PARAM_WSTR(n) TAVIX_KIND_WSTR x##n
#define PARAM_CWSTR(n) TAVIX_KIND_CWSTR x##n
#define PARAM_CHAR(n) TAVIX_KIND_CHAR x##n
#define PARAM_COUNT(n) TAVIX_KIND_COUNT x##n
#define PARAM_INT(n) TAVIX_KIND_INT x##n
#define PARAM_END(n) TAVIX_KIND_END x##n
#define PARAM_WEND(n) TAVIX_KIND_WEND x##n
#define NAME_BUF(n) x##n
#define NAME_CBUF(n) x##n
#define NAME_STR(n) x##n
#define NAME_CSTR(n) x##n
#define NAME_WSTR(n) x##n
#define NAME_CWSTR(n) x##n
#define NAME_CHAR(n) x##n
#define NAME_COUNT(n) x##n
#define NAME_INT(n) x##n
#define NAME_END(n) x##n
#define NAME_WEND(n) x##n

#define P_1(a) PARAM_(a, 1)
#define P_2(a, b) PARAM_(a, 1), PARAM_(b, 2)
#define P_3(a, b, c) PARAM_(a, 1), PARAM_(b, 2), PARAM_(c, 3)
#define P_4(a, b, c, d) PARAM_(a, 1), PARAM_(b, 2), PARAM_(c, 3), PARAM_(d, 4)
#define N_1(a) NAME_(a, 1)
#define N_2(a, b) NAME_(a, 1), NAME_(b, 2)
#define N_3(a, b, c) NAME_(a, 1), NAME_(b, 2), NAME_(c, 3)
#define N_4(a, b, c, d) NAME_(a, 1), NAME_(b, 2), NAME_(c, 3), NAME_(d, 4)
#define COUNT_(_1, _2, _3, _4, n, ...) n
// prefix##n args, n being the number of arguments.
#define SELECT_ARGS_(prefix, args) SELECT2_(prefix, COUNT_ARGS_ args, args)
#define COUNT_ARGS_(...) COUNT_(__VA_ARGS__, 4, 3, 2, 1, 0)
#define SELECT2_(prefix, n, args) SELECT3_(prefix, n, args)
#define SELECT3_(prefix, n, args) prefix##n args

#define FORWARD_(ordinal, name, result, args, note) \
    extern "C" TAVIX_API TAVIX_KIND_##result TAVIX_CALL name(SELECT_ARGS_(P_, args)) \
    { \
        using Fn = TAVIX_KIND_##result(TAVIX_CALL *)(TAVIX_KINDS(args)); \
        static const Fn real = reinterpret_cast<Fn>(Real(#name)); \
        return Call<Same(#name, "Strspn")>(real SEP_(args) SELECT_ARGS_(N_, args)); \
    }
// A comma before the arguments, none for an export without any.
#define SEP_(args) SELECT_ARGS_(SEP_, args)
#define SEP_1(a) SEP_KIND_##a
#define SEP_2(a, b) ,
#define SEP_3(a, b, c) ,
#define SEP_4(a, b, c, d) ,
#define SEP_KIND_VOID
#define SEP_KIND_BUF ,
#define SEP_KIND_CBUF ,
#define SEP_KIND_STR ,
#define SEP_KIND_CSTR ,
#define SEP_KIND_WSTR ,
#define SEP_KIND_CWSTR ,
#define SEP_KIND_CHAR ,
#define SEP_KIND_COUNT ,
#define SEP_KIND_INT ,
#define SEP_KIND_END ,
#define SEP_KIND_WEND ,

TAVIX_EXPORT_TABLE(FORWARD_)

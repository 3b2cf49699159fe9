/* SPDX-License-Identifier: MIT */
/* The export table of the Tavix bridge library: the single list from which the
 * ELF export list, the Windows module definitions, the Basic and Python
 * declarations and the test bench's binding table are generated, and against
 * which the prototypes of <tavix/tavix.h> are checked at compile time.
 *
 * TAVIX_EXPORT_TABLE(X) expands X(ordinal, name, result, (arguments)) once per
 * export, in ordinal order. Kinds (see TAVIX_KIND_* in <tavix/tavix.h>):
 *   arguments: VOID, BUF, CBUF, STR, CSTR, WSTR, CWSTR, CHAR, COUNT, INT, END, WEND
 *   results:   NONE, INT, COUNT, BUF, STR, WSTR, DOUBLE
 * Every argument is one 32-bit word on 32-bit x86. The build reads the table
 * through the preprocessor, so any layout of it serves. */
#ifndef TAVIX_EXPORTS_H
#define TAVIX_EXPORTS_H

// clang-format off
#define TAVIX_EXPORT_TABLE(X) \
    X(10,  geterrno,    INT,    (VOID)) \
    X(12,  seterrno,    INT,    (INT)) \
    X(100, Memset,      BUF,    (BUF, CHAR, COUNT)) \
    X(102, Memcpy,      BUF,    (BUF, CBUF, COUNT)) \
    X(104, _Memccpy,    BUF,    (BUF, CBUF, CHAR, COUNT)) \
    X(106, Memmove,     BUF,    (BUF, CBUF, COUNT)) \
    X(108, Memchr,      BUF,    (CBUF, CHAR, COUNT)) \
    X(110, Memcmp,      INT,    (CBUF, CBUF, COUNT)) \
    X(112, _Memicmp,    INT,    (CBUF, CBUF, COUNT)) \
    X(114, _Swab,       NONE,   (CBUF, BUF, INT)) \
    X(200, _Strset,     STR,    (STR, CHAR)) \
    X(202, Strcpy,      STR,    (STR, CSTR)) \
    X(204, Strcat,      STR,    (STR, CSTR)) \
    X(206, Strchr,      STR,    (CSTR, CHAR)) \
    X(208, Strrchr,     STR,    (CSTR, CHAR)) \
    X(210, Strcmp,      INT,    (CSTR, CSTR)) \
    X(212, _Stricmp,    INT,    (CSTR, CSTR)) \
    X(214, Strxfrm,     COUNT,  (STR, CSTR, COUNT)) \
    X(216, Strcoll,     INT,    (CSTR, CSTR)) \
    X(218, _Stricoll,   INT,    (CSTR, CSTR)) \
    X(220, _Strupr,     STR,    (STR)) \
    X(222, _Strlwr,     STR,    (STR)) \
    X(224, Strtol,      INT,    (CSTR, END, INT)) \
    X(226, Strtod,      DOUBLE, (CSTR, END)) \
    X(228, _Strdate,    STR,    (STR)) \
    X(230, _Strtime,    STR,    (STR)) \
    X(232, _Strrev,     STR,    (STR)) \
    X(234, Strtok,      STR,    (STR, CSTR)) \
    X(236, Strstr,      STR,    (CSTR, CSTR)) \
    X(238, Strspn,      COUNT,  (CSTR, CSTR)) \
    X(240, Strcspn,     COUNT,  (CSTR, CSTR)) \
    X(242, Strpbrk,     STR,    (CSTR, CSTR)) \
    X(244, Strlen,      COUNT,  (CSTR)) \
    X(246, Strncat,     STR,    (STR, CSTR, COUNT)) \
    X(248, Strncpy,     STR,    (STR, CSTR, COUNT)) \
    X(250, _Strnset,    STR,    (STR, CHAR, COUNT)) \
    X(252, Strncmp,     INT,    (CSTR, CSTR, COUNT)) \
    X(254, _Strnicmp,   INT,    (CSTR, CSTR, COUNT)) \
    X(256, _Strncoll,   INT,    (CSTR, CSTR, COUNT)) \
    X(258, _Strnicoll,  INT,    (CSTR, CSTR, COUNT)) \
    X(260, Setlocale,   STR,    (INT, CSTR)) \
    X(280, Strerror,    STR,    (INT)) \
    X(282, _Strerror,   STR,    (CSTR)) \
    X(300, _Wcsset,     WSTR,   (WSTR, CHAR)) \
    X(302, Wcscpy,      WSTR,   (WSTR, CWSTR)) \
    X(304, Wcscat,      WSTR,   (WSTR, CWSTR)) \
    X(306, Wcschr,      WSTR,   (CWSTR, CHAR)) \
    X(308, Wcsrchr,     WSTR,   (CWSTR, CHAR)) \
    X(310, Wcscmp,      INT,    (CWSTR, CWSTR)) \
    X(312, _Wcsicmp,    INT,    (CWSTR, CWSTR)) \
    X(314, Wcsxfrm,     COUNT,  (WSTR, CWSTR, COUNT)) \
    X(316, Wcscoll,     INT,    (CWSTR, CWSTR)) \
    X(318, _Wcsicoll,   INT,    (CWSTR, CWSTR)) \
    X(320, _Wcsupr,     WSTR,   (WSTR)) \
    X(322, _Wcslwr,     WSTR,   (WSTR)) \
    X(324, Wcstol,      INT,    (CWSTR, WEND, INT)) \
    X(326, Wcstod,      DOUBLE, (CWSTR, WEND)) \
    X(328, _WStrdate,   WSTR,   (WSTR)) \
    X(330, _WStrtime,   WSTR,   (WSTR)) \
    X(332, _Wcsrev,     WSTR,   (WSTR)) \
    X(334, Wcstok,      WSTR,   (WSTR, CWSTR)) \
    X(336, Wcsstr,      WSTR,   (CWSTR, CWSTR)) \
    X(338, Wcsspn,      COUNT,  (CWSTR, CWSTR)) \
    X(340, Wcscspn,     COUNT,  (CWSTR, CWSTR)) \
    X(342, Wcspbrk,     WSTR,   (CWSTR, CWSTR)) \
    X(344, Wcslen,      COUNT,  (CWSTR)) \
    X(346, Wcsncat,     WSTR,   (WSTR, CWSTR, COUNT)) \
    X(348, Wcsncpy,     WSTR,   (WSTR, CWSTR, COUNT)) \
    X(350, _Wcsnset,    WSTR,   (WSTR, CHAR, COUNT)) \
    X(352, Wcsncmp,     INT,    (CWSTR, CWSTR, COUNT)) \
    X(354, _Wcsnicmp,   INT,    (CWSTR, CWSTR, COUNT)) \
    X(356, _Wcsncoll,   INT,    (CWSTR, CWSTR, COUNT)) \
    X(358, _Wcsnicoll,  INT,    (CWSTR, CWSTR, COUNT)) \
    X(360, _Wsetlocale, WSTR,   (INT, CWSTR))
// clang-format on

/* The locale categories of Setlocale and _Wsetlocale, X(number, name), as
 * TAVIX_LC_<name> in <tavix/tavix.h>. */
// clang-format off
#define TAVIX_LOCALE_CATEGORIES(X) \
    X(0, ALL) \
    X(1, COLLATE) \
    X(2, CTYPE) \
    X(3, MONETARY) \
    X(4, NUMERIC) \
    X(5, TIME)
// clang-format on

/* Kind to C type. Addresses are native pointers; every number keeps its exact
 * 32-bit type. */
#define TAVIX_KIND_VOID   void
#define TAVIX_KIND_NONE   void
#define TAVIX_KIND_BUF    void *
#define TAVIX_KIND_CBUF   const void *
#define TAVIX_KIND_STR    char *
#define TAVIX_KIND_CSTR   const char *
#define TAVIX_KIND_WSTR   char16_t *
#define TAVIX_KIND_CWSTR  const char16_t *
#define TAVIX_KIND_CHAR   int32_t
#define TAVIX_KIND_COUNT  uint32_t
#define TAVIX_KIND_INT    int32_t
#define TAVIX_KIND_END    char **
#define TAVIX_KIND_WEND   char16_t **
#define TAVIX_KIND_DOUBLE double

/* TAVIX_KINDS((A, B, C)) gives the parameter type list "TAVIX_KIND_A, ...",
 * for up to four arguments. */
#define TAVIX_KINDS_N_(_1, _2, _3, _4, n, ...) n
#define TAVIX_KINDS_CAT_(a, b)                 a##b
#define TAVIX_KINDS_SEL_(n)                    TAVIX_KINDS_CAT_(TAVIX_KINDS_, n)
#define TAVIX_KINDS_1(a)                       TAVIX_KIND_##a
#define TAVIX_KINDS_2(a, b)                    TAVIX_KIND_##a, TAVIX_KIND_##b
#define TAVIX_KINDS_3(a, b, c)                 TAVIX_KIND_##a, TAVIX_KIND_##b, TAVIX_KIND_##c
#define TAVIX_KINDS_4(a, b, c, d)              TAVIX_KIND_##a, TAVIX_KIND_##b, TAVIX_KIND_##c, TAVIX_KIND_##d
#define TAVIX_KINDS_APPLY_(m, args)            m args
#define TAVIX_KINDS_(...) \
    TAVIX_KINDS_APPLY_(TAVIX_KINDS_SEL_(TAVIX_KINDS_N_(__VA_ARGS__, 4, 3, 2, 1, 0)), (__VA_ARGS__))
#define TAVIX_KINDS(args) TAVIX_KINDS_ args

#endif

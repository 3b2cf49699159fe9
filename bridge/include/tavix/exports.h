/* SPDX-License-Identifier: MIT */
/* The export table of the Tavix bridge library: the single list from which the
 * ELF export list, the Windows module definitions, the Basic and Python
 * declarations and the test bench's binding table are generated, and against
 * which the prototypes of <tavix/tavix.h> are checked at compile time.
 *
 * TAVIX_EXPORT_TABLE(X) expands X(ordinal, name, result, (arguments), note)
 * once per export, in ordinal order; the note is the export's one-line
 * summary, as the declarations for other languages and the manual pages show
 * it. Kinds (see TAVIX_KIND_* in <tavix/tavix.h>):
 *   arguments: VOID, BUF, CBUF, STR, CSTR, WSTR, CWSTR, CHAR, COUNT, INT, END, WEND
 *   results:   NONE, INT, COUNT, BUF, STR, WSTR, TEXT, WTEXT, DOUBLE
 * A BUF, STR or WSTR result is an address into the first argument, as is
 * what an end cell receives; TEXT and WTEXT are addresses of text the
 * library owns (error messages, locale names). The declarations for other
 * languages rely on this to keep such arguments where the caller owns them.
 * Every argument is one 32-bit word on 32-bit x86. The build reads the table
 * through the preprocessor, so any layout of it serves. */
#ifndef TAVIX_EXPORTS_H
#define TAVIX_EXPORTS_H

// clang-format off
#define TAVIX_EXPORT_TABLE(X) \
    X(10,  geterrno,    INT,    (VOID),                    "The calling thread's error number.") \
    X(12,  seterrno,    INT,    (INT),                     "Stores the calling thread's error number; returns the one before.") \
    X(100, Memset,      BUF,    (BUF, CHAR, COUNT),        "Sets count bytes of dest to the byte c; returns dest.") \
    X(102, Memcpy,      BUF,    (BUF, CBUF, COUNT),        "Copies count bytes front to back, also when the areas overlap; returns the destination.") \
    X(104, _Memccpy,    BUF,    (BUF, CBUF, CHAR, COUNT),  "Copies bytes up to and including the byte c, at most count; returns the address after it, or 0.") \
    X(106, Memmove,     BUF,    (BUF, CBUF, COUNT),        "Copies count bytes, correct for overlapping areas; returns the destination.") \
    X(108, Memchr,      BUF,    (CBUF, CHAR, COUNT),       "Address of the first byte c among count bytes, or 0.") \
    X(110, Memcmp,      INT,    (CBUF, CBUF, COUNT),       "Compares count bytes as unsigned: -1, 0 or 1.") \
    X(112, _Memicmp,    INT,    (CBUF, CBUF, COUNT),       "Compares count bytes ignoring case: -1, 0 or 1.") \
    X(114, _Swab,       NONE,   (CBUF, BUF, INT),          "Copies count / 2 byte pairs from the first buffer to the second, each pair exchanged.") \
    X(200, _Strset,     STR,    (STR, CHAR),               "Sets every character of str to c; returns str.") \
    X(202, Strcpy,      STR,    (STR, CSTR),               "Copies the second string into the first; returns the first.") \
    X(204, Strcat,      STR,    (STR, CSTR),               "Appends the second string to the first; returns the first.") \
    X(206, Strchr,      STR,    (CSTR, CHAR),              "Address of the first c in str, terminator included, or 0.") \
    X(208, Strrchr,     STR,    (CSTR, CHAR),              "Address of the last c in str, terminator included, or 0.") \
    X(210, Strcmp,      INT,    (CSTR, CSTR),              "Compares two strings as unsigned bytes: -1, 0 or 1.") \
    X(212, _Stricmp,    INT,    (CSTR, CSTR),              "Compares two strings ignoring case: -1, 0 or 1.") \
    X(214, Strxfrm,     COUNT,  (STR, CSTR, COUNT),        "Writes the sort key of the second string into the first (count bytes); returns its length.") \
    X(216, Strcoll,     INT,    (CSTR, CSTR),              "Compares two strings in the collation of LC_COLLATE.") \
    X(218, _Stricoll,   INT,    (CSTR, CSTR),              "Compares two strings in the collation of LC_COLLATE, ignoring case.") \
    X(220, _Strupr,     STR,    (STR),                     "Converts str to upper case in place; returns str.") \
    X(222, _Strlwr,     STR,    (STR),                     "Converts str to lower case in place; returns str.") \
    X(224, Strtol,      INT,    (CSTR, END, INT),          "Converts text to a 32-bit integer in the given base; the end cell receives where it stopped.") \
    X(226, Strtod,      DOUBLE, (CSTR, END),               "Converts text to a double; the end cell receives where it stopped.") \
    X(228, _Strdate,    STR,    (STR),                     "Writes today's date as MM/DD/YY into a buffer of 9 bytes; returns it.") \
    X(230, _Strtime,    STR,    (STR),                     "Writes the time as HH:MM:SS into a buffer of 9 bytes; returns it.") \
    X(232, _Strrev,     STR,    (STR),                     "Reverses str in place; returns str.") \
    X(234, Strtok,      STR,    (STR, CSTR),               "Next token of str split at the delimiters; 0 for str goes on with the last string.") \
    X(236, Strstr,      STR,    (CSTR, CSTR),              "Address of the first occurrence of the second string in the first, or 0.") \
    X(238, Strspn,      COUNT,  (CSTR, CSTR),              "Length of the leading part of str made only of characters of the set.") \
    X(240, Strcspn,     COUNT,  (CSTR, CSTR),              "Length of the leading part of str made of no character of the set.") \
    X(242, Strpbrk,     STR,    (CSTR, CSTR),              "Address of the first character of str that is in the set, or 0.") \
    X(244, Strlen,      COUNT,  (CSTR),                    "Number of characters before the terminator.") \
    X(246, Strncat,     STR,    (STR, CSTR, COUNT),        "Appends at most count characters of the second string to the first; returns the first.") \
    X(248, Strncpy,     STR,    (STR, CSTR, COUNT),        "Copies at most count characters, padding with zeros to count; returns the destination.") \
    X(250, _Strnset,    STR,    (STR, CHAR, COUNT),        "Sets the first count characters of str to c; returns str.") \
    X(252, Strncmp,     INT,    (CSTR, CSTR, COUNT),       "Compares at most count characters as unsigned bytes: -1, 0 or 1.") \
    X(254, _Strnicmp,   INT,    (CSTR, CSTR, COUNT),       "Compares at most count characters ignoring case: -1, 0 or 1.") \
    X(256, _Strncoll,   INT,    (CSTR, CSTR, COUNT),       "Compares at most count characters in the collation of LC_COLLATE.") \
    X(258, _Strnicoll,  INT,    (CSTR, CSTR, COUNT),       "Compares at most count characters in the collation of LC_COLLATE, ignoring case.") \
    X(260, Setlocale,   TEXT,   (INT, CSTR),               "Sets or (with 0 for the name) queries the locale of a category; returns its name, or 0.") \
    X(280, Strerror,    TEXT,   (INT),                     "The message of an error number.") \
    X(282, _Strerror,   TEXT,   (CSTR),                    "The prefix with a colon and a blank, the message of the current error number and a line feed.") \
    X(300, _Wcsset,     WSTR,   (WSTR, CHAR),              "Sets every unit of the wide string to c; returns it.") \
    X(302, Wcscpy,      WSTR,   (WSTR, CWSTR),             "Copies the second wide string into the first; returns the first.") \
    X(304, Wcscat,      WSTR,   (WSTR, CWSTR),             "Appends the second wide string to the first; returns the first.") \
    X(306, Wcschr,      WSTR,   (CWSTR, CHAR),             "Address of the first c in the wide string, terminator included, or 0.") \
    X(308, Wcsrchr,     WSTR,   (CWSTR, CHAR),             "Address of the last c in the wide string, terminator included, or 0.") \
    X(310, Wcscmp,      INT,    (CWSTR, CWSTR),            "Compares two wide strings as unsigned units: -1, 0 or 1.") \
    X(312, _Wcsicmp,    INT,    (CWSTR, CWSTR),            "Compares two wide strings ignoring case: the difference of the deciding units.") \
    X(314, Wcsxfrm,     COUNT,  (WSTR, CWSTR, COUNT),      "Writes the sort key of the second wide string into the first (count units); returns its length.") \
    X(316, Wcscoll,     INT,    (CWSTR, CWSTR),            "Compares two wide strings in the collation of LC_COLLATE.") \
    X(318, _Wcsicoll,   INT,    (CWSTR, CWSTR),            "Compares two wide strings in the collation of LC_COLLATE, ignoring case.") \
    X(320, _Wcsupr,     WSTR,   (WSTR),                    "Converts the wide string to upper case in place; returns it.") \
    X(322, _Wcslwr,     WSTR,   (WSTR),                    "Converts the wide string to lower case in place; returns it.") \
    X(324, Wcstol,      INT,    (CWSTR, WEND, INT),        "Converts wide text to a 32-bit integer in the given base; the end cell receives where it stopped.") \
    X(326, Wcstod,      DOUBLE, (CWSTR, WEND),             "Converts wide text to a double; the end cell receives where it stopped.") \
    X(328, _WStrdate,   WSTR,   (WSTR),                    "Writes today's date as MM/DD/YY into a buffer of 9 units; returns it.") \
    X(330, _WStrtime,   WSTR,   (WSTR),                    "Writes the time as HH:MM:SS into a buffer of 9 units; returns it.") \
    X(332, _Wcsrev,     WSTR,   (WSTR),                    "Reverses the wide string in place; returns it.") \
    X(334, Wcstok,      WSTR,   (WSTR, CWSTR),             "Next token of the wide string split at the delimiters; 0 goes on with the last one.") \
    X(336, Wcsstr,      WSTR,   (CWSTR, CWSTR),            "Address of the first occurrence of the second wide string in the first, or 0.") \
    X(338, Wcsspn,      COUNT,  (CWSTR, CWSTR),            "Length of the leading part made only of units of the set.") \
    X(340, Wcscspn,     COUNT,  (CWSTR, CWSTR),            "Length of the leading part made of no unit of the set.") \
    X(342, Wcspbrk,     WSTR,   (CWSTR, CWSTR),            "Address of the first unit that is in the set, or 0.") \
    X(344, Wcslen,      COUNT,  (CWSTR),                   "Number of units before the terminator.") \
    X(346, Wcsncat,     WSTR,   (WSTR, CWSTR, COUNT),      "Appends at most count units of the second wide string to the first; returns the first.") \
    X(348, Wcsncpy,     WSTR,   (WSTR, CWSTR, COUNT),      "Copies at most count units, padding with zeros to count; returns the destination.") \
    X(350, _Wcsnset,    WSTR,   (WSTR, CHAR, COUNT),       "Sets the first count units of the wide string to c; returns it.") \
    X(352, Wcsncmp,     INT,    (CWSTR, CWSTR, COUNT),     "Compares at most count units: the difference of the deciding units.") \
    X(354, _Wcsnicmp,   INT,    (CWSTR, CWSTR, COUNT),     "Compares at most count units ignoring case: the difference of the deciding units.") \
    X(356, _Wcsncoll,   INT,    (CWSTR, CWSTR, COUNT),     "Compares at most count units in the collation of LC_COLLATE.") \
    X(358, _Wcsnicoll,  INT,    (CWSTR, CWSTR, COUNT),     "Compares at most count units in the collation of LC_COLLATE, ignoring case.") \
    X(360, _Wsetlocale, WTEXT,  (INT, CWSTR),              "Setlocale with wide names; the name returned lives until the next such call.")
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
#define TAVIX_KIND_TEXT   char *
#define TAVIX_KIND_WTEXT  char16_t *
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

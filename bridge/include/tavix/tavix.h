/* SPDX-License-Identifier: MIT */
/* Tavix bridge library: the C run-time's string, memory, locale and error
 * functions as plain exports, with 16-bit UTF-16 wide strings on every
 * platform and one 32-bit word per argument on 32-bit x86 (stdcall).
 *
 * Nothing here checks the caller's addresses: buffers must be valid and large
 * enough, exactly as for the C functions. Narrow strings are in the code page
 * of the library's current LC_CTYPE; wide strings are UTF-16 code units.
 * Character arguments use their low 8 bits (narrow, memory) or low 16 bits
 * (wide). Every comparison documented as "-1, 0 or 1" returns exactly one of
 * those values. Only the number conversions, the locale exports and the
 * collation exports change the calling thread's error number (geterrno). */
#ifndef TAVIX_TAVIX_H
#define TAVIX_TAVIX_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#if defined(__i386__) || defined(_M_IX86)
#define TAVIX_CALL __stdcall
#else
#define TAVIX_CALL
#endif

#if defined(_WIN32)
#define TAVIX_API
#elif defined(TAVIX_BUILDING)
#define TAVIX_API __attribute__((visibility("default")))
#else
#define TAVIX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Locale categories of Setlocale and _Wsetlocale. */
enum {
    TAVIX_LC_ALL = 0,
    TAVIX_LC_COLLATE = 1,
    TAVIX_LC_CTYPE = 2,
    TAVIX_LC_MONETARY = 3,
    TAVIX_LC_NUMERIC = 4,
    TAVIX_LC_TIME = 5
};

/* Error numbers stored by the library (the library's own numbering). */
enum { TAVIX_ERANGE = 34, TAVIX_EINVAL = 22, TAVIX_EILSEQ = 42 };

/* --- Error number ------------------------------------------------------- */

/* The calling thread's error number; 0 on a thread's first use. */
TAVIX_API int32_t TAVIX_CALL geterrno(void);
/* Stores value as the calling thread's error number; returns the one before. */
TAVIX_API int32_t TAVIX_CALL seterrno(int32_t value);

/* --- Memory -------------------------------------------------------------- */

/* Sets count bytes of dest to the low byte of c; returns dest. */
TAVIX_API void *TAVIX_CALL Memset(void *dest, int32_t c, uint32_t count);
/* Copies count bytes front to back in one pass, as if one at a time, even
 * when the areas overlap; returns dest. */
TAVIX_API void *TAVIX_CALL Memcpy(void *dest, const void *src, uint32_t count);
/* Copies bytes up to and including the first byte equal to c, at most count;
 * returns the address after the copied c in dest, or 0 when none was met. */
TAVIX_API void *TAVIX_CALL _Memccpy(void *dest, const void *src, int32_t c, uint32_t count);
/* Copies count bytes correctly for overlapping areas; returns dest. */
TAVIX_API void *TAVIX_CALL Memmove(void *dest, const void *src, uint32_t count);
/* First byte equal to c among count bytes of buf, or 0. */
TAVIX_API void *TAVIX_CALL Memchr(const void *buf, int32_t c, uint32_t count);
/* Compares count unsigned bytes: -1, 0 or 1. */
TAVIX_API int32_t TAVIX_CALL Memcmp(const void *buf1, const void *buf2, uint32_t count);
/* As Memcmp, folding both bytes to lower case where they differ: -1, 0 or 1. */
TAVIX_API int32_t TAVIX_CALL _Memicmp(const void *buf1, const void *buf2, uint32_t count);
/* Copies count / 2 byte pairs, each pair exchanged; src may equal dest. An odd
 * last byte is neither read nor written; count <= 1 does nothing. */
TAVIX_API void TAVIX_CALL _Swab(const void *src, void *dest, int32_t count);

/* --- Narrow strings ------------------------------------------------------ */

/* Overwrites every byte before the terminator with c; returns str. */
TAVIX_API char *TAVIX_CALL _Strset(char *str, int32_t c);
/* Copies src with its terminator, front to back; returns dest. */
TAVIX_API char *TAVIX_CALL Strcpy(char *dest, const char *src);
/* Appends src with its terminator at the end of dest; returns dest. */
TAVIX_API char *TAVIX_CALL Strcat(char *dest, const char *src);
/* First (Strchr) or last (Strrchr) byte equal to c, terminator included, or 0. */
TAVIX_API char *TAVIX_CALL Strchr(const char *str, int32_t c);
TAVIX_API char *TAVIX_CALL Strrchr(const char *str, int32_t c);
/* Compares unsigned bytes: -1, 0 or 1. */
TAVIX_API int32_t TAVIX_CALL Strcmp(const char *str1, const char *str2);
/* Compares folding to lower case under LC_CTYPE: -1, 0 or 1. */
TAVIX_API int32_t TAVIX_CALL _Stricmp(const char *str1, const char *str2);
/* Sort key of src under LC_COLLATE, written only when count bytes hold it all.
 * Returns the length of src in the "C" locale (then copying as Strncpy does),
 * otherwise the key's length including its terminating 0 byte; 2147483647
 * when no key can be made. */
TAVIX_API uint32_t TAVIX_CALL Strxfrm(char *dest, const char *src, uint32_t count);
/* Collation under LC_COLLATE: <0, 0 or >0 (-1, 0 or 1 outside "C"); 2147483647
 * on failure. The "i" forms ignore case, the "n" forms compare at most count
 * characters. */
TAVIX_API int32_t TAVIX_CALL Strcoll(const char *str1, const char *str2);
TAVIX_API int32_t TAVIX_CALL _Stricoll(const char *str1, const char *str2);
/* Converts to upper (lower) case in place under LC_CTYPE; returns str. */
TAVIX_API char *TAVIX_CALL _Strupr(char *str);
TAVIX_API char *TAVIX_CALL _Strlwr(char *str);
/* Converts a 32-bit integer in base 0 or 2 to 36, clamping with error 34.
 * *end (when end is not 0) receives the address after the number, or str. */
TAVIX_API int32_t TAVIX_CALL Strtol(const char *str, char **end, int32_t base);
/* Converts a decimal floating-point number ("e", "E", "d" or "D" exponents;
 * no hexadecimal, infinity or NaN words). Out of range: +-infinity or 0.0
 * with error 34. *end receives the address after the number, or str. */
TAVIX_API double TAVIX_CALL Strtod(const char *str, char **end);
/* Writes the local date "MM/DD/YY" (time "HH:MM:SS") and a terminator into
 * buf, which holds at least 9 bytes; returns buf. */
TAVIX_API char *TAVIX_CALL _Strdate(char *buf);
TAVIX_API char *TAVIX_CALL _Strtime(char *buf);
/* Reverses the bytes before the terminator in place; returns str. */
TAVIX_API char *TAVIX_CALL _Strrev(char *str);
/* ISO C strtok with a per-thread continuation position (str 0 goes on). */
TAVIX_API char *TAVIX_CALL Strtok(char *str, const char *delims);
/* First occurrence of sub in str (str itself for an empty sub), or 0. */
TAVIX_API char *TAVIX_CALL Strstr(const char *str, const char *sub);
/* Length of the leading span of bytes in (Strspn) or not in (Strcspn) set. */
TAVIX_API uint32_t TAVIX_CALL Strspn(const char *str, const char *set);
TAVIX_API uint32_t TAVIX_CALL Strcspn(const char *str, const char *set);
/* First byte of str that is in set, or 0. */
TAVIX_API char *TAVIX_CALL Strpbrk(const char *str, const char *set);
/* Number of bytes before the terminator. */
TAVIX_API uint32_t TAVIX_CALL Strlen(const char *str);
/* Appends at most count bytes of src and a terminator; returns dest. */
TAVIX_API char *TAVIX_CALL Strncat(char *dest, const char *src, uint32_t count);
/* Copies at most count bytes of src, padding with 0 bytes to count; no
 * terminator when src has count bytes or more; returns dest. */
TAVIX_API char *TAVIX_CALL Strncpy(char *dest, const char *src, uint32_t count);
/* Overwrites the first min(count, length) bytes with c; returns str. */
TAVIX_API char *TAVIX_CALL _Strnset(char *str, int32_t c, uint32_t count);
/* Compares at most count unsigned bytes: -1, 0 or 1 (0 for count 0). */
TAVIX_API int32_t TAVIX_CALL Strncmp(const char *str1, const char *str2, uint32_t count);
/* As Strncmp, folding to lower case: -1, 0 or 1. */
TAVIX_API int32_t TAVIX_CALL _Strnicmp(const char *str1, const char *str2, uint32_t count);
/* As Strcoll and _Stricoll, on at most count characters of each string. */
TAVIX_API int32_t TAVIX_CALL _Strncoll(const char *str1, const char *str2, uint32_t count);
TAVIX_API int32_t TAVIX_CALL _Strnicoll(const char *str1, const char *str2, uint32_t count);
/* Sets or queries (locale 0) a category's locale; returns its name, kept by
 * the library, or 0 when nothing could be set or the category is not 0 to 5. */
TAVIX_API char *TAVIX_CALL Setlocale(int32_t category, const char *locale);
/* The message of errnum, in the calling thread's 134-byte message buffer. */
TAVIX_API char *TAVIX_CALL Strerror(int32_t errnum);
/* "prefix: " (when prefix is neither 0 nor empty), the message of the current
 * error number and a line feed, in the same buffer as Strerror. A text longer
 * than the buffer keeps the whole message and line feed and loses the end of
 * the prefix. */
TAVIX_API char *TAVIX_CALL _Strerror(const char *prefix);

/* --- Wide strings (UTF-16 code units) ------------------------------------ */

/* Each wide export does what its narrow twin does, on UTF-16 code units where
 * that takes bytes, with counts in units; a comment says where it differs.
 * A comment covers the declarations right below it, up to a blank line. */

TAVIX_API char16_t *TAVIX_CALL _Wcsset(char16_t *str, int32_t c);
TAVIX_API char16_t *TAVIX_CALL Wcscpy(char16_t *dest, const char16_t *src);
TAVIX_API char16_t *TAVIX_CALL Wcscat(char16_t *dest, const char16_t *src);
TAVIX_API char16_t *TAVIX_CALL Wcschr(const char16_t *str, int32_t c);
TAVIX_API char16_t *TAVIX_CALL Wcsrchr(const char16_t *str, int32_t c);
/* Compares unsigned code units: -1, 0 or 1. */
TAVIX_API int32_t TAVIX_CALL Wcscmp(const char16_t *str1, const char16_t *str2);
/* Folds each unit to lower case; returns the difference of the deciding units
 * (-65535 to 65535). */
TAVIX_API int32_t TAVIX_CALL _Wcsicmp(const char16_t *str1, const char16_t *str2);
/* Sort key of src as code units holding one key byte each. Returns the length
 * of src in the "C" locale (copying as Wcsncpy), otherwise the key's length
 * without its terminator; the key is written only when count exceeds that. */
TAVIX_API uint32_t TAVIX_CALL Wcsxfrm(char16_t *dest, const char16_t *src, uint32_t count);

TAVIX_API int32_t TAVIX_CALL Wcscoll(const char16_t *str1, const char16_t *str2);
TAVIX_API int32_t TAVIX_CALL _Wcsicoll(const char16_t *str1, const char16_t *str2);
TAVIX_API char16_t *TAVIX_CALL _Wcsupr(char16_t *str);
TAVIX_API char16_t *TAVIX_CALL _Wcslwr(char16_t *str);
TAVIX_API int32_t TAVIX_CALL Wcstol(const char16_t *str, char16_t **end, int32_t base);
/* As Strtod on the text's narrow form; a unit without one ends the text and
 * sets error 42. */
TAVIX_API double TAVIX_CALL Wcstod(const char16_t *str, char16_t **end);

TAVIX_API char16_t *TAVIX_CALL _WStrdate(char16_t *buf);
TAVIX_API char16_t *TAVIX_CALL _WStrtime(char16_t *buf);
TAVIX_API char16_t *TAVIX_CALL _Wcsrev(char16_t *str);
/* Two-argument wcstok with its own per-thread position, apart from Strtok's. */
TAVIX_API char16_t *TAVIX_CALL Wcstok(char16_t *str, const char16_t *delims);

TAVIX_API char16_t *TAVIX_CALL Wcsstr(const char16_t *str, const char16_t *sub);
TAVIX_API uint32_t TAVIX_CALL Wcsspn(const char16_t *str, const char16_t *set);
TAVIX_API uint32_t TAVIX_CALL Wcscspn(const char16_t *str, const char16_t *set);
TAVIX_API char16_t *TAVIX_CALL Wcspbrk(const char16_t *str, const char16_t *set);
TAVIX_API uint32_t TAVIX_CALL Wcslen(const char16_t *str);
TAVIX_API char16_t *TAVIX_CALL Wcsncat(char16_t *dest, const char16_t *src, uint32_t count);
TAVIX_API char16_t *TAVIX_CALL Wcsncpy(char16_t *dest, const char16_t *src, uint32_t count);
TAVIX_API char16_t *TAVIX_CALL _Wcsnset(char16_t *str, int32_t c, uint32_t count);
/* Compares at most count units; returns the difference of the deciding units. */
TAVIX_API int32_t TAVIX_CALL Wcsncmp(const char16_t *str1, const char16_t *str2, uint32_t count);
/* As Wcsncmp, folding each unit to lower case. */
TAVIX_API int32_t TAVIX_CALL _Wcsnicmp(const char16_t *str1, const char16_t *str2, uint32_t count);

TAVIX_API int32_t TAVIX_CALL _Wcsncoll(const char16_t *str1, const char16_t *str2, uint32_t count);
TAVIX_API int32_t TAVIX_CALL _Wcsnicoll(const char16_t *str1, const char16_t *str2, uint32_t count);
/* Setlocale with UTF-16 names; the result lives in one process-wide buffer
 * that the next call returning a name replaces. */
TAVIX_API char16_t *TAVIX_CALL _Wsetlocale(int32_t category, const char16_t *locale);

#ifdef __cplusplus
}
#endif

#endif

/* SPDX-License-Identifier: MIT */
/* One line per export for the Basic and Python declarations: what it does.
 * The generator fails when an export has no line here, or a line names none. */
// clang-format off
#define TVX_NOTES(X) \
    X(geterrno,    "The calling thread's error number.") \
    X(seterrno,    "Stores the calling thread's error number; returns the one before.") \
    X(Memset,      "Sets count bytes of buf to the byte ch; returns buf.") \
    X(Memcpy,      "Copies count bytes front to back, also when the areas overlap; returns the destination.") \
    X(_Memccpy,    "Copies bytes up to and including the byte ch, at most count; returns the address after it, or 0.") \
    X(Memmove,     "Copies count bytes, correct for overlapping areas; returns the destination.") \
    X(Memchr,      "Address of the first byte ch among count bytes, or 0.") \
    X(Memcmp,      "Compares count bytes as unsigned: -1, 0 or 1.") \
    X(_Memicmp,    "Compares count bytes ignoring case: -1, 0 or 1.") \
    X(_Swab,       "Copies count / 2 byte pairs from the first buffer to the second, each pair exchanged.") \
    X(_Strset,     "Sets every character of str to ch; returns str.") \
    X(Strcpy,      "Copies the second string into the first; returns the first.") \
    X(Strcat,      "Appends the second string to the first; returns the first.") \
    X(Strchr,      "Address of the first ch in str, terminator included, or 0.") \
    X(Strrchr,     "Address of the last ch in str, terminator included, or 0.") \
    X(Strcmp,      "Compares two strings as unsigned bytes: -1, 0 or 1.") \
    X(_Stricmp,    "Compares two strings ignoring case: -1, 0 or 1.") \
    X(Strxfrm,     "Writes the sort key of the second string into the first (count bytes); returns its length.") \
    X(Strcoll,     "Compares two strings in the collation of LC_COLLATE.") \
    X(_Stricoll,   "Compares two strings in the collation of LC_COLLATE, ignoring case.") \
    X(_Strupr,     "Converts str to upper case in place; returns str.") \
    X(_Strlwr,     "Converts str to lower case in place; returns str.") \
    X(Strtol,      "Converts text to a 32-bit integer in the given base; the end cell receives where it stopped.") \
    X(Strtod,      "Converts text to a double; the end cell receives where it stopped.") \
    X(_Strdate,    "Writes today's date as MM/DD/YY into a buffer of 9 bytes; returns it.") \
    X(_Strtime,    "Writes the time as HH:MM:SS into a buffer of 9 bytes; returns it.") \
    X(_Strrev,     "Reverses str in place; returns str.") \
    X(Strtok,      "Next token of str split at the delimiters; 0 for str goes on with the last string.") \
    X(Strstr,      "Address of the first occurrence of the second string in the first, or 0.") \
    X(Strspn,      "Length of the leading part of str made only of characters of the set.") \
    X(Strcspn,     "Length of the leading part of str made of no character of the set.") \
    X(Strpbrk,     "Address of the first character of str that is in the set, or 0.") \
    X(Strlen,      "Number of characters before the terminator.") \
    X(Strncat,     "Appends at most count characters of the second string to the first; returns the first.") \
    X(Strncpy,     "Copies at most count characters, padding with zeros to count; returns the destination.") \
    X(_Strnset,    "Sets the first count characters of str to ch; returns str.") \
    X(Strncmp,     "Compares at most count characters as unsigned bytes: -1, 0 or 1.") \
    X(_Strnicmp,   "Compares at most count characters ignoring case: -1, 0 or 1.") \
    X(_Strncoll,   "Compares at most count characters in the collation of LC_COLLATE.") \
    X(_Strnicoll,  "Compares at most count characters in the collation of LC_COLLATE, ignoring case.") \
    X(Setlocale,   "Sets or (with 0 for the name) queries the locale of a category; returns its name, or 0.") \
    X(Strerror,    "The message of an error number.") \
    X(_Strerror,   "The prefix with a colon and a blank, the message of the current error number and a line feed.") \
    X(_Wcsset,     "Sets every unit of the wide string to ch; returns it.") \
    X(Wcscpy,      "Copies the second wide string into the first; returns the first.") \
    X(Wcscat,      "Appends the second wide string to the first; returns the first.") \
    X(Wcschr,      "Address of the first ch in the wide string, terminator included, or 0.") \
    X(Wcsrchr,     "Address of the last ch in the wide string, terminator included, or 0.") \
    X(Wcscmp,      "Compares two wide strings as unsigned units: -1, 0 or 1.") \
    X(_Wcsicmp,    "Compares two wide strings ignoring case: the difference of the deciding units.") \
    X(Wcsxfrm,     "Writes the sort key of the second wide string into the first (count units); returns its length.") \
    X(Wcscoll,     "Compares two wide strings in the collation of LC_COLLATE.") \
    X(_Wcsicoll,   "Compares two wide strings in the collation of LC_COLLATE, ignoring case.") \
    X(_Wcsupr,     "Converts the wide string to upper case in place; returns it.") \
    X(_Wcslwr,     "Converts the wide string to lower case in place; returns it.") \
    X(Wcstol,      "Converts wide text to a 32-bit integer in the given base; the end cell receives where it stopped.") \
    X(Wcstod,      "Converts wide text to a double; the end cell receives where it stopped.") \
    X(_WStrdate,   "Writes today's date as MM/DD/YY into a buffer of 9 units; returns it.") \
    X(_WStrtime,   "Writes the time as HH:MM:SS into a buffer of 9 units; returns it.") \
    X(_Wcsrev,     "Reverses the wide string in place; returns it.") \
    X(Wcstok,      "Next token of the wide string split at the delimiters; 0 goes on with the last one.") \
    X(Wcsstr,      "Address of the first occurrence of the second wide string in the first, or 0.") \
    X(Wcsspn,      "Length of the leading part made only of units of the set.") \
    X(Wcscspn,     "Length of the leading part made of no unit of the set.") \
    X(Wcspbrk,     "Address of the first unit that is in the set, or 0.") \
    X(Wcslen,      "Number of units before the terminator.") \
    X(Wcsncat,     "Appends at most count units of the second wide string to the first; returns the first.") \
    X(Wcsncpy,     "Copies at most count units, padding with zeros to count; returns the destination.") \
    X(_Wcsnset,    "Sets the first count units of the wide string to ch; returns it.") \
    X(Wcsncmp,     "Compares at most count units: the difference of the deciding units.") \
    X(_Wcsnicmp,   "Compares at most count units ignoring case: the difference of the deciding units.") \
    X(_Wcsncoll,   "Compares at most count units in the collation of LC_COLLATE.") \
    X(_Wcsnicoll,  "Compares at most count units in the collation of LC_COLLATE, ignoring case.") \
    X(_Wsetlocale, "Setlocale with wide names; the name returned lives until the next such call.")
// clang-format on

/* SPDX-License-Identifier: MIT */
/* A C caller of Tavix.dll that knows nothing of the library at build time:
 * it loads the DLL by file name and finds exports by name and by ordinal. */
#include <stdio.h>
#include <windows.h>

typedef unsigned int(__stdcall *StrlenFn)(const char *str);
typedef double(__stdcall *StrtodFn)(const char *str, char **end);

int main(void)
{
    HMODULE dll = LoadLibraryA("Tavix.dll");
    if (!dll)
        return 1;
    StrlenFn strlen_ = (StrlenFn)GetProcAddress(dll, "Strlen");
    StrtodFn strtod_ = (StrtodFn)GetProcAddress(dll, MAKEINTRESOURCEA(226)); /* Strtod */
    if (!strlen_ || !strtod_)
        return 2;
    printf("%u %g\n", strlen_("hello"), strtod_("1.5d2", NULL)); /* 5 150 */
    FreeLibrary(dll);
    return 0;
}

/* SPDX-License-Identifier: MIT */
/* A C caller of the installed library: exits 0 only when every call agrees. */
#include <tavix/tavix.h>

#include <stdio.h>
#include <string.h>

/* Counts failures instead of stopping at the first, so one run reports them all; main turns a
   nonzero count into exit status 1. */
static int failures;

static void check(int ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void)
{
    char buf[16] = "hello";
    const char16_t wide[] = {'a', 'b', 'c', 0};

    check(Strlen(buf) == 5, "Strlen");
    /* Works on buf in place, so the next call sees "olleh" and must give "OLLEH". */
    check(strcmp(_Strrev(buf), "olleh") == 0, "_Strrev");
    check(strcmp(_Strupr(buf), "OLLEH") == 0, "_Strupr");
    check(Wcslen(wide) == 3, "Wcslen");
    check(Strcmp("a", "b") == -1, "Strcmp");
    /* Cleared first, so the ERANGE read below can only come from this Strtol. */
    seterrno(0);
    check(Strtol("2147483648", 0, 10) == 2147483647 && geterrno() == TAVIX_ERANGE, "Strtol");
    check(strcmp(Strerror(34), "Result too large") == 0, "Strerror");
    check(strcmp(Setlocale(TAVIX_LC_ALL, 0), "C") == 0, "Setlocale");
    return failures != 0;
}

/* SPDX-License-Identifier: MIT */
/* A first program with the Tavix library. Build it with pkg-config:
 *     cc hello.c $(pkg-config --cflags --libs tavix) -o hello
 * or with CMake, through the CMakeLists.txt beside it. */
#include <tavix/tavix.h>

#include <stdio.h>

int main(void)
{
    char word[] = "hello";
    char *end;

    printf("%u %s\n", (unsigned)Strlen(word), _Strrev(word)); /* 5 olleh */
    seterrno(0);
    int32_t n = Strtol("99999999999 apples", &end, 10);
    if (geterrno() == TAVIX_ERANGE)
        printf("%d: %s, then \"%s\"\n", (int)n, Strerror(geterrno()), end); /* 2147483647: Result too large, then " apples" */
    return Strlen(word) == 5 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
#include <tavix/tavix.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Size in chars of the message buffer, terminator included, so the longest text is 133 chars.
constexpr std::size_t kBuffer = 134;

// Indexed by error number: entry 13 is "Permission denied". Numbers without a message of their
// own, such as 15 and 26, hold "Unknown error" to keep later entries in place.
const char *const messages[] = {
    "No error",
    "Operation not permitted",
    "No such file or directory",
    "No such process",
    "Interrupted function call",
    "Input/output error",
    "No such device or address",
    "Arg list too long",
    "Exec format error",
    "Bad file descriptor",
    "No child processes",
    "Resource temporarily unavailable",
    "Not enough space",
    "Permission denied",
    "Bad address",
    "Unknown error",
    "Resource device",
    "File exists",
    "Improper link",
    "No such device",
    "Not a directory",
    "Is a directory",
    "Invalid argument",
    "Too many open files in system",
    "Too many open files",
    "Inappropriate I/O control operation",
    "Unknown error",
    "File too large",
    "No space left on device",
    "Invalid seek",
    "Read-only file system",
    "Too many links",
    "Broken pipe",
    "Domain error",
    "Result too large",
    "Unknown error",
    "Resource deadlock avoided",
    "Unknown error",
    "Filename too long",
    "No locks available",
    "Function not implemented",
    "Directory not empty",
    "Illegal byte sequence",
};

TEST(Strerror, GivesEveryMessageOfTheTable)
{
    for (int32_t n = 0; n < 43; ++n) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(Strerror(n), messages[n]);
    }
}

TEST(Strerror, NumbersOutsideTheTableAreUnknown)
{
    // Both neighbours of the table, -1 and 43, and both ends of the int32_t range. The lowest
    // value is written as a subtraction because 2147483648 does not fit an int, and the list needs
    // one type throughout.
    for (int32_t n : {-2147483647 - 1, -1, 43, 44, 2147483647}) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(Strerror(n), "Unknown error");
    }
}

TEST(Strerror, LeavesTheErrorNumber)
{
    // 5 differs from the 2 passed below, so a call that stored its argument would show.
    seterrno(5);
    Strerror(2);
    _Strerror("x");
    EXPECT_EQ(geterrno(), 5);
}

TEST(Strerror, PrefixedTextOfTheCurrentErrorNumber)
{
    struct Case {
        int32_t error;
        const char *prefix;
        const char *want;
    };
    // A null or empty prefix drops the colon and space as well, leaving just the message and line
    // feed.
    const Case cases[] = {
        {13, nullptr, "Permission denied\n"},
        {13, "", "Permission denied\n"},
        {13, "x", "x: Permission denied\n"},
        {34, "strtol", "strtol: Result too large\n"},
        {2, nullptr, "No such file or directory\n"},
        {-7, "p", "p: Unknown error\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.want);
        seterrno(k.error);
        EXPECT_STREQ(_Strerror(k.prefix), k.want);
    }
}

// The text always ends in the whole message and line feed and fits the
// buffer with its terminator; only the end of the prefix gives way.
TEST(Strerror, LongPrefixLosesItsEndOnly)
{
    for (int32_t error : {0, 25, 99}) {
        // Copied into a string at once, since the later _Strerror call writes over the same
        // buffer.
        const std::string tail = std::string(": ") + Strerror(error) + "\n";
        // Room left for the prefix: for error 25 the tail is 38 chars, so 133 - 38 keeps 95.
        const std::size_t keep = kBuffer - 1 - tail.size();
        // One under the limit, exactly at it, one over and far over; only the last two get cut.
        for (std::size_t length : {keep - 1, keep, keep + 1, std::size_t{10000}}) {
            SCOPED_TRACE(testing::Message() << "error " << error << " prefix " << length);
            std::string prefix(length, 'p');
            // Varied letters make a shifted or wrongly cut prefix differ from the expected text.
            for (std::size_t i = 0; i < length; i += 7)
                prefix[i] = static_cast<char>('a' + i % 26);
            seterrno(error);
            const char *text = _Strerror(prefix.c_str());
            std::string want = prefix.substr(0, keep) + tail;
            ASSERT_LE(std::strlen(text), kBuffer - 1);
            EXPECT_EQ(text, want);
        }
    }
}

// The text of an earlier call, passed back as the prefix, is read before it
// is overwritten.
TEST(Strerror, PrefixMayLieInTheMessageBuffer)
{
    seterrno(2);
    EXPECT_STREQ(_Strerror(Strerror(13)), "Permission denied: No such file or directory\n");
    // Starting 5 chars into the buffer makes source and destination overlap at another distance.
    EXPECT_STREQ(_Strerror(Strerror(13) + 5), "ssion denied: No such file or directory\n");
}

TEST(Strerror, BothShareOneBufferPerThread)
{
    seterrno(13);
    char *first = _Strerror("first");
    char *second = Strerror(16);
    EXPECT_EQ(first, second);
    // The earlier pointer now reads the later message, so callers must copy a text they want to
    // keep.
    EXPECT_STREQ(first, "Resource device");
    EXPECT_EQ(_Strerror(nullptr), first);
    EXPECT_STREQ(first, "Permission denied\n");
}

}  // namespace

/* SPDX-License-Identifier: MIT */
/* The error numbers of the Tavix bridge library and their messages, as
 * Strerror gives them: TAVIX_ERRORS(X) expands X(number, name, "message") for
 * 0 to 42 in number order, with no gaps. A number without a name has an empty
 * name; every number outside the list has the message "Unknown error". */
#ifndef TAVIX_ERRORS_H
#define TAVIX_ERRORS_H

// clang-format off
#define TAVIX_ERRORS(X) \
    X(0, ENONE,         "No error") \
    X(1, EPERM,         "Operation not permitted") \
    X(2, ENOENT,        "No such file or directory") \
    X(3, ESRCH,         "No such process") \
    X(4, EINTR,         "Interrupted function call") \
    X(5, EIO,           "Input/output error") \
    X(6, ENXIO,         "No such device or address") \
    X(7, E2BIG,         "Arg list too long") \
    X(8, ENOEXEC,       "Exec format error") \
    X(9, EBADF,         "Bad file descriptor") \
    X(10, ECHILD,       "No child processes") \
    X(11, EAGAIN,       "Resource temporarily unavailable") \
    X(12, ENOMEM,       "Not enough space") \
    X(13, EACCES,       "Permission denied") \
    X(14, EFAULT,       "Bad address") \
    X(15, ,             "Unknown error") \
    X(16, EBUSY,        "Resource device") \
    X(17, EEXIST,       "File exists") \
    X(18, EXDEV,        "Improper link") \
    X(19, ENODEV,       "No such device") \
    X(20, ENOTDIR,      "Not a directory") \
    X(21, EISDIR,       "Is a directory") \
    X(22, EINVAL,       "Invalid argument") \
    X(23, ENFILE,       "Too many open files in system") \
    X(24, EMFILE,       "Too many open files") \
    X(25, ENOTTY,       "Inappropriate I/O control operation") \
    X(26, ,             "Unknown error") \
    X(27, EFBIG,        "File too large") \
    X(28, ENOSPC,       "No space left on device") \
    X(29, ESPIPE,       "Invalid seek") \
    X(30, EROFS,        "Read-only file system") \
    X(31, EMLINK,       "Too many links") \
    X(32, EPIPE,        "Broken pipe") \
    X(33, EDOM,         "Domain error") \
    X(34, ERANGE,       "Result too large") \
    X(35, ,             "Unknown error") \
    X(36, EDEADLK,      "Resource deadlock avoided") \
    X(37, ,             "Unknown error") \
    X(38, ENAMETOOLONG, "Filename too long") \
    X(39, ENOLCK,       "No locks available") \
    X(40, ENOSYS,       "Function not implemented") \
    X(41, ENOTEMPTY,    "Directory not empty") \
    X(42, EILSEQ,       "Illegal byte sequence")
// clang-format on

#endif

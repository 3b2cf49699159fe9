/* SPDX-License-Identifier: MIT */
/* A library whose thread-local storage, TLS_BYTES of it, must come from
 * glibc's surplus of static TLS when it is loaded with dlopen: the
 * initial-exec model, as libraries in the wild use. */
__attribute__((tls_model("initial-exec"))) __thread char filler[TLS_BYTES];

__attribute__((visibility("default"))) char *filler_bytes(void) { return filler; }

/* SPDX-License-Identifier: MIT */
/* A library named like the bridge that exports none of its functions: the
 * bench must report the first export it looks for by name. */
int tavix_bench_no_exports;

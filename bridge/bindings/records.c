/* SPDX-License-Identifier: MIT */
/* Read by the preprocessor alone (see generate.cmake): the export, category
 * and error tables, one record each, in a form the generator reads whatever
 * the layout of the headers. */
#include <tavix/errors.h>
#include <tavix/exports.h>

#define TVX_EXPORT(ordinal, name, result, args, note) tvx_export ordinal name result args note
#define TVX_CATEGORY(number, name)              tvx_category number name
#define TVX_ERROR(number, name, message)        tvx_error number name message

TAVIX_EXPORT_TABLE(TVX_EXPORT)
TAVIX_LOCALE_CATEGORIES(TVX_CATEGORY)
TAVIX_ERRORS(TVX_ERROR)

// Holds every documented prototype of <tavix/tavix.h> to the export table.
#include <tavix/exports.h>
#include <tavix/tavix.h>

#include <type_traits>

#define TVX_CHECK(ordinal, name, result, args)                                                \
    static_assert(std::is_same_v<decltype(&::name),                                            \
                                 TAVIX_KIND_##result(TAVIX_CALL *)(TAVIX_KINDS(args))>,        \
                  "prototype of " #name " differs from the export table");
TAVIX_EXPORT_TABLE(TVX_CHECK)
#undef TVX_CHECK

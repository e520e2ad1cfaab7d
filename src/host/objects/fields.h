#pragma once

#include "host/objects/type.h"

/// Describes up to 64 fields under their own names: `PW_FIELDS(type, period, creak);`.
#define PW_FIELDS(type, ...) type PW_RESCAN(PW_EACH_FIELD(type, __VA_ARGS__))

// The preprocessor has no loops: each rescan lets `PW_EACH_FIELD` take one more name.
#define PW_EACH_FIELD(type, first, ...)                                  \
    .Field(#first, &decltype(host::detail::OwnerOf(type))::Class::first) \
        __VA_OPT__(PW_EACH_FIELD_AGAIN PW_NO_ARGUMENTS(type, __VA_ARGS__))
#define PW_EACH_FIELD_AGAIN() PW_EACH_FIELD
#define PW_NO_ARGUMENTS ()
#define PW_RESCAN(...) PW_RESCAN_16(PW_RESCAN_16(PW_RESCAN_16(PW_RESCAN_16(__VA_ARGS__))))
#define PW_RESCAN_16(...) PW_RESCAN_4(PW_RESCAN_4(PW_RESCAN_4(PW_RESCAN_4(__VA_ARGS__))))
#define PW_RESCAN_4(...) PW_RESCAN_1(PW_RESCAN_1(PW_RESCAN_1(__VA_ARGS__)))
#define PW_RESCAN_1(...) __VA_ARGS__

namespace host::detail {

template <class T>
struct Owner {
    using Class = T;
};

template <class T>
Owner<T> OwnerOf(Type<T>&);

}  // namespace host::detail

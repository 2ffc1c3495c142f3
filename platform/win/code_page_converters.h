// ICU converters for Windows code pages, opened once for each thread and code page: opening one
// costs far more than most conversions, and a converter keeps state, so threads never share one.
#pragma once

#include <cstdint>

struct UConverter;

namespace win {

/// The calling thread's converter for a code page number, or null when ICU knows none by the
/// names Windows code pages go by. It stays open until the thread ends; callers reset it.
UConverter* ThreadConverter(uint32_t codePage);

}  // namespace win

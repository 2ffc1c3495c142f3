// The namespaces the reader knows, with the prefix each is read under whatever the file calls it.
#pragma once

#include <string_view>

namespace standins::document::ns {

inline constexpr std::string_view kWordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view kRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view kPackageRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr std::string_view kContentTypes =
    "http://schemas.openxmlformats.org/package/2006/content-types";

/// The canonical prefix of a namespace URI, transitional or strict; empty when it is not one we read.
std::string_view CanonicalPrefix(std::string_view uri);
/// The transitional URI that a canonical prefix stands for, for declarations on save.
std::string_view UriOfPrefix(std::string_view prefix);

}  // namespace standins::document::ns

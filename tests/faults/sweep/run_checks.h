// What the sweep asks of every run: a readable PDF or none, the source untouched, nothing left.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace faults {

/// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);

/// Whether qpdf and poppler both read the file without error.
bool IsReadablePdf(const std::string& path);

/// The structure tree with each element's text, as poppler reads it.
std::string TreeOf(const std::string& pdf);

/// The files directly in `folder` other than `expected`.
std::vector<std::string> StrayFiles(const std::string& folder, const std::set<std::string>& expected);

/// The files and folders left in the process's temporary folder.
std::vector<std::string> TemporaryLeftovers();

/// The first line at which two texts differ, with a few lines of each, for a failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace faults

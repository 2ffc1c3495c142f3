#include "platform/win/link_chain.h"

#include <system_error>

namespace win {
namespace {

namespace fs = std::filesystem;

/// As many links as the system follows in one path before it gives up (ELOOP).
constexpr int kMostLinks = 40;

}  // namespace

std::optional<fs::path> LinkChainEnd(const fs::path& path) {
  fs::path end = path;
  std::error_code error;
  for (int links = 0; fs::is_symlink(fs::symlink_status(end, error)); ++links) {
    if (links == kMostLinks) return std::nullopt;
    const fs::path target = fs::read_symlink(end, error);
    if (error) return std::nullopt;
    end = target.is_absolute() ? target : end.parent_path() / target;
  }
  return end;
}

}  // namespace win

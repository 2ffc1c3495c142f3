// The process's one shutdown of fontconfig. The text layout and the page renderer both use
// fontconfig, each with configurations of its own; fontconfig's caches may be freed only once,
// after every configuration built on them is gone, or fontconfig aborts.
#pragma once

namespace standins::fontconfig {

/// A holder of fontconfig: while any lives, fontconfig stays initialised; the last one to go
/// finishes fontconfig and frees its caches and its default configuration.
class FontconfigUser {
 public:
  FontconfigUser();
  ~FontconfigUser();
  FontconfigUser(const FontconfigUser&) = delete;
  FontconfigUser& operator=(const FontconfigUser&) = delete;
};

}  // namespace standins::fontconfig
